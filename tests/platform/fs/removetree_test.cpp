/*
 * Deletes folder trees in a temporary folder and checks what is gone and what survives. Links are
 * removed as entries of their own and not followed, whether they lie inside the tree or are the
 * path named. A missing path counts as success, while a plain file is refused and left in place.
 */
#include "platform/fs/removetree.h"

#include <gtest/gtest.h>

#include "tests/support/tempdir.h"

namespace {

namespace fs = std::filesystem;

TEST(RemoveFolderTree, RemovesLinksButNeverWhatTheyPointTo) {
  testsupport::TempDir dir;
  ASSERT_TRUE(testsupport::WriteFileBytes(dir / "outside/keep.txt", "keep"));
  ASSERT_TRUE(testsupport::WriteFileBytes(dir / "temp/a.bmp", "a"));
  ASSERT_TRUE(testsupport::WriteFileBytes(dir / "temp/sub/deeper/b.bmp", "b"));
  // Three kinds of link are covered: to a folder, to a file and to nothing. Following the first
  // would delete keep.txt outside the tree.
  fs::create_symlink(dir / "outside", dir / "temp/sub/linkdir");
  fs::create_symlink(dir / "outside/keep.txt", dir / "temp/linkfile");
  fs::create_symlink(dir / "nowhere", dir / "temp/dangling");

  std::string error;
  EXPECT_TRUE(platform::RemoveFolderTree(dir / "temp", &error)) << error;
  // symlink_status looks at the entry itself. A plain exists follows links, so it would report a
  // leftover dangling link as absent.
  EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "temp")));
  EXPECT_EQ(testsupport::ReadFileBytes(dir / "outside/keep.txt"), "keep");

  // The folder named may itself be a link: only the link goes.
  fs::create_directory_symlink(dir / "outside", dir / "link");
  EXPECT_TRUE(platform::RemoveFolderTree(dir / "link", &error)) << error;
  EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "link")));
  EXPECT_EQ(testsupport::ReadFileBytes(dir / "outside/keep.txt"), "keep");
}

TEST(RemoveFolderTree, MissingIsDoneAndAFileIsRefused) {
  testsupport::TempDir dir;
  EXPECT_TRUE(platform::RemoveFolderTree(dir / "gone"));
  ASSERT_TRUE(testsupport::WriteFileBytes(dir / "file", "x"));
  std::string error;
  EXPECT_FALSE(platform::RemoveFolderTree(dir / "file", &error));
  // The message must contain "file", which is the name of the refused path.
  EXPECT_NE(error.find("file"), std::string::npos);
  EXPECT_TRUE(fs::exists(dir / "file"));
}

}  // namespace
