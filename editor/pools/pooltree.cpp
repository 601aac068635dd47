/*
 * Holds the tree rules shared by the pools: sorting, finding a node's category, adding folders,
 * choosing the next selection and judging drops. Categories come from a root's index, so sorting
 * starts below the roots and never reorders them. Depth limits on new folders and drops work
 * alongside the bounded climb in NodeCategoryIndex.
 */
#include "editor/pools/pooltree.h"

#include <algorithm>

#include "common/text/lowercase.h"
#include "common/text/numbers.h"
#include "editor/texts/uitexts.h"

namespace quendrel {

namespace {

void SortSubtree(TreeModel& tree, TreeNode* node) {
  SortLevel(tree, node);
  for (int i = 0; i < node->ChildCount(); ++i) SortSubtree(tree, node->Child(i));
}

}  // namespace

bool PoolTextLess(std::string_view a, std::string_view b) {
  const size_t n = std::min(a.size(), b.size());
  int caseOrder = 0;  // the first difference of case alone: -1 when a has the lower-case letter
  for (size_t i = 0; i < n; ++i) {
    const auto la = static_cast<unsigned char>(common::LowerChar(a[i]));
    const auto lb = static_cast<unsigned char>(common::LowerChar(b[i]));
    if (la != lb) return la < lb;
    if (caseOrder == 0 && a[i] != b[i]) caseOrder = static_cast<unsigned char>(a[i]) == la ? -1 : 1;
  }
  // Length outranks case: "Ab" sorts before "abc", although its capital alone would put it after
  // "ab". Identical texts return false both ways, as a strict ordering needs.
  if (a.size() != b.size()) return a.size() < b.size();
  return caseOrder < 0;
}

void SortLevel(TreeModel& tree, TreeNode* parent) {
  if (parent) tree.SortChildren(parent, PoolTextLess);
}

void SortBelowRoots(TreeModel& tree) {
  for (int i = 0; i < tree.RootCount(); ++i) SortSubtree(tree, tree.Root(i));
}

int NodeCategoryIndex(const TreeModel& tree, const TreeNode* node) {
  if (!node) return 0;
  // Eight steps bring a node at depth 8 to its root; one at depth 9 still has a parent and falls
  // back to 0.
  for (int up = 0; up < 8 && node->Parent(); ++up) node = node->Parent();
  if (node->Parent()) return 0;
  return tree.IndexOf(node);
}

int SelectedCategoryIndex(const TreeModel& tree) { return NodeCategoryIndex(tree, tree.Selected()); }

TreeNode* AddNewFolder(TreeModel& tree, uint16_t& counter) {
  TreeNode* folder = tree.Selected();
  if (!folder) return nullptr;
  if (!IsFolder(folder)) {
    folder = folder->Parent();
    // The selection moves up before the depth test, so it stays on the parent even when no folder
    // is added.
    tree.Select(folder);
  }
  // A parent at depth 6 is the last one accepted, which puts the new folder at depth 7.
  if (!folder || folder->Depth() > 6) return nullptr;
  TreeNode* added = tree.InsertChild(folder, 0, GetLangText(150) + common::IntToStr(counter), kFolderNode);
  tree.Select(added);
  ++counter;
  return added;
}

// Must be called while the node is still in the tree, because its row and siblings are read here.
// Of three siblings, removing row 1 selects row 2, and removing row 2 selects row 1.
TreeNode* SelectionAfterRemoval(const TreeModel& tree, const TreeNode* node) {
  TreeNode* parent = node->Parent();
  const int row = tree.IndexOf(node);
  const int count = parent ? parent->ChildCount() : tree.RootCount();
  auto sibling = [&](int i) { return parent ? parent->Child(i) : tree.Root(i); };
  if (row + 1 < count) return sibling(row + 1);
  if (row > 0) return sibling(row - 1);
  return parent;
}

bool DropAllowed(const TreeModel& tree, const TreeNode* target, int dragCategory, bool draggedIsEntry) {
  if (!IsFolder(target)) return false;
  const int depth = target->Depth();
  // Roots are compared by their own index, with no climb needed.
  if (depth == 0) return tree.IndexOf(target) == dragCategory;
  if (depth > 6 && !draggedIsEntry) return false;
  return NodeCategoryIndex(tree, target) == dragCategory;
}

}  // namespace quendrel
