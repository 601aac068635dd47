#pragma once
// What the game pool and the media pool do alike on their trees: in-place renames remember the
// old text, nodes leave the tree with the selection moving on, drags carry their category and
// end on a folder or root of it, and an opened project's tree is sorted.
//
// Every node added to, removed from or moved within the tree sets ProjectModified.
#include <string>

#include "editor/model/project.h"
#include "editor/pools/poolhost.h"
#include "editor/pools/pooltree.h"

namespace quendrel {

class TreePool {
public:
  TreePool(Project& project, TreeModel& tree, PoolHost& host) : p_(project), tree_(tree), host_(host) {}
  virtual ~TreePool() = default;

  TreeModel& tree() const { return tree_; }

  // In-place editing of `node` begins: its text is kept as OldNodeName.
  void RenameStarted(const TreeNode* node) { oldNodeName_ = node->text; }
  const std::string& OldNodeName() const { return oldNodeName_; }

  // A left-button drag of `node` (below the roots) begins: DragCategory := its category.
  void DragStarted(const TreeNode* node);
  // `dragged` may be dropped on `target` (see DropAllowed).
  bool CanDrop(const TreeNode* dragged, const TreeNode* target) const;
  // The dragged node with its subtree becomes the first child of `target` and that level is
  // sorted. False when the drop is not allowed, or when a folder would go into itself or its
  // own subtree, or when it is already there; nothing moves then.
  bool Drop(TreeNode* dragged, TreeNode* target);

  // The project's tree was replaced (opened): every level below the roots is sorted.
  void TreeLoaded() { SortBelowRoots(tree_); }

protected:
  // Removes a node with its subtree; the selection moves to its next sibling, the one before
  // it, or its parent.
  void RemoveNode(TreeNode* node);

  Project& p_;
  TreeModel& tree_;
  PoolHost& host_;
  std::string oldNodeName_;
};

}  // namespace quendrel
