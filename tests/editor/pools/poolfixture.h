#pragma once
// A project with both pool trees reset to their roots, a recording host, and helpers that put
// entries into a table and a tree the way an opened project has them.
#include <string>

#include "editor/model/project.h"
#include "editor/pools/gametables.h"
#include "editor/pools/pooltree.h"
#include "editor/tree/pooltrees.h"
#include "tests/editor/pools/fakepoolhost.h"

namespace quendrel::testing_pools {

// The subtree below `node` as "text(child,child(grandchild))".
inline std::string Outline(const TreeNode& node) {
  std::string s = node.text;
  if (node.ChildCount() == 0) return s;
  s += "(";
  for (int i = 0; i < node.ChildCount(); ++i) {
    if (i) s += ',';
    s += Outline(*node.Child(i));
  }
  return s + ")";
}

struct PoolFixture {
  PoolFixture() { ResetPoolTrees(trees); }

  // A folder node (image 11) as the last child of `parent`.
  TreeNode* Folder(TreeNode* parent, const std::string& text) { return parent->AddChild(text, kFolderNode); }

  // A game entity in its table (first free slot, or `slot`) and its node below `parent` (the
  // category's root when null).
  TreeNode* Entity(int category, const std::string& name, TreeNode* parent = nullptr, int slot = 0) {
    WithGameTable(p, category, [&](auto& table) {
      table.Edit(slot ? slot : table.FirstFree())->name = name;
    });
    const GameKind& kind = kGameKinds[static_cast<size_t>(category)];
    return (parent ? parent : trees.game.Root(category))->AddChild(name, kind.image);
  }

  Project p;
  PoolTrees trees;
  FakePoolHost host;
};

}  // namespace quendrel::testing_pools
