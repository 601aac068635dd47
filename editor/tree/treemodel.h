#pragma once
// The tree behind the game pool and the media pool: nodes with a text, an image index that
// names the node's kind, and children in order. The pools' widgets show it; the project
// settings file stores it as tree lines (treefile.h).
//
// Nodes are owned by their parent (roots by the tree). Pointers to nodes stay valid until the
// node or an ancestor is removed, or the tree is cleared or assigned. Copying a tree copies
// every node and keeps the selection on the node at the same place.
#include <memory>
#include <string>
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

class TreeModel {
public:
  TreeModel() = default;
  TreeModel(const TreeModel& other) { *this = other; }
  TreeModel& operator=(const TreeModel& other);
  TreeModel(TreeModel&&) noexcept = default;
  TreeModel& operator=(TreeModel&&) noexcept = default;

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

  TreeNode* Selected() const { return selected_; }
  void Select(TreeNode* node) { selected_ = node; }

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
  std::vector<std::unique_ptr<TreeNode>> roots_;
  TreeNode* selected_ = nullptr;
};

}  // namespace quendrel
