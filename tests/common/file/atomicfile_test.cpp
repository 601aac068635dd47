/*
 * Tests replacing a file's contents and creating temporaries beside a target. Contents,
 * permissions and names are checked on disk, and a missing folder has to fail in both.
 */
#include "common/file/atomicfile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/tempdir.h"

namespace {

TEST(ReplaceFile, ReplacesKeepingModeAndLeavesNoTemporary) {
  testsupport::TempDir dir;
  auto f = dir / "save.001";
  testsupport::WriteFileBytes(f, "old");
  chmod(f.c_str(), 0600);
  // The explicit length, 3 + 1 + 4 = 8, keeps the bytes after the zero, which a plain literal
  // would lose.
  ASSERT_TRUE(common::ReplaceFile(f, std::string("new\0data", 8)));
  EXPECT_EQ(testsupport::ReadFileBytes(f), std::string("new\0data", 8));
  struct stat st{};
  ASSERT_EQ(stat(f.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  int files = 0;
  for (auto& e : std::filesystem::directory_iterator(dir.path())) (void)e, ++files;
  EXPECT_EQ(files, 1);
}

TEST(ReplaceFile, MissingFolderFailsWithMessage) {
  testsupport::TempDir dir;
  std::string error;
  EXPECT_FALSE(common::ReplaceFile(dir / "no/such/file", "x", &error));
  EXPECT_NE(error.find("no/such"), std::string::npos);
}

TEST(CreateTempBeside, HiddenEmptyFileInTheSameFolderWithNewPermissions) {
  testsupport::TempDir dir;
  const auto target = dir / "game.dat";
  int fd = -1;
  const auto first = common::CreateTempBeside(target, &fd);
  const auto second = common::CreateTempBeside(target);
  ASSERT_FALSE(first.empty());
  ASSERT_GE(fd, 0);
  EXPECT_NE(first, second);
  EXPECT_EQ(first.parent_path(), dir.path());
  // rfind from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(first.filename().string().rfind(".game.dat.", 0), 0u) << first;
  EXPECT_EQ(std::filesystem::file_size(first), 0u);
  // No file to take them from: a new file's permissions.
  const mode_t mask = umask(0);
  // The mask can only be read by setting it, so it is put back at once.
  umask(mask);
  common::TakePermissions(fd, target);
  close(fd);
  struct stat st{};
  ASSERT_EQ(stat(first.c_str(), &st), 0);
  // With a mask of 022 this is 0644.
  EXPECT_EQ(st.st_mode & 0777, 0666u & ~mask);
  EXPECT_TRUE(common::CreateTempBeside(dir / "no/such/file").empty());
}

}  // namespace
