/*
 * Checks the file through which the editor hands a changed script to a running game.
 * WriteScriptUpdate puts the script's id on the first line of updatescript.txt and the script's
 * lines after it; GameRunsIn tells by a marker file whether a game runs in the folder. The last
 * test takes the whole path: the editor writes, the lines are read back, and the engine's
 * ApplyScriptUpdate puts them into its world.
 */
#include "editor/editors/script/liveupdate.h"

#include <gtest/gtest.h>

#include "common/text/lines.h"
#include "engine/logic/livetest.h"
#include "engine/logic/logicservices.h"
#include "engine/world/world.h"
#include "platform/fs/diskname.h"
#include "tests/support/tempdir.h"

namespace {

using testsupport::ReadFileBytes;
using testsupport::TempDir;

// The files are compared byte by byte, so line ends and letters outside ASCII count exactly.
TEST(LiveUpdate, TheFileHoldsTheIdThenTheLinesInCrLfAndReplacesAnOlderOne) {
  TempDir game;
  const std::string folder = platform::FromDiskName(game.path());
  ASSERT_TRUE(testsupport::WriteFileBytes(game / "updatescript.txt", "old contents\r\n"));
  std::string error;
  ASSERT_TRUE(quendrel::WriteScriptUpdate(folder, "6003kitchen", {"on (click)", "  speech(self; \"Sch\xF6n\")", ""},
                                          &error))
      << error;
  // The byte F6 must come through as it is, not as a two-byte UTF-8 sequence. The empty last line
  // of the script still gets its own CR LF, hence the two at the end.
  EXPECT_EQ(ReadFileBytes(game / "updatescript.txt"), "6003kitchen\r\non (click)\r\n  speech(self; \"Sch\xF6n\")\r\n\r\n");
  // An empty script gives the id alone; nothing else is left in the folder.
  ASSERT_TRUE(quendrel::WriteScriptUpdate(folder, "7012", {}, &error));
  EXPECT_EQ(ReadFileBytes(game / "updatescript.txt"), "7012\r\n");
  int files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(game.path())) ++files;
  EXPECT_EQ(files, 1);
}

TEST(LiveUpdate, OnlyAKnownFolderWithARunningGameOffersTheUpdate) {
  TempDir game;
  const std::string folder = platform::FromDiskName(game.path());
  EXPECT_FALSE(quendrel::GameRunsIn(folder));
  EXPECT_FALSE(quendrel::GameRunsIn(""));
  // The marker is empty: its presence alone counts.
  ASSERT_TRUE(testsupport::WriteFileBytes(game / "Ichlaufe.TXT", ""));
  EXPECT_TRUE(quendrel::GameRunsIn(folder));

  std::string error;
  EXPECT_FALSE(quendrel::WriteScriptUpdate("", "0intro", {"x"}, &error));
  EXPECT_FALSE(error.empty());
  error.clear();
  // A missing folder is reported as an error; the error text was cleared before, so it must come
  // from this call.
  EXPECT_FALSE(quendrel::WriteScriptUpdate(folder + "/missing", "0intro", {"x"}, &error));
  EXPECT_FALSE(error.empty());
}

// The engine reads what the editor writes: the room object's script of a running game is the
// editor's text, and its console says so.
TEST(LiveUpdate, TheEngineTakesTheEditorsFile) {
  TempDir game;
  const std::string folder = platform::FromDiskName(game.path());
  const quendrel::Lines script{"on (click)", "{", "  walkto (self; 10; 20)", "}"};
  std::string error;
  ASSERT_TRUE(quendrel::WriteScriptUpdate(folder, "6001Hall", script, &error)) << error;
  std::vector<std::string> lines;
  ASSERT_TRUE(common::ReadTextLines(game / "updatescript.txt", lines));

  quenplay::World world;
  world.RoomCount = 1;
  world.Rooms[1].name = "hall";
  world.Rooms[1].objects[1].name = "halldoor";
  // The old line shows that the update replaces the script instead of adding to it.
  world.Rooms[1].objects[1].script = {"old"};
  quenplay::LogicApp app;
  quenplay::ApplyScriptUpdate(world, app, lines);
  // The id line steers the update and must not end up in the script. The id says "Hall" and the
  // room is "hall", so the room is found despite the letter case.
  EXPECT_EQ(world.Rooms[1].objects[1].script, (quenplay::StringList(script.begin(), script.end())));
  ASSERT_EQ(world.Console.log.size(), 1u);
  EXPECT_EQ(world.Console.log[0], "\xA6Script-Update received for Roomobject.");
}

}  // namespace
