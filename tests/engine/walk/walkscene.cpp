#include "tests/engine/walk/walkscene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "common/text/lines.h"
#include "tests/support/tempdir.h"

namespace walktest {

using quenplay::IntPoint;

double Scene::cellSize() const {
  return world->Rooms[1].doubleWalkmap ? kFineCellSize : kCellSize;
}

float Scene::PixelOf(int cell) const {
  return static_cast<float>((cell - 1) * cellSize() + cellSize() / 2);
}

IntPoint Scene::WalkerCell() {
  const auto& w = walker();
  return {static_cast<int>(std::trunc(w.x / cellSize())) + 1,
          static_cast<int>(std::trunc(w.y / cellSize())) + 1};
}

int Scene::AddOther(IntPoint cell, bool ghost) {
  auto& world_ = *world;
  const int slot = ++world_.RoomCharCount;
  auto& other = world_.RoomChars[slot];
  other.name = "other" + std::to_string(slot);
  other.room = "hall";
  other.x = PixelOf(cell.x);
  other.y = PixelOf(cell.y);
  const int def = ghost ? 2 : 1;
  other.charIndex = def;
  world_.Characters[def].name = ghost ? "ghost" : "person";
  world_.Characters[def].ghost = ghost;
  return slot;
}

Scene MakeScene(const std::vector<std::string>& rows, bool fine) {
  Scene scene;
  auto& world = *scene.world;
  world.game.CellSize = kCellSize;
  world.game.FineCellSize = kFineCellSize;
  world.RoomCount = 1;
  auto& room = world.Rooms[1];
  room.name = "hall";
  room.doubleWalkmap = fine;
  world.RoomCharCount = 1;
  auto& walker = world.RoomChars[kWalker];
  walker.name = "walker";
  walker.room = "hall";
  walker.charIndex = 1;
  walker.direction = 1;
  world.Characters[1].name = "person";

  std::vector<IntPoint> others;
  for (int y = 1; y <= static_cast<int>(rows.size()); ++y) {
    std::string row = rows[static_cast<std::size_t>(y - 1)];
    for (int x = 1; x <= static_cast<int>(row.size()); ++x) {
      char& ch = row[static_cast<std::size_t>(x - 1)];
      if (ch == '*' || ch == 'E') ch = '.';
      const bool blocked = ch == '#' || ch == 'X';
      room.walkmap.cell(x, y).blocked = blocked ? 1 : 0;
      if (ch == 'S') scene.start = {x, y};
      if (ch == 'T' || ch == 'X') scene.target = {x, y};
      if (ch == 'o') others.push_back({x, y});
    }
    scene.rows.push_back(row);
  }
  walker.x = scene.PixelOf(scene.start.x);
  walker.y = scene.PixelOf(scene.start.y);
  walker.walkTargetX = scene.target.x;
  walker.walkTargetY = scene.target.y;
  for (const IntPoint& o : others) scene.AddOther(o);
  return scene;
}

Scene LoadScene(const std::string& name, std::string* expectedMap) {
  const auto file = testsupport::FixturesDir("engine/walk") / name / "walk.txt";
  std::vector<std::string> lines = common::SplitLines(testsupport::ReadFileBytes(file));
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  EXPECT_FALSE(lines.empty()) << file;
  bool fine = false;
  if (!lines.empty() && lines.front() == "fine") {
    fine = true;
    lines.erase(lines.begin());
  }
  std::string map;
  for (const auto& line : lines) map += line + "\n";
  *expectedMap = map;
  return MakeScene(lines, fine);
}

WalkResult Walk(Scene& scene, int maxSteps) {
  WalkResult result;
  IntPoint lastStill{-1, -1};
  for (int i = 0; i < maxSteps; ++i) {
    const IntPoint c = scene.WalkerCell();
    auto& w = scene.walker();
    if (c.x == w.walkTargetX && c.y == w.walkTargetY) {
      result.ended = true;
      break;
    }
    const IntPoint step = scene.finder->NextWalkStep(*scene.world, kWalker, c.x, c.y,
                                                     scene.room());
    result.steps.push_back(step);
    if (step.x == 0 && step.y == 0) {
      if (lastStill == c) {
        result.ended = true;
        break;
      }
      lastStill = c;
      continue;
    }
    lastStill = {-1, -1};
    w.x += static_cast<float>(step.x * scene.cellSize());
    w.y += static_cast<float>(step.y * scene.cellSize());
    result.cells.push_back(scene.WalkerCell());
  }
  return result;
}

std::string DrawWalk(const Scene& scene, const WalkResult& walk) {
  std::vector<std::string> rows = scene.rows;
  const auto mark = [&rows](IntPoint c, char ch) {
    if (c.y < 1 || c.y > static_cast<int>(rows.size())) return;
    std::string& row = rows[static_cast<std::size_t>(c.y - 1)];
    if (c.x < 1 || c.x > static_cast<int>(row.size())) return;
    char& cell = row[static_cast<std::size_t>(c.x - 1)];
    if (cell == '.' || cell == '*') cell = ch;
  };
  for (const IntPoint& c : walk.cells) mark(c, '*');
  if (!walk.cells.empty() && walk.cells.back() != scene.target) mark(walk.cells.back(), 'E');
  std::string map;
  for (const auto& row : rows) map += row + "\n";
  return map;
}

}  // namespace walktest
