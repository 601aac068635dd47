// config.cfg as the configuration dialog reads and writes it.
#include "engine/startup/engineconfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/tempdir.h"

namespace {

using quenplay::EngineConfig;

// The reader takes lines, not a path, so a missing file is just an empty list. A field left out of
// an expected value keeps its preset: full screen, no developer mode, V-Sync and reverb on,
// controls shown. For the yes/no lines a non-zero number counts as true and words ignore letter
// case, so "1" and "TRUE" both switch a setting on.
TEST(EngineConfig, DialogReadsNumbersAndWordsAndKeepsPresets) {
  struct Case {
    const char* label;
    std::vector<std::string> lines;
    EngineConfig expected;
  };
  const std::vector<Case> cases = {
      {"no file: the presets", {}, {}},
      {"as written", {"0", "-1", "0", "0", "-1"},
       {.screen = 0, .devMode = true, .vsync = false, .eax = false, .devOptionHidden = true}},
      {"numbers and words", {"1", "1", "false", "TRUE"},
       {.screen = 1, .devMode = true, .vsync = false, .eax = true}},
      {"four lines: the dev-mode controls shown", {"1", "0", "-1", "-1"}, {}},
      {"unreadable lines keep the presets", {"x", "maybe", "", "?", "y"}, {}},
  };
  for (const Case& c : cases) {
    const EngineConfig got = quenplay::ReadDialogConfig(c.lines);
    EXPECT_EQ(got.screen, c.expected.screen) << c.label;
    EXPECT_EQ(got.devMode, c.expected.devMode) << c.label;
    EXPECT_EQ(got.vsync, c.expected.vsync) << c.label;
    EXPECT_EQ(got.eax, c.expected.eax) << c.label;
    EXPECT_EQ(got.devOptionHidden, c.expected.devOptionHidden) << c.label;
  }
}

TEST(EngineConfig, WritesFiveLinesThatStartUpReads) {
  testsupport::TempDir dir;
  // The folder is made with a capital D so that the returned path has to carry the spelling found
  // on disk, not a fixed "data".
  std::filesystem::create_directories(dir / "Data");
  // The data folder is found ignoring letter case.
  const std::filesystem::path file = quenplay::ConfigFilePath(dir.path());
  EXPECT_EQ(file, dir / "Data/config.cfg");

  const EngineConfig config{.screen = 0, .devMode = true, .vsync = false, .eax = true,
                            .devOptionHidden = true};
  ASSERT_TRUE(quenplay::WriteConfigFile(file, config));
  // The lines stand in the order screen, devMode, vsync, eax, devOptionHidden. True is written as
  // -1 and false as 0, and each line, the last too, ends in CR LF.
  EXPECT_EQ(testsupport::ReadFileBytes(file), "0\r\n-1\r\n0\r\n-1\r\n-1\r\n");

  std::vector<std::string> lines;
  ASSERT_TRUE(quenplay::ReadConfigFile(file, lines));
  quenplay::RunSettings run;
  quenplay::ApplyConfigLines(lines, run);
  // Two settings change sense on the way: screen 0 becomes window true, and eax true becomes noEax
  // false.
  EXPECT_TRUE(run.window);
  EXPECT_TRUE(run.devMode);
  EXPECT_FALSE(run.vsync);
  EXPECT_FALSE(run.noEax);

  // The defaults written back: full screen, no developer mode, V-Sync and reverb on.
  ASSERT_TRUE(quenplay::WriteConfigFile(file, EngineConfig{}));
  EXPECT_EQ(testsupport::ReadFileBytes(file), "1\r\n0\r\n-1\r\n-1\r\n0\r\n");
}

TEST(EngineConfig, FailedWriteReportsAndMissingFileReadsNothing) {
  testsupport::TempDir dir;
  std::string error;
  // The writer does not make the parent folder, so a path below a folder that is not there must
  // fail and fill in the error text.
  EXPECT_FALSE(quenplay::WriteConfigFile(dir / "missing/config.cfg", EngineConfig{}, &error));
  EXPECT_FALSE(error.empty());
  std::vector<std::string> lines;
  EXPECT_FALSE(quenplay::ReadConfigFile(dir / "missing/config.cfg", lines));
}

}  // namespace
