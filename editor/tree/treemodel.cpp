/*
 * Keeps a tree of owned nodes and announces its changes to an optional observer. Structural
 * changes run between a Begin and an End call, with Begin sent while the old state still stands,
 * so a view can look at it. Insertions through AddRoot, AddSibling and InsertChild meet in
 * InsertChild, while removal, moving and sorting work on the sibling list that SiblingsOf picks,
 * which is roots_ for a null parent. The selection is a plain pointer into the nodes and has to be
 * cleared or mapped whenever nodes are replaced or removed.
 */
#include "editor/tree/treemodel.h"

#include <algorithm>

#include "editor/model/wordorder.h"

namespace quendrel {

namespace {

// Copies `from` below `to`; `selected` in the source tree is mapped to its copy.
void CopyChildren(const TreeNode& from, TreeNode& to, const TreeNode* selected, TreeNode*& copyOfSelected) {
  for (int i = 0; i < from.ChildCount(); ++i) {
    const TreeNode& child = *from.Child(i);
    // AddChild announces nothing, which is right here because the caller has already begun a
    // reset.
    TreeNode* copy = to.AddChild(child.text, child.image);
    if (&child == selected) copyOfSelected = copy;
    CopyChildren(child, *copy, selected, copyOfSelected);
  }
}

}  // namespace

// The vector holds owning pointers, so its growth moves those and not the nodes; pointers handed
// out earlier remain valid.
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
  // Without this check, clearing the roots would destroy the source before it is copied.
  if (this == &other) return *this;
  if (observer_) observer_->BeginReset();
  selected_ = nullptr;
  roots_.clear();
  for (const auto& root : other.roots_) {
    roots_.push_back(std::make_unique<TreeNode>(root->text, root->image));
    TreeNode* copy = roots_.back().get();
    if (root.get() == other.selected_) selected_ = copy;
    CopyChildren(*root, *copy, other.selected_, selected_);
  }
  if (observer_) observer_->EndReset();
  return *this;
}

// The new tree starts without an observer, since that belongs to the other object. The nodes stay
// at their addresses, so the selection and the parent pointers can be taken over unchanged.
TreeModel::TreeModel(TreeModel&& other) noexcept
    : roots_(std::move(other.roots_)), selected_(other.selected_) {
  other.selected_ = nullptr;
}

TreeModel& TreeModel::operator=(TreeModel&& other) noexcept {
  if (this == &other) return *this;
  if (observer_) observer_->BeginReset();
  roots_ = std::move(other.roots_);
  selected_ = other.selected_;
  // A moved-from vector has no guaranteed content after assignment, so the source is emptied
  // explicitly to match its cleared selection.
  other.roots_.clear();
  other.selected_ = nullptr;
  if (observer_) observer_->EndReset();
  return *this;
}

TreeNode* TreeModel::AddRoot(std::string text, int image) {
  return InsertChild(nullptr, RootCount(), std::move(text), image);
}

TreeNode* TreeModel::AddSibling(TreeNode* node, std::string text, int image) {
  TreeNode* parent = node ? node->parent_ : nullptr;
  return InsertChild(parent, static_cast<int>(SiblingsOf(parent).size()), std::move(text), image);
}

void TreeModel::Clear() {
  if (observer_) observer_->BeginReset();
  selected_ = nullptr;
  roots_.clear();
  if (observer_) observer_->EndReset();
}

void TreeModel::SortRoots() { SortChildren(nullptr, LessIgnoringCase); }

TreeNode* TreeModel::InsertChild(TreeNode* parent, int row, std::string text, int image) {
  auto& siblings = SiblingsOf(parent);
  // Clamped before the announcement, so the observer hears the row really used: row 9 among three
  // siblings becomes 3, which appends.
  row = std::clamp(row, 0, static_cast<int>(siblings.size()));
  if (observer_) observer_->BeginInsert(parent, row);
  auto node = std::make_unique<TreeNode>(std::move(text), image);
  node->parent_ = parent;
  TreeNode* added = node.get();
  siblings.insert(siblings.begin() + row, std::move(node));
  if (observer_) observer_->EndInsert();
  return added;
}

int TreeModel::IndexOf(const TreeNode* node) const {
  if (!node) return -1;
  const auto& siblings = node->parent_ ? node->parent_->children_ : roots_;
  for (size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == node) return static_cast<int>(i);
  return -1;
}

bool TreeModel::IsInSubtree(const TreeNode* node, const TreeNode* ancestor) {
  for (const TreeNode* n = node; n; n = n->parent_)
    if (n == ancestor) return true;
  return false;
}

void TreeModel::Remove(TreeNode* node) {
  const int row = IndexOf(node);
  // This also covers null, for which IndexOf gives -1.
  if (row < 0) return;
  if (observer_) observer_->BeginRemove(node);
  // Must come before the erase, because the test follows parent pointers from the selected node,
  // which may be freed with the subtree.
  if (IsInSubtree(selected_, node)) selected_ = nullptr;
  auto& siblings = SiblingsOf(node->parent_);
  siblings.erase(siblings.begin() + row);
  if (observer_) observer_->EndRemove();
}

bool TreeModel::Move(TreeNode* node, TreeNode* newParent, int row) {
  const int from = IndexOf(node);
  // Moving a node below itself or a descendant would cut the subtree off from the roots and make
  // it own itself.
  if (from < 0 || !newParent || IsInSubtree(newParent, node)) return false;
  auto& target = newParent->children_;
  row = std::clamp(row, 0, static_cast<int>(target.size()));
  // Moving a node in front of itself or of its next sibling leaves the order as it is.
  if (newParent == node->parent_ && (row == from || row == from + 1)) return true;
  if (observer_) observer_->BeginMove(node, newParent, row);
  auto& source = SiblingsOf(node->parent_);
  // Ownership is taken out first, so erasing the empty slot does not destroy the node.
  std::unique_ptr<TreeNode> owned = std::move(source[static_cast<size_t>(from)]);
  source.erase(source.begin() + from);
  // The row was counted with the node still in place. Moving A in A, B, C, D to row 3 leaves B, C,
  // D after the erase; row 2 then puts A in front of D as asked.
  if (&source == &target && row > from) --row;
  owned->parent_ = newParent;
  target.insert(target.begin() + row, std::move(owned));
  if (observer_) observer_->EndMove();
  return true;
}

void TreeModel::SortChildren(TreeNode* parent, TextLess less) {
  auto& siblings = SiblingsOf(parent);
  if (siblings.size() < 2) return;
  const auto order = [less](const auto& a, const auto& b) { return less(a->text, b->text); };
  // A list already in order returns here without an announcement, so a view has nothing to
  // rebuild.
  if (std::is_sorted(siblings.begin(), siblings.end(), order)) return;
  if (observer_) observer_->BeginSort(parent);
  std::stable_sort(siblings.begin(), siblings.end(), order);
  if (observer_) observer_->EndSort();
}

void TreeModel::SetText(TreeNode* node, std::string text) {
  node->text = std::move(text);
  if (observer_) observer_->TextChanged(node);
}

void TreeModel::Select(TreeNode* node) {
  // Null clears the selection. The observer is told even when the same node was selected before.
  selected_ = node;
  if (observer_) observer_->SelectionChanged(node);
}

int TreeModel::Count() const {
  int n = 0;
  ForEachTopDown([&n](const TreeNode&, int) { ++n; });
  return n;
}

}  // namespace quendrel
