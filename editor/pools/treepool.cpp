/*
 * Carries out moves and removals on the shared tree and marks the project modified. DragStarted
 * must run before CanDrop or Drop, since both judge the target by the DragCategory it stores.
 */
#include "editor/pools/treepool.h"

namespace quendrel {

void TreePool::DragStarted(const TreeNode* node) {
  if (node && node->Depth() > 0) p_.DragCategory = static_cast<uint8_t>(NodeCategoryIndex(tree_, node));
}

bool TreePool::CanDrop(const TreeNode* dragged, const TreeNode* target) const {
  return dragged && DropAllowed(tree_, target, p_.DragCategory, !IsFolder(dragged));
}

bool TreePool::Drop(TreeNode* dragged, TreeNode* target) {
  if (!CanDrop(dragged, target) || dragged->Parent() == target) return false;
  if (!tree_.Move(dragged, target, 0)) return false;
  p_.ProjectModified = true;
  SortLevel(tree_, target);
  return true;
}

void TreePool::RemoveNode(TreeNode* node) {
  // The successor is picked before the removal, while the siblings can still be read. A selection
  // outside the removed subtree is kept.
  TreeNode* next = TreeModel::IsInSubtree(tree_.Selected(), node) ? SelectionAfterRemoval(tree_, node) : tree_.Selected();
  tree_.Remove(node);
  tree_.Select(next);
  p_.ProjectModified = true;
}

}  // namespace quendrel
