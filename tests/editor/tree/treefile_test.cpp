/*
 * Checks how trees are turned into text lines and back, and how the editor's two pool trees get
 * their roots and names. A line holds one quote per level, a two-digit image index and the text.
 * Loading replaces the whole tree or, on a bad line, leaves it alone. Most cases compare trees
 * through Shape, which uses the saver, so loader and saver are checked against each other.
 */
#include "editor/tree/treefile.h"

#include <gtest/gtest.h>

#include "editor/tree/pooltrees.h"
#include "editor/texts/uitexts.h"
#include "tests/support/tempdir.h"

namespace {

using namespace quendrel;

// Each node as depth quotes, image and text, in top-down order.
std::string Shape(const TreeModel& tree) {
  std::string out;
  for (const std::string& line : SaveTreeLines(tree)) out += line + " ";
  return out;
}

TEST(TreeLines, NestingFollowsTheQuoteCounts) {
  // Depth follows the change from one line to the next: deep jumps from 0 to 3 quotes but lands at
  // level 1, and the step from 3 quotes back to 1 then goes two levels up, which makes x a root.
  const struct { std::vector<std::string> lines; std::string shape; int roots; } cases[] = {
      {{"11SCRIPTS", "\"11Intro", "\"\"00start"}, "11SCRIPTS \"11Intro \"\"00start ", 1},
      // Back up two levels, then a second root.
      {{"11A", "\"11B", "\"\"00c", "\"11D", "11E"}, "11A \"11B \"\"00c \"11D 11E ", 2},
      // A jump of two levels makes a child; a return above the top level makes a root.
      {{"11A", "\"\"\"00deep", "\"00x"}, "11A \"00deep 00x ", 2},
      // A node may have an empty text.
      {{"05room", "\"04"}, "05room \"04 ", 1},
      {{}, "", 0},
  };
  for (const auto& c : cases) {
    TreeModel tree;
    // An old root must be gone after each load, even when there are no lines and the tree ends up
    // empty.
    tree.AddRoot("old", 11);
    std::string error;
    ASSERT_TRUE(LoadTreeLines(c.lines, tree, &error)) << error;
    EXPECT_EQ(Shape(tree), c.shape);
    EXPECT_EQ(tree.RootCount(), c.roots);
  }
}

TEST(TreeLines, BadImageIndexLeavesTheTreeAndNamesTheLine) {
  TreeModel tree;
  tree.AddRoot("kept", 11);
  std::string error;
  EXPECT_FALSE(LoadTreeLines({"11A", "\"xxB"}, tree, &error));
  EXPECT_NE(error.find("tree line 2"), std::string::npos) << error;
  // The first line was valid, yet A must not appear: a failed load changes nothing.
  EXPECT_EQ(Shape(tree), "11kept ");
}

TEST(TreeLines, FileRoundTripAndCopiesKeepTheSelection) {
  testsupport::TempDir dir;
  TreeModel tree;
  TreeNode* root = tree.AddRoot("IMAGES", kFolderNode);
  TreeNode* folder = root->AddChild("Props", kFolderNode);
  tree.Select(folder->AddChild("lamp", kImageNode));
  tree.AddRoot("MUSIC", kFolderNode)->AddChild("theme", kMusicNode);
  ASSERT_TRUE(SaveTreeToFile(dir / "temp.tmp", tree));
  EXPECT_EQ(testsupport::ReadFileBytes(dir / "temp.tmp"), "11IMAGES\r\n\"11Props\r\n\"\"04lamp\r\n11MUSIC\r\n\"02theme\r\n");
  TreeModel back;
  ASSERT_TRUE(LoadTreeFromFile(dir / "temp.tmp", back));
  EXPECT_EQ(Shape(back), Shape(tree));
  EXPECT_EQ(back.Count(), 5);

  // The copy needs its own selected node. A pointer taken over from the source would refer to a
  // node that the copy does not own and that dies with the source.
  TreeModel copy = tree;
  ASSERT_NE(copy.Selected(), nullptr);
  EXPECT_NE(copy.Selected(), tree.Selected());
  EXPECT_EQ(copy.Selected()->text, "lamp");
  EXPECT_EQ(copy.Selected()->Depth(), 2);
}

TEST(PoolTrees, FolderDotsAreTrimmedAndRootsNamed) {
  PoolTrees trees;
  ResetPoolTrees(trees);
  EXPECT_EQ(trees.media.RootCount(), 4);
  EXPECT_EQ(trees.game.RootCount(), 5);
  // Root positions start at 0 and text numbers at 1, so root 4 carries text 5.
  EXPECT_EQ(trees.game.Root(4)->text, GetLangText(5));
  EXPECT_EQ(trees.media.Selected(), trees.media.Root(0));

  TreeNode* root = trees.media.Root(0);
  // AddChild returns the new node, so the chained call puts inner. below Props... and the trimming
  // has to reach nested folders.
  root->AddChild("Props...", kFolderNode)->AddChild("inner.", kFolderNode);
  root->AddChild("..", kFolderNode);
  root->AddChild("lamp.", kImageNode);
  TrimFolderDots(trees.media);
  EXPECT_EQ(root->Child(0)->text, "Props");
  EXPECT_EQ(root->Child(0)->Child(0)->text, "inner");
  EXPECT_EQ(root->Child(1)->text, "");
  // This node is an image, not a folder, so its dot belongs to the name and stays.
  EXPECT_EQ(root->Child(2)->text, "lamp.");

  // A tree with too few roots gets the missing ones.
  TreeModel game;
  game.AddRoot("1) FIGUREN", kFolderNode);
  NameGameRoots(game);
  EXPECT_EQ(game.RootCount(), 5);
  // The root that was already there is renamed as well, not just the missing four added.
  EXPECT_EQ(game.Root(0)->text, GetLangText(1));
}

}  // namespace
