#pragma once
// The tree behind the game pool and the media pool: nodes with a text, an image index that
// names the node's kind, and children in order. The pools' widgets show it; the project
// settings file stores it as tree lines (treefile.h).
//
// Nodes are owned by their parent (roots by the tree). Pointers to nodes stay valid until the
// node or an ancestor is removed, or the tree is cleared or assigned. Copying a tree copies
// every node and keeps the selection on the node at the same place.
//
// A view that shows the tree registers a TreeObserver: every change made through TreeModel's
// own methods is announced before and after it happens (TreeNode::AddChild is for building a
// tree that no view shows yet, such as a reader's fresh tree). The observer belongs to the tree
// object, not to its content: assigning another tree to it keeps the observer and announces a
// reset.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quendrel {

// Image indexes of the node kinds, the same in both trees and in the saved tree lines.
enum TreeKind : int {
  kScriptNode = 0,
  kItemNode = 1,
  kMusicNode = 2,
  kObjectNode = 3,
  kImageNode = 4,
  kRoomNode = 5,
  kSoundNode = 6,
  kFolderNode = 11,  // folders and category roots
  kCharacterNode = 15,
  kVideoNode = 20,
};

class TreeNode {
public:
  TreeNode(std::string text, int image) : text(std::move(text)), image(image) {}
  TreeNode(const TreeNode&) = delete;
  TreeNode& operator=(const TreeNode&) = delete;

  std::string text;
  int image = 0;  // the node's kind (TreeKind); also its selected image

  TreeNode* Parent() const { return parent_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  // Child i (from 0).
  TreeNode* Child(int i) const { return children_.at(static_cast<size_t>(i)).get(); }
  // Adds a node as the last child.
  TreeNode* AddChild(std::string text, int image);
  // Roots have depth 0.
  int Depth() const;

private:
  friend class TreeModel;
  TreeNode* parent_ = nullptr;
  std::vector<std::unique_ptr<TreeNode>> children_;
};

// Announcements of changes to a tree, for a view that shows it. Rows count from 0 among the
// children of a parent; a null parent stands for the roots.
class TreeObserver {
public:
  virtual ~TreeObserver() = default;
  // The whole content is replaced (Clear, assignment).
  virtual void BeginReset() {}
  virtual void EndReset() {}
  // A node is to be inserted at `row` below `parent`.
  virtual void BeginInsert(const TreeNode* /*parent*/, int /*row*/) {}
  virtual void EndInsert() {}
  // `node` and its subtree are to be removed.
  virtual void BeginRemove(const TreeNode* /*node*/) {}
  virtual void EndRemove() {}
  // `node` is to move below `newParent`, before the child now at `row` there.
  virtual void BeginMove(const TreeNode* /*node*/, const TreeNode* /*newParent*/, int /*row*/) {}
  virtual void EndMove() {}
  // The children of `parent` are to be reordered.
  virtual void BeginSort(const TreeNode* /*parent*/) {}
  virtual void EndSort() {}
  virtual void TextChanged(const TreeNode* /*node*/) {}
  virtual void SelectionChanged(const TreeNode* /*node*/) {}
};

class TreeModel {
public:
  using TextLess = bool (*)(std::string_view, std::string_view);

  TreeModel() = default;
  TreeModel(const TreeModel& other) { *this = other; }
  TreeModel& operator=(const TreeModel& other);
  TreeModel(TreeModel&& other) noexcept;
  TreeModel& operator=(TreeModel&& other) noexcept;

  // The observer told of every change; null for none.
  void SetObserver(TreeObserver* observer) { observer_ = observer; }

  int RootCount() const { return static_cast<int>(roots_.size()); }
  // Root i (from 0).
  TreeNode* Root(int i) const { return roots_.at(static_cast<size_t>(i)).get(); }
  TreeNode* AddRoot(std::string text, int image);
  // Adds a node as the last sibling of `node`; a root when `node` is a root or null.
  TreeNode* AddSibling(TreeNode* node, std::string text, int image);
  // Removes every node; nothing is selected.
  void Clear();
  // Orders the roots by their text, ignoring letter case (equal texts keep their order).
  void SortRoots();

  // Inserts a node at `row` (clamped to 0..child count) below `parent`; a root when `parent`
  // is null.
  TreeNode* InsertChild(TreeNode* parent, int row, std::string text, int image);
  // Row of a node among its siblings (roots among the roots); -1 when it is not in this tree.
  int IndexOf(const TreeNode* node) const;
  // Removes a node with its subtree. A selection inside the subtree is dropped.
  void Remove(TreeNode* node);
  // Moves a node with its subtree below `newParent` (not null), before the child now at `row`
  // there (clamped). False, and nothing moved, when `newParent` is the node itself or lies in
  // its subtree.
  bool Move(TreeNode* node, TreeNode* newParent, int row);
  // Orders the children of `parent` (the roots when null) by `less`; equal texts keep their
  // order.
  void SortChildren(TreeNode* parent, TextLess less);
  void SetText(TreeNode* node, std::string text);
  // True when `node` is `ancestor` or lies in its subtree.
  static bool IsInSubtree(const TreeNode* node, const TreeNode* ancestor);

  TreeNode* Selected() const { return selected_; }
  void Select(TreeNode* node);

  // Number of nodes in the whole tree.
  int Count() const;

  // Calls f(node, depth) for every node in top-down order: each node, then its children.
  template <class F>
  void ForEachTopDown(F&& f) const {
    for (const auto& root : roots_) Visit(*root, 0, f);
  }

private:
  template <class F>
  static void Visit(const TreeNode& node, int depth, F& f) {
    f(node, depth);
    for (const auto& child : node.children_) Visit(*child, depth + 1, f);
  }
  std::vector<std::unique_ptr<TreeNode>>& SiblingsOf(TreeNode* parent) {
    return parent ? parent->children_ : roots_;
  }
  std::vector<std::unique_ptr<TreeNode>> roots_;
  TreeNode* selected_ = nullptr;
  TreeObserver* observer_ = nullptr;
};

}  // namespace quendrel
