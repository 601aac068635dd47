#include "editor/editors/script/liveupdate.h"

#include <gtest/gtest.h>

#include "platform/fs/diskname.h"
#include "tests/support/tempdir.h"

namespace {

using testsupport::ReadFileBytes;
using testsupport::TempDir;

TEST(LiveUpdate, TheFileHoldsTheIdThenTheLinesInCrLfAndReplacesAnOlderOne) {
  TempDir game;
  const std::string folder = platform::FromDiskName(game.path());
  ASSERT_TRUE(testsupport::WriteFileBytes(game / "updatescript.txt", "old contents\r\n"));
  std::string error;
  ASSERT_TRUE(quendrel::WriteScriptUpdate(folder, "6003kitchen", {"on (click)", "  speech(self; \"Sch\xF6n\")", ""},
                                          &error))
      << error;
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
  ASSERT_TRUE(testsupport::WriteFileBytes(game / "Ichlaufe.TXT", ""));
  EXPECT_TRUE(quendrel::GameRunsIn(folder));

  std::string error;
  EXPECT_FALSE(quendrel::WriteScriptUpdate("", "0intro", {"x"}, &error));
  EXPECT_FALSE(error.empty());
  error.clear();
  EXPECT_FALSE(quendrel::WriteScriptUpdate(folder + "/missing", "0intro", {"x"}, &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
