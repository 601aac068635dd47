/*
 * Covers the helpers below the pools: the text order, finding a node's category, the edits a
 * TreeModel announces to its observer, and the choice of the next selection. The trees are built
 * by hand or reset to their roots, with no project behind them.
 */
#include "editor/pools/pooltree.h"

#include <gtest/gtest.h>

#include "editor/tree/pooltrees.h"
#include "editor/tree/treefile.h"

namespace quendrel {
namespace {

TEST(PoolTreeOrder, LettersFirstThenCase) {
  // Case matters only between texts that are otherwise equal, and then small letters come first.
  // Digits compare as characters, so door2 follows Door10 because 2 is greater than 1.
  const struct {
    const char* a;
    const char* b;
    bool less;
  } cases[] = {
      {"apple", "Banana", true}, {"Banana", "apple", false}, {"key", "Key", true},
      {"Key", "key", false},     {"Key", "key1", true},      {"door2", "Door10", false},
      {"kitchen", "kitchen", false}, {"1) CHARACTER", "2) SCRIPTS", true}, {"", "a", true},
  };
  for (const auto& c : cases) EXPECT_EQ(PoolTextLess(c.a, c.b), c.less) << c.a << " < " << c.b;
}

TEST(PoolTreeCategory, TheRootAboveUpToEightLevels) {
  TreeModel tree;
  tree.AddRoot("a", kFolderNode);
  TreeNode* node = tree.AddRoot("b", kFolderNode);
  std::vector<int> categories;
  for (int depth = 0; depth <= 9; ++depth) {
    // Recorded before the child is added, so the entry at index n belongs to depth n. Depths 0 to
    // 8 find root 1; depth 9 is too far down and gives 0, the same value as no selection.
    categories.push_back(NodeCategoryIndex(tree, node));
    node = node->AddChild("n", kFolderNode);
  }
  EXPECT_EQ(categories, (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 0}));
  EXPECT_EQ(SelectedCategoryIndex(tree), 0);  // nothing selected
}

// Records what the tree announces, one letter per event.
struct Recorder : TreeObserver {
  void BeginReset() override { log += "R"; }
  void BeginInsert(const TreeNode*, int row) override { log.append(1, 'I').append(std::to_string(row)); }
  void BeginRemove(const TreeNode* n) override { log += "D" + n->text; }
  void BeginMove(const TreeNode* n, const TreeNode* to, int row) override { log += "M" + n->text + to->text + std::to_string(row); }
  void BeginSort(const TreeNode* parent) override { log += "S" + (parent ? parent->text : std::string()); }
  void TextChanged(const TreeNode* n) override { log += "T" + n->text; }
  std::string log;
};

TEST(PoolTreeEdits, ChangesAreAnnouncedAndSubtreesProtected) {
  PoolTrees trees;
  ResetPoolTrees(trees);
  TreeModel& tree = trees.game;
  Recorder rec;
  tree.SetObserver(&rec);
  TreeNode* root = tree.Root(2);
  TreeNode* b = tree.InsertChild(root, 0, "b", kFolderNode);
  TreeNode* a = tree.InsertChild(root, 5, "a", kItemNode);  // clamped to the end
  TreeNode* c = tree.InsertChild(b, 0, "c", kFolderNode);
  SortLevel(tree, root);
  SortLevel(tree, root);  // already sorted: nothing announced
  // c lies inside b, so this move would cut the subtree off from its root.
  EXPECT_FALSE(tree.Move(b, c, 0));
  EXPECT_FALSE(tree.Move(b, b, 0));
  EXPECT_TRUE(tree.Move(a, c, 0));
  tree.SetText(a, "z");
  tree.Select(a);
  tree.Remove(b);
  EXPECT_EQ(tree.Selected(), nullptr);  // the selection went with the subtree
  // Row 5 was announced as 1, its clamped place, and the refused moves left no trace. The text
  // event already carries the new text z.
  EXPECT_EQ(rec.log, "I0I1I0S3) ITEMSMac0TzDb");

  // Replacing the content keeps the observer and announces a reset.
  rec.log.clear();
  std::vector<std::string> lines = SaveTreeLines(trees.media);
  ASSERT_TRUE(LoadTreeLines(lines, tree));
  // A load is one reset without single inserts. The media tree has four roots, so the next root
  // goes to row 4.
  EXPECT_EQ(rec.log, "R");
  tree.AddRoot("x", kFolderNode);
  EXPECT_EQ(rec.log, "RI4");
  // The recorder is destroyed before the trees, so it is detached while both still exist.
  tree.SetObserver(nullptr);
}

TEST(PoolTreeEdits, TheSelectionMovesToANeighbour) {
  TreeModel tree;
  TreeNode* root = tree.AddRoot("r", kFolderNode);
  TreeNode* a = root->AddChild("a", kItemNode);
  TreeNode* b = root->AddChild("b", kItemNode);
  // The next sibling is preferred, then the previous one, then the parent. The question is put
  // while the node is still in the tree.
  EXPECT_EQ(SelectionAfterRemoval(tree, a), b);
  EXPECT_EQ(SelectionAfterRemoval(tree, b), a);
  tree.Remove(a);
  EXPECT_EQ(SelectionAfterRemoval(tree, b), root);
}

}  // namespace
}  // namespace quendrel
