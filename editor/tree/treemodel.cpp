#include "editor/tree/treemodel.h"

#include <algorithm>

#include "editor/model/wordorder.h"

namespace quendrel {

namespace {

// Copies `from` below `to`; `selected` in the source tree is mapped to its copy.
void CopyChildren(const TreeNode& from, TreeNode& to, const TreeNode* selected, TreeNode*& copyOfSelected) {
  for (int i = 0; i < from.ChildCount(); ++i) {
    const TreeNode& child = *from.Child(i);
    TreeNode* copy = to.AddChild(child.text, child.image);
    if (&child == selected) copyOfSelected = copy;
    CopyChildren(child, *copy, selected, copyOfSelected);
  }
}

}  // namespace

TreeNode* TreeNode::AddChild(std::string text, int image) {
  children_.push_back(std::make_unique<TreeNode>(std::move(text), image));
  children_.back()->parent_ = this;
  return children_.back().get();
}

int TreeNode::Depth() const {
  int depth = 0;
  for (const TreeNode* n = parent_; n; n = n->parent_) ++depth;
  return depth;
}

TreeModel& TreeModel::operator=(const TreeModel& other) {
  if (this == &other) return *this;
  Clear();
  for (const auto& root : other.roots_) {
    TreeNode* copy = AddRoot(root->text, root->image);
    if (root.get() == other.selected_) selected_ = copy;
    CopyChildren(*root, *copy, other.selected_, selected_);
  }
  return *this;
}

TreeNode* TreeModel::AddRoot(std::string text, int image) {
  roots_.push_back(std::make_unique<TreeNode>(std::move(text), image));
  return roots_.back().get();
}

TreeNode* TreeModel::AddSibling(TreeNode* node, std::string text, int image) {
  if (!node || !node->parent_) return AddRoot(std::move(text), image);
  return node->parent_->AddChild(std::move(text), image);
}

void TreeModel::Clear() {
  selected_ = nullptr;
  roots_.clear();
}

void TreeModel::SortRoots() {
  std::stable_sort(roots_.begin(), roots_.end(),
                   [](const auto& a, const auto& b) { return LessIgnoringCase(a->text, b->text); });
}

int TreeModel::Count() const {
  int n = 0;
  ForEachTopDown([&n](const TreeNode&, int) { ++n; });
  return n;
}

}  // namespace quendrel
