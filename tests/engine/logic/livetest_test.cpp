/*
 * Checks the logic's polling of the game folder for marker and update files. On the 50th step a
 * zovodover file ends the game and is cleaned up, and an updatescript.txt replaces one script in
 * the running world. The first line of an update names the target and the lines after it are the
 * new script. The file is removed whether or not a target was found, so an update is applied at
 * most once. Tests write the files into a temporary folder, run the steps and compare world,
 * console and disk.
 */
#include "engine/logic/livetest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "tests/engine/logic/logicfixture.h"
#include "tests/support/tempdir.h"

namespace {

using namespace logictest;
namespace fs = std::filesystem;

// Counts the quit calls instead of ending the process, so the test can look at the folder
// afterwards.
class QuitProbe final : public LogicApp {
 public:
  void QuitNow() override { ++quits; }
  int quits = 0;
};

const std::string kSix(6, ' ');

TEST(LiveTest, ZovodoverQuitsAndCleansUp) {
  testsupport::TempDir game;
  ASSERT_TRUE(testsupport::WriteFileBytes(game / "zovodover", ""));
  ASSERT_TRUE(testsupport::WriteFileBytes(game / "ichlaufe.txt", ""));
  ASSERT_TRUE(testsupport::WriteFileBytes(game / "data" / "temp" / "door.png", "x"));
  // Lies beside the temp folder, to show that the cleanup leaves the rest of data alone.
  ASSERT_TRUE(testsupport::WriteFileBytes(game / "data" / "game.dat", "x"));
  QuitProbe app;
  Harness h(nullptr, nullptr, &app);
  h.world->game.GameFolder = game.path().string();

  // The folder is not looked at before step 50, so after 49 steps the file is still there and no
  // quit has been asked for.
  h.Run(49);
  EXPECT_EQ(app.quits, 0);
  EXPECT_TRUE(fs::exists(game / "zovodover"));
  h.Run();
  EXPECT_EQ(app.quits, 1);
  EXPECT_TRUE(h.step->QuitRequested());
  EXPECT_FALSE(fs::exists(game / "zovodover"));
  EXPECT_FALSE(fs::exists(game / "ichlaufe.txt"));
  EXPECT_FALSE(fs::exists(game / "data" / "temp"));
  EXPECT_TRUE(fs::exists(game / "data" / "game.dat"));

  // Nothing runs after the quit.
  const int counter = h.read().step.StepCounter;
  // 60 steps would take in another look at the folder. The unchanged counter shows that a step
  // after the quit returns before doing any work.
  h.Run(60);
  EXPECT_EQ(h.read().step.StepCounter, counter);
  EXPECT_EQ(app.quits, 1);
}

// A world with one target of every kind, each holding the script "old".
void AddTargets(World& w) {
  w.CutsceneCount = 2;
  w.Cutscenes[1].name = "intro";
  w.Cutscenes[2].name = "outro";
  w.ItemCount = 1;
  w.Items[1].name = "key";
  w.Rooms[2].name = "cellar";
  w.RoomCount = 2;
  w.Rooms[2].objects[12].name = "chest";
  w.Rooms[2].walkmap.cell(7, 9).hasScript = 1;
  w.Rooms[2].walkmap.script(7, 9) = {"old"};
  // The first placed character gets slot 1, which the heads beginning with 7 refer to; slot 2
  // stays free.
  const int bob = Place(w, "bob", AddDefinition(w, "bob"), 2, 2);
  for (StringList* list : {&w.Cutscenes[1].script, &w.Cutscenes[2].script, &w.Items[1].script,
                           &w.Rooms[1].script, &w.Rooms[2].script, &w.Rooms[2].objects[12].script,
                           &w.RoomChars[bob].script}) {
    *list = {"old"};
  }
}

TEST(LiveTest, ScriptUpdateReplacesTheNamedScript) {
  using Get = std::function<const StringList&(const World&)>;
  const Get outro = [](const World& w) -> const StringList& { return w.Cutscenes[2].script; };
  const struct {
    const char* what;
    // The first character is the kind of target. Kinds 0, 1 and 8 are followed by a name and 7 by
    // a slot number. 6012Cellar is object slot 012 in a room, and 5007009cellar is cell x 007, y
    // 009. Upper and lower case do not matter in names.
    std::string head;
    Get target;
    std::string console;  // without the status mark
  } cases[] = {
      {"named script", "0OUTRO", outro, "Script-Update received for Script : outro."},
      {"item", "1Key", [](const World& w) -> const StringList& { return w.Items[1].script; },
       "Script-Update received for Item : key."},
      {"room", "8cellar", [](const World& w) -> const StringList& { return w.Rooms[2].script; },
       "Script-Update received for Room : cellar."},
      {"placed character", "71",
       [](const World& w) -> const StringList& { return w.RoomChars[1].script; },
       "Script-Update received for Character : 1."},
      {"room object", "6012Cellar",
       [](const World& w) -> const StringList& { return w.Rooms[2].objects[12].script; },
       "Script-Update received for Roomobject."},
      {"walk-map cell", "5007009cellar",
       [](const World& w) -> const StringList& { return w.Rooms[2].walkmap.script(7, 9); },
       "Script-Update received for Walkmapscript."},
  };
  for (const auto& c : cases) {
    testsupport::TempDir game;
    // The body has a comment, an indented line and a final line break. The comment is cut out, the
    // indent is kept, and the final break adds no empty line.
    ASSERT_TRUE(testsupport::WriteFileBytes(game / "updatescript.txt",
                                            c.head + "\r\non (click) {(* new *)\r\n  walk()}\r\n"));
    Harness h;
    AddTargets(*h.world);
    h.world->game.GameFolder = game.path().string();
    h.Run(50);
    EXPECT_EQ(c.target(h.read()), (StringList{"on (click) {", "  walk()}"})) << c.what;
    ASSERT_EQ(h.read().Console.log.size(), 1U) << c.what;
    EXPECT_EQ(h.read().Console.log[0], "\xA6" + c.console) << c.what;
    EXPECT_FALSE(fs::exists(game / "updatescript.txt")) << c.what;
    // No case aims at this script, so it shows that an update changes nothing beside its target.
    EXPECT_EQ(h.read().Cutscenes[1].script, StringList{"old"}) << c.what;
  }
}

TEST(LiveTest, ScriptUpdateWithoutLinesLeavesOneBlankLine) {
  Harness h;
  AddTargets(*h.world);
  LogicApp app;
  // Called directly with a head and no body. The script becomes one line of six spaces rather than
  // an empty list.
  ApplyScriptUpdate(*h.world, app, {"0intro"});
  EXPECT_EQ(h.read().Cutscenes[1].script, StringList{kSix});
}

TEST(LiveTest, ScriptUpdateForNothingChangesNothing) {
  const struct {
    const char* what;
    std::string head;
    // A known kind is reported even if its target does not exist, so the console line is no proof
    // of a change. An unknown kind or an empty head is dropped silently.
    std::size_t consoleLines;
  } cases[] = {
      {"unknown script", "0nowhere", 1},
      {"character slot beyond the table", "7301", 1},
      {"character slot not a number", "7bob", 1},
      {"free character slot", "72", 1},
      {"empty object slot", "6013cellar", 1},
      {"object slot beyond the room", "6999cellar", 1},
      {"object in an unknown room", "6012attic", 1},
      {"cell outside the grid", "5200009cellar", 1},
      {"cell without script", "5008009cellar", 1},
      {"unknown kind", "9intro", 0},
      {"empty first line", "", 0},
  };
  for (const auto& c : cases) {
    testsupport::TempDir game;
    ASSERT_TRUE(testsupport::WriteFileBytes(game / "updatescript.txt", c.head + "\r\nnew\r\n"));
    Harness h;
    AddTargets(*h.world);
    h.world->game.GameFolder = game.path().string();
    h.Run(50);
    const World& w = h.read();
    EXPECT_EQ(w.Console.log.size(), c.consoleLines) << c.what;
    // The file goes even when nothing matched; left in place, it would be read again at the next
    // look.
    EXPECT_FALSE(fs::exists(game / "updatescript.txt")) << c.what;
    EXPECT_EQ(w.Cutscenes[1].script, StringList{"old"}) << c.what;
    EXPECT_EQ(w.RoomChars[1].script, StringList{"old"}) << c.what;
    // Slot 2 and object slot 13 are named by cases above but hold nothing, and an update must not
    // fill them.
    EXPECT_TRUE(w.RoomChars[2].script.empty()) << c.what;
    EXPECT_EQ(w.Rooms[2].objects[12].script, StringList{"old"}) << c.what;
    EXPECT_TRUE(w.Rooms[2].objects[13].script.empty()) << c.what;
    EXPECT_EQ(w.Rooms[2].walkmap.script(7, 9), StringList{"old"}) << c.what;
    // Cell 8, 9 has no script of its own, and an update does not give it one.
    EXPECT_EQ(w.Rooms[2].walkmap.script(8, 9).size(), 0U) << c.what;
  }
}

}  // namespace
