// The demo project as make-demo fills it: every place a character stands or is sent to is a
// walkable cell of a floor that lies inside its room, and every text the player reads has its
// German translation.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "tools/make-demo/demoproject.h"

namespace {

using quendrel::Project;
using quendrel::Rroom;

struct Demo {
  Demo() {
    quendrel::demo::DemoMedia media;  // the names alone: the pictures are not written
    quendrel::demo::BuildDemoProject(media, project, trees);
  }
  Project project;
  quendrel::PoolTrees trees;
};

int CellSize(const Rroom& room) { return room.doubleWalkmap ? 10 : 20; }

TEST(DemoGameProject, TheFloorOfEachRoomLiesInsideIt) {
  const Demo demo;
  for (const char* name : {"hall", "cellar"}) {
    SCOPED_TRACE(name);
    const Rroom& room = demo.project.Rooms[demo.project.Rooms.FindExact(name)];
    const int cell = CellSize(room);
    int free = 0;
    for (int x = 1; x <= quendrel::Walkmap::Columns; ++x)
      for (int y = 1; y <= quendrel::Walkmap::Rows; ++y) {
        if (room.walkmap.blocked(x, y) != 0) continue;
        ++free;
        EXPECT_LE(x * cell, room.width) << "cell " << x << "," << y;
        EXPECT_LE(y * cell, room.height) << "cell " << x << "," << y;
      }
    EXPECT_GT(free, 100);
  }
}

// The cell a walk or beam command of `line` sends the hero to, in `room` unless it names one.
struct Target {
  std::string room;
  int x, y;
  std::string line;
};

std::vector<Target> Targets(const std::vector<std::string>& script, const std::string& room) {
  static const std::regex walk(R"(walkto\(hero; (\d+); (\d+))"), beam(R"(beamto\(hero; (\w+); (\d+); (\d+))");
  std::vector<Target> targets;
  for (const std::string& line : script) {
    std::smatch m;
    if (std::regex_search(line, m, walk)) targets.push_back({room, std::stoi(m[1]), std::stoi(m[2]), line});
    if (std::regex_search(line, m, beam)) targets.push_back({m[1], std::stoi(m[2]), std::stoi(m[3]), line});
  }
  return targets;
}

TEST(DemoGameProject, CharactersStandAndAreSentOnWalkableCells) {
  const Demo demo;
  const Project& p = demo.project;
  std::vector<Target> targets;
  for (int c = 1; c <= p.RoomChars.StoredSlots(); ++c) {
    const quendrel::Rroomchar& ch = p.RoomChars[c];
    if (ch.name.empty()) continue;
    const Rroom& room = p.Rooms[p.Rooms.FindExact(ch.room)];
    // The feet are at (24, 94) of the frame.
    targets.push_back({ch.room, (ch.x + 24) / CellSize(room) + 1, (ch.y + 94) / CellSize(room) + 1,
                       ch.name + " placed"});
    for (const Target& t : Targets(ch.script, ch.room)) targets.push_back(t);
  }
  for (int r = 1; r <= p.Rooms.StoredSlots(); ++r)
    for (int o = 1; o <= p.Rooms[r].objects.StoredSlots(); ++o)
      for (const Target& t : Targets(p.Rooms[r].objects[o].script, p.Rooms[r].name)) targets.push_back(t);
  ASSERT_GT(targets.size(), 10u);
  for (const Target& t : targets) {
    const int room = p.Rooms.FindExact(t.room);
    ASSERT_NE(room, 0) << t.line;
    EXPECT_EQ(p.Rooms[room].walkmap.blocked(t.x, t.y), 0) << t.room << " cell " << t.x << "," << t.y << ": " << t.line;
  }
}

TEST(DemoGameProject, EveryTextHasItsGermanTranslation) {
  const Demo demo;
  const auto& english = demo.project.Languages[1];
  const auto& german = demo.project.Languages[2];
  ASSERT_EQ(english.name, "English");
  ASSERT_EQ(german.name, "Deutsch");
  // The row that switches the language says so in the language it switches to.
  const std::vector<std::string> same = {"Auf Deutsch, bitte.", "In English, please."};
  for (int list : {1, 3, 5, 6, 7, 8, 9}) {
    SCOPED_TRACE("list " + std::to_string(list));
    ASSERT_EQ(german.List(list).size(), english.List(list).size());
    for (std::size_t k = 0; k < english.List(list).size(); ++k) {
      const std::string& text = english.List(list)[k];
      if (std::find(same.begin(), same.end(), text) != same.end()) continue;
      EXPECT_NE(german.List(list)[k], text) << "untranslated";
    }
  }
  // The verbs and the walk and use-with texts are among them.
  EXPECT_GE(english.kommandos.size(), 7u);
}

}  // namespace
