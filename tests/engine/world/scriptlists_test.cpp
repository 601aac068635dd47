/*
 * Checks two operations on scripts held as lists of lines: cutting out (* *) comments in place,
 * and recording where the outer and nested brace blocks begin and end. Comments are cut either
 * from a list passed directly or from one picked in the world by kind and indices. The block scan
 * takes an index into Cutscenes and writes to the world's MainBraceTable, which successive scans
 * share, so each scan has to clear what the one before left.
 */
#include "engine/world/scriptlists.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/world/world.h"

namespace {

using quenplay::StringList;
using quenplay::World;

// What a line becomes when nothing is left of it.
const std::string kSix(6, ' ');

// The number of lines stays the same, so later lines keep their index: a comment over three lines
// leaves the text before it, six spaces and the text after it. An empty line outside a comment
// turns into six spaces too. In "(*)" one star both opens and closes the comment.
TEST(StripScriptComments, Lines) {
  const struct {
    const char* what;
    StringList in;
    StringList out;
  } cases[] = {
      {"whole line", {"(* note *)", "walk()"}, {kSix, "walk()"}},
      {"joined around", {"say(a)(* x *)say(b)"}, {"say(a)say(b)"}},
      {"shortest comment", {"(*)"}, {kSix}},
      {"shortest then text", {"(*)go()"}, {"go()"}},
      {"across lines", {"a() (* one", "two", "three *) b()"}, {"a() ", kSix, " b()"}},
      {"empty line", {"", "x()"}, {kSix, "x()"}},
      {"close outside a comment stays", {"a*)b"}, {"a*)b"}},
      {"star and paren across a line end do not close", {"(* a *", ") b", "*)c"},
       {kSix, kSix, "c"}},
      {"unclosed runs to the end", {"x (* y", "z"}, {"x ", kSix}},
      {"two comments", {"(*a*)b(*c*)d"}, {"bd"}},
  };
  for (const auto& c : cases) {
    StringList lines = c.in;
    quenplay::StripScriptComments(lines);
    EXPECT_EQ(lines, c.out) << c.what;
  }
}

TEST(StripScriptComments, PicksTheListByKind) {
  auto world = std::make_unique<World>();
  World& w = *world;
  const StringList dirty = {"a()(*x*)"};
  const StringList clean = {"a()"};
  // Each list has its own index, from 2 to 8, so a call that mixes up its arguments reaches the
  // wrong list and fails.
  w.Rooms[2].script = dirty;
  w.Cutscenes[3].script = dirty;
  w.Items[4].script = dirty;
  w.RoomChars[5].script = dirty;
  w.Rooms[2].objects[6].script = dirty;
  w.Rooms[2].walkmap.script(7, 8) = dirty;

  EXPECT_EQ(quenplay::StripScriptComments(w, quenplay::kRoomScript, 2), &w.Rooms[2].script);
  EXPECT_EQ(quenplay::StripScriptComments(w, quenplay::kNamedScript, 3), &w.Cutscenes[3].script);
  EXPECT_EQ(quenplay::StripScriptComments(w, quenplay::kItemScript, 4), &w.Items[4].script);
  EXPECT_EQ(quenplay::StripScriptComments(w, quenplay::kRoomCharScript, 5),
            &w.RoomChars[5].script);
  EXPECT_EQ(quenplay::StripScriptComments(w, quenplay::kRoomObjectScript, 2, 6),
            &w.Rooms[2].objects[6].script);
  EXPECT_EQ(quenplay::StripScriptComments(w, quenplay::kWalkmapCellScript, 2, 7, 8),
            &w.Rooms[2].walkmap.script(7, 8));
  // Compared after all the calls: the returned pointers show which list was picked, and this shows
  // that the lists themselves were changed.
  for (const StringList* list :
       {&w.Rooms[2].script, &w.Cutscenes[3].script, &w.Items[4].script, &w.RoomChars[5].script,
        &w.Rooms[2].objects[6].script, &w.Rooms[2].walkmap.script(7, 8)}) {
    EXPECT_EQ(*list, clean);
  }

  // Out of range, unknown kinds and cells without a script give nothing.
  EXPECT_EQ(quenplay::StripScriptComments(w, quenplay::kRoomScript, 1001), nullptr);
  // The lists count from 1, so 0 is out of range as well.
  EXPECT_EQ(quenplay::StripScriptComments(w, quenplay::kNamedScript, 0), nullptr);
  EXPECT_EQ(quenplay::StripScriptComments(w, quenplay::kRoomObjectScript, 2, 201), nullptr);
  // One past the last of the 192 columns.
  EXPECT_EQ(quenplay::StripScriptComments(w, quenplay::kWalkmapCellScript, 2, 193, 1), nullptr);
  EXPECT_EQ(quenplay::StripScriptComments(w, quenplay::kWalkmapCellScript, 2, 1, 1), nullptr);
  EXPECT_EQ(quenplay::StripScriptComments(w, 7, 1), nullptr);
}

// Lines count from 0 and columns from 1.
struct Brace {
  int startLine, startCol, endLine, endCol;
};

// Goes through all 100 entries, which count from 1, and wants zeros after the expected ones, so
// surplus or left-over entries fail too.
void ExpectTable(const World& w, const std::vector<Brace>& expected, const char* what) {
  for (int i = 1; i <= 100; ++i) {
    const quenplay::MainBrace& e = w.MainBraceTable[i];
    const Brace want = i <= static_cast<int>(expected.size()) ? expected[i - 1] : Brace{0, 0, 0, 0};
    EXPECT_EQ(e.startLine, want.startLine) << what << " entry " << i;
    EXPECT_EQ(e.startCol, want.startCol) << what << " entry " << i;
    EXPECT_EQ(e.endLine, want.endLine) << what << " entry " << i;
    EXPECT_EQ(e.endCol, want.endCol) << what << " entry " << i;
  }
}

TEST(ScanScriptBlocks, BraceTable) {
  const struct {
    const char* what;
    StringList script;
    std::vector<Brace> entries;
  } cases[] = {
      {"column 1 is not examined", {"{", "x()", "}"}, {}},
      {"column 2 is", {" {", " a()", " }"}, {{0, 2, 2, 2}}},
      {"nested, outer first", {"x{a{b}c}"}, {{0, 2, 0, 8}, {0, 4, 0, 6}}},
      {"first column of a continuation line counts", {" {", "}", " }"}, {{0, 2, 1, 1}}},
      {"nested block closed in column 1", {" {", "{", "}", "}", " x"}, {{0, 2, 3, 1}}},
      {"unclosed block ends with the script", {" {a"}, {{0, 2, 0, 4}}},
      {"short lines are skipped", {"{", "x", " {}"}, {{2, 2, 2, 3}}},
  };
  for (const auto& c : cases) {
    // A new world has an empty table, so these cases do not depend on clearing, which the next
    // test covers.
    auto world = std::make_unique<World>();
    world->Cutscenes[1].script = c.script;
    quenplay::ScanScriptBlocks(*world, 1);
    ExpectTable(*world, c.entries, c.what);
  }
}

TEST(ScanScriptBlocks, ClearsTheTableAndStopsAtItsCapacity) {
  auto world = std::make_unique<World>();
  World& w = *world;
  // The braces stand in columns 2 to 102, so entry 100 starts in column 101 and the last brace
  // finds no room.
  w.Cutscenes[1].script = {std::string(" ") + std::string(101, '{')};
  quenplay::ScanScriptBlocks(w, 1);
  EXPECT_EQ(w.MainBraceTable[100].startCol, 101);

  // Scanned in the same world, whose table is still full: one entry must remain and the other 99
  // must be zero again.
  w.Cutscenes[2].script = {" {}"};
  quenplay::ScanScriptBlocks(w, 2);
  ExpectTable(w, {{0, 2, 0, 3}}, "rescanned");

  // There is no script to scan here, but the entry from the scan before must still be cleared.
  quenplay::ScanScriptBlocks(w, 0);
  ExpectTable(w, {}, "index out of range");
}

}  // namespace
