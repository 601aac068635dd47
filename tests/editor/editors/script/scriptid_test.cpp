/*
 * Checks the script ids and what hangs on them. The first digit of an id picks the kind of script,
 * and the rest names its place by name, slot, or cell and room. OpenScriptText collects the lines
 * and gives a bound name for objects and placed characters; WriteBackScript needs that name later
 * to find the same instance again, even in another slot. The recent list keeps such ids, newest
 * first, and is pruned against the project.
 */
#include "editor/editors/script/scriptid.h"

#include <gtest/gtest.h>

#include <functional>

#include "editor/editors/script/recentscripts.h"

namespace {

using quendrel::Lines;
using quendrel::Project;

// A kitchen with a cell script at (12, 34), object slot 3 "pot" and placed character 12 "cook";
// a second room of the same name holds a cell script and a "pot" of its own.
Project Kitchen() {
  // Cutscenes 1 and 4 share the name "intro", so one id stands for both; "other" is there to show
  // that a write does not spread.
  Project p;
  *p.Cutscenes.Edit(1) = {"intro", {"wait(1)"}};
  *p.Cutscenes.Edit(4) = {"intro", {"wait(2)"}};
  *p.Cutscenes.Edit(2) = {"other", {"quit()"}};
  p.Items.Edit(1)->name = "key";
  p.Items.Edit(1)->script = {"on (use)"};
  quendrel::Rroom& kitchen = *p.Rooms.Edit(1);
  kitchen.name = "kitchen";
  kitchen.script = {"on (enter)"};
  *kitchen.walkmap.EditScript(12, 34) = {"speech(self; hot)"};
  kitchen.objects.Edit(3)->name = "pot";
  kitchen.objects.Edit(3)->script = {"on (click)"};
  kitchen.objects.Edit(4)->name = "pan";
  // The twin's "pot" sits in slot 7, not 3, so only a search by name can reach both pots.
  quendrel::Rroom& twin = *p.Rooms.Edit(2);
  twin.name = "kitchen";
  twin.script = {"second room"};
  *twin.walkmap.EditScript(12, 34) = {"twin cell"};
  twin.objects.Edit(7)->name = "pot";
  p.RoomChars.Edit(12)->name = "cook";
  p.RoomChars.Edit(12)->script = {"on (talk)"};
  return p;
}

// In "5012034kitchen" the 5 is the kind, 012 and 034 are the cell, and the rest is the room's
// name. The lines of both kitchens are joined for a cell, but the room script "8kitchen" comes
// from the first kitchen alone. A cell without a script still opens, as an empty text.
TEST(ScriptId, OpeningShowsTheLinesCaptionAndTitleOfEachKind) {
  const Project p = Kitchen();
  struct Case {
    const char* id;
    Lines lines;
    const char* caption;
    const char* title;
    const char* bound;
  };
  const Case cases[] = {
      {"0intro", {"wait(1)", "wait(2)"}, "Script (intro / Script)", "intro / Script", ""},
      {"1key", {"on (use)"}, "Script (key / Item)", "key / Item", ""},
      {"5012034kitchen", {"speech(self; hot)", "twin cell"}, "Script (kitchen [012-034] / Walkmap)",
       "kitchen [012-034] / Walkmap", ""},
      {"5001001kitchen", {}, "Script (kitchen [001-001] / Walkmap)", "kitchen [001-001] / Walkmap", ""},
      {"6003kitchen", {"on (click)"}, "Script (pot / Object)", "pot / Object", "pot"},
      {"7012", {"on (talk)"}, "Script (cook / Character)", "cook / Character", "cook"},
      {"8kitchen", {"on (enter)"}, "Script (kitchen / Room)", "kitchen / Room", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const quendrel::OpenedScript s = quendrel::OpenScriptText(p, c.id);
    EXPECT_TRUE(s.found);
    EXPECT_EQ(s.lines, c.lines);
    EXPECT_EQ(s.Caption(), c.caption);
    EXPECT_EQ(s.Title(), c.title);
    EXPECT_EQ(s.boundName, c.bound);
  }
  // Ids that name nothing open an empty text with no caption and no title.
  for (const char* id : {"0Intro", "1lock", "6005kitchen", "7013", "8cellar", "9kitchen", "2x", ""}) {
    // Cutscene names are compared with their letter case, so "0Intro" does not find "intro". The
    // others name a missing item, room or slot, or start with a digit that opens no script here.
    SCOPED_TRACE(id);
    const quendrel::OpenedScript s = quendrel::OpenScriptText(p, id);
    EXPECT_FALSE(s.found);
    EXPECT_TRUE(s.lines.empty());
    EXPECT_EQ(s.Title(), "");
  }
}

// Cutscenes, cells and objects are written wherever the name matches, while a room script goes to
// the first room of that name only, just as it was opened.
TEST(ScriptId, WriteBackReachesEveryTargetOfItsKindAndNoOther) {
  const Lines text{"new 1", "new 2"};
  struct Case {
    const char* id;
    const char* bound;
    std::function<std::vector<Lines>(const Project&)> targets;  // what must hold the text
    std::function<std::vector<Lines>(const Project&)> others;   // what must keep its own
  };
  const Case cases[] = {
      {"0intro", "", [](const Project& p) { return std::vector<Lines>{p.Cutscenes[1].script, p.Cutscenes[4].script}; },
       [](const Project& p) { return std::vector<Lines>{p.Cutscenes[2].script}; }},
      {"1key", "", [](const Project& p) { return std::vector<Lines>{p.Items[1].script}; }, {}},
      {"5012034kitchen", "",
       [](const Project& p) {
         return std::vector<Lines>{p.Rooms[1].walkmap.script(12, 34), p.Rooms[2].walkmap.script(12, 34)};
       },
       {}},
      {"6003kitchen", "pot",
       [](const Project& p) { return std::vector<Lines>{p.Rooms[1].objects[3].script, p.Rooms[2].objects[7].script}; },
       [](const Project& p) { return std::vector<Lines>{p.Rooms[1].objects[4].script}; }},
      {"7012", "cook", [](const Project& p) { return std::vector<Lines>{p.RoomChars[12].script}; }, {}},
      {"8kitchen", "", [](const Project& p) { return std::vector<Lines>{p.Rooms[1].script}; },
       [](const Project& p) { return std::vector<Lines>{p.Rooms[2].script}; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Project p = Kitchen();
    // Kitchen builds the same project each time, so this second one serves as the untouched state
    // to compare with.
    const Project before = Kitchen();
    // The result tells whether a cell lost its script, which a text with lines in it never causes
    // here.
    EXPECT_FALSE(quendrel::WriteBackScript(p, c.id, c.bound, text, true));
    for (const Lines& target : c.targets(p)) EXPECT_EQ(target, text);
    // Cases without a bystander leave this function empty, and calling an empty std::function
    // would throw.
    if (c.others) {
      EXPECT_EQ(c.others(p), c.others(before));
    }
  }
}

// The slot in an id is only where the instance stood when the script was opened. If the write went
// by slot, moving an instance would put its text into whatever took its place.
TEST(ScriptId, RoomObjectsAndPlacedCharactersAreBoundByInstanceName) {
  Project p = Kitchen();
  const quendrel::OpenedScript object = quendrel::OpenScriptText(p, "6003kitchen");
  const quendrel::OpenedScript person = quendrel::OpenScriptText(p, "7012");
  // The pot moves to slot 9 and another object takes slot 3; the cook moves to slot 20 and
  // another character takes slot 12.
  quendrel::Rroom& kitchen = *p.Rooms.Edit(1);
  *kitchen.objects.Edit(9) = kitchen.objects[3];
  kitchen.objects.Edit(3)->name = "lid";
  kitchen.objects.Edit(3)->script = {"lid script"};
  *p.RoomChars.Edit(20) = p.RoomChars[12];
  p.RoomChars.Edit(12)->name = "maid";
  p.RoomChars.Edit(12)->script = {"maid script"};

  // The id still says slot 3, but the bound name "pot" leads to slot 9.
  quendrel::WriteBackScript(p, "6003kitchen", object.boundName, {"pot edit"}, true);
  quendrel::WriteBackScript(p, "7012", person.boundName, {"cook edit"}, true);
  EXPECT_EQ(p.Rooms[1].objects[9].script, Lines{"pot edit"});
  EXPECT_EQ(p.Rooms[1].objects[3].script, Lines{"lid script"});
  EXPECT_EQ(p.RoomChars[20].script, Lines{"cook edit"});
  EXPECT_EQ(p.RoomChars[12].script, Lines{"maid script"});

  // A deleted instance is reached by nothing, and an empty bound name reaches no free slot.
  p.Rooms.Edit(1)->objects.Free(9);
  // Free slots have no name, so an empty bound name would match them if it were compared like
  // another.
  quendrel::WriteBackScript(p, "6003kitchen", "", {"stray"}, true);
  for (int slot = 1; slot <= 10; ++slot) EXPECT_NE(p.Rooms[1].objects[slot].script, Lines{"stray"}) << slot;
}

// The last argument separates a write while typing (true) from one on leaving the script (false).
// Only the latter may remove a cell's script, since the user may clear the text and go on writing.
TEST(ScriptId, AnEmptiedCellKeepsItsScriptWhileTypingAndLosesItWhenLeft) {
  Project p = Kitchen();
  EXPECT_FALSE(quendrel::WriteBackScript(p, "5012034kitchen", "", {}, true));
  EXPECT_EQ(p.Rooms[1].walkmap.hasScript(12, 34), 1);
  EXPECT_TRUE(p.Rooms[1].walkmap.script(12, 34).empty());
  // True reports that cells were removed; the twin's cell goes along with the first kitchen's.
  EXPECT_TRUE(quendrel::WriteBackScript(p, "5012034kitchen", "", {}, false));
  EXPECT_EQ(p.Rooms[1].walkmap.hasScript(12, 34), 0);
  EXPECT_EQ(p.Rooms[2].walkmap.hasScript(12, 34), 0);
  // A text that is not empty keeps the cell, however the write-back comes.
  EXPECT_FALSE(quendrel::WriteBackScript(p, "5012034kitchen", "", {""}, false));
  // One empty line is still a text, so the write gives the cell its script back.
  EXPECT_EQ(p.Rooms[1].walkmap.hasScript(12, 34), 1);
  // Cells outside the walkmap are never written.
  EXPECT_FALSE(quendrel::WriteBackScript(p, "5000034kitchen", "", {"x"}, false));
  // The id asks for column 0. The single script left is the one at (12, 34).
  EXPECT_EQ(p.Rooms[1].walkmap.ScriptCount(), 1);
}

// The list has five places, counted from 1. After three pushes it reads 0c, 0b, 0a; pushing "0a"
// again gives 0a, 0c, 0b, and the entry keeps its title and top line.
TEST(RecentScripts, PushingMovesKnownIdsToTheFrontWithTheirOwnTitles) {
  quendrel::RecentScriptList recent;
  for (const char* id : {"0a", "0b", "0c"}) quendrel::PushRecentScript(recent, id, std::string(id) + " title");
  recent[3].topLine = "40";  // "0a", written back at line 40
  quendrel::PushRecentScript(recent, "0a", "ignored");
  EXPECT_EQ(recent[1].id, "0a");
  EXPECT_EQ(recent[1].title, "0a title");
  EXPECT_EQ(recent[1].topLine, "40");
  EXPECT_EQ(recent[2].id, "0c");
  EXPECT_EQ(recent[3].id, "0b");
  quendrel::PushRecentScript(recent, "0a", "again");  // already in front
  EXPECT_EQ(recent[1].title, "0a title");
  for (const char* id : {"0d", "0e", "0f"}) quendrel::PushRecentScript(recent, id, id);
  EXPECT_EQ(recent[1].id, "0f");
  EXPECT_EQ(recent[1].topLine, "0");
  // Three new ids make it 0f, 0e, 0d, 0a, 0c.
  EXPECT_EQ(recent[5].id, "0c");  // "0b" dropped out
}

TEST(RecentScripts, PruningDropsEveryStaleEntryInOnePass) {
  Project p = Kitchen();
  // Only the first kitchen loses its cell script. The id becomes stale although the twin still has
  // one, so validity goes by the first room of that name.
  p.Rooms.Edit(1)->walkmap.SetHasScript(12, 34, 0);
  quendrel::RecentScriptList recent;
  const char* ids[] = {"0intro", "0gone", "5012034kitchen", "7012", "6004kitchen"};
  // The two stale ids stand next to each other, which a loop that steps on after closing a gap
  // would get wrong.
  for (int i = 0; i < 5; ++i) recent[i + 1] = {ids[i], ids[i], "3"};
  quendrel::PruneRecentScripts(p, recent);
  EXPECT_EQ(recent[1].id, "0intro");
  EXPECT_EQ(recent[2].id, "7012");
  // The "pan" has no script, yet its entry stays: for an object it is enough that the slot is in
  // use.
  EXPECT_EQ(recent[3].id, "6004kitchen");
  for (int i = 4; i <= 5; ++i) {
    // Places freed at the end go back to empty texts and top line "0".
    EXPECT_EQ(recent[i].id, "");
    EXPECT_EQ(recent[i].title, "");
    EXPECT_EQ(recent[i].topLine, "0");
  }
  // Each kind's validity.
  struct Case {
    const char* id;
    bool valid;
  };
  const Case cases[] = {{"0intro", true}, {"0Intro", false}, {"1key", true}, {"1lock", false},
                        {"5012034kitchen", false}, {"5012034cellar", false}, {"6003kitchen", true},
                        {"6005kitchen", false}, {"7012", true}, {"7011", false}, {"8kitchen", true},
                        {"3kitchen", false}, {"", false}};
  for (const Case& c : cases) EXPECT_EQ(quendrel::RecentScriptValid(p, c.id), c.valid) << c.id;
}

}  // namespace
