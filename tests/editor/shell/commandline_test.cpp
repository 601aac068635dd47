/*
 * Covers the two steps from program arguments to a project: ProjectPathFromArguments joins them
 * into one path, and CheckCommandLineProject decides whether that path can be opened. The second
 * step uses real files, with a separate editor folder for bare names.
 */
#include "editor/shell/commandline.h"

#include <gtest/gtest.h>

#include "tests/support/tempdir.h"

namespace {

using quendrel::CheckCommandLineProject;
using quendrel::CommandLineProject;
using Status = quendrel::CommandLineProject::Status;
using testsupport::TempDir;
using testsupport::WriteFileBytes;

TEST(ProjectPathFromArguments, JoinsArgumentsOneToNineWithoutTheSwitch) {
  struct Case {
    std::vector<std::string> args;
    std::string path;
  };
  // A path with blanks can arrive split into several arguments, so the parts are joined with one
  // blank each. The program's own name at index 0 is left out, and an empty argument adds no extra
  // blank.
  const Case cases[] = {
      {{"quendrel"}, ""},
      {{"quendrel", "-16bit"}, ""},
      {{"quendrel", "-16bit", "/home/a/My", "Games/x.adv"}, "/home/a/My Games/x.adv"},
      {{"quendrel", "/a/b", "-16bit", "", "c.adv", "-16bit"}, "/a/b c.adv"},
      // The switch is left out only when it stands alone.
      {{"quendrel", "x-16bit.adv"}, "x-16bit.adv"},
      // Arguments past the ninth are not part of the path.
      {{"quendrel", "1", "2", "3", "4", "5", "6", "7", "8", "9.adv", "10"}, "1 2 3 4 5 6 7 8 9.adv"},
  };
  for (const Case& c : cases) EXPECT_EQ(quendrel::ProjectPathFromArguments(c.args), c.path);
}

TEST(CheckCommandLineProject, OpensOrRefusesThePath) {
  TempDir dir;
  const auto editorDir = dir / "editor";
  ASSERT_TRUE(WriteFileBytes(editorDir / "bare.adv", "PK"));
  ASSERT_TRUE(WriteFileBytes(dir / "My Games" / "x.adv", "PK"));
  ASSERT_TRUE(WriteFileBytes(dir / "upper.ADV", "PK"));
  const std::string games = (dir / "My Games").string();

  struct Case {
    std::string path;
    Status status;
    std::filesystem::path file;
    int errorText;
  };
  // The ending is compared with its case, so upper.ADV is refused although the file exists. A
  // wrong ending gives 151; a right ending without a file gives 116.
  const Case cases[] = {
      {"", Status::None, {}, 0},
      {games + "/x.adv", Status::Open, dir / "My Games" / "x.adv", 0},
      {"bare.adv", Status::Open, editorDir / "bare.adv", 0},
      {(dir / "upper.ADV").string(), Status::NotAdv, {}, 151},
      {games + "/x.adv.bak", Status::NotAdv, {}, 151},
      {"adv", Status::NotAdv, {}, 151},
      {games + "/missing.adv", Status::Missing, {}, 116},
      // A bare name is looked for in the editor's folder only.
      {"x.adv", Status::Missing, {}, 116},
      // A folder of that name is no project file.
      {(dir / "folder.adv").string(), Status::Missing, {}, 116},
  };
  // The table holds just paths, so the folder can be created after it, as long as it exists before
  // the loop.
  std::filesystem::create_directories(dir / "folder.adv");
  for (const Case& c : cases) {
    const CommandLineProject r = CheckCommandLineProject(c.path, editorDir);
    EXPECT_EQ(r.status, c.status) << c.path;
    // The path comes back unchanged for a refusal too.
    EXPECT_EQ(r.path, c.path);
    EXPECT_EQ(r.ErrorText(), c.errorText) << c.path;
    if (c.status == Status::Open) {
      EXPECT_EQ(r.file, c.file);
      EXPECT_EQ(r.folder, c.file.parent_path());
    }
  }
}

}  // namespace
