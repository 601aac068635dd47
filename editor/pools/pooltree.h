#pragma once
// What the game pool and the media pool share about their trees: the order of a level, the
// category of a node, node lookups, new folders and the drop rule of a drag.
//
// A node's category is the index of the root above it. Folders and roots have image index 11
// (kFolderNode); every other node is an entry of its category.
#include <cstdint>
#include <string_view>

#include "editor/tree/treemodel.h"

namespace quendrel {

// The order of every level of both trees: letters compare alphabetically ignoring case; case
// decides only between texts otherwise equal (then the lower-case letter comes first).
bool PoolTextLess(std::string_view a, std::string_view b);

// Sorts the children of `parent` (the roots stay in their order: their index is the category).
void SortLevel(TreeModel& tree, TreeNode* parent);
// Sorts every level below the roots.
void SortBelowRoots(TreeModel& tree);

inline bool IsFolder(const TreeNode* node) { return node && node->image == kFolderNode; }

// The index of the root above `node` (its own index for a root), climbing at most 8 levels;
// 0 for a deeper node and for no node.
int NodeCategoryIndex(const TreeModel& tree, const TreeNode* node);
// The category of the selected node (0 when nothing is selected).
int SelectedCategoryIndex(const TreeModel& tree);

// A new folder below the selection: nothing without a selection; when the selected node is not
// a folder its parent becomes the selection; when that folder or root lies at depth 6 or less it
// gets a first child "Folder" (UI text 150) + counter, which is selected, and the counter goes
// up. The new folder, or null.
TreeNode* AddNewFolder(TreeModel& tree, uint16_t& counter);

// The node that takes the selection when `node` goes: its next sibling, else the one before it,
// else its parent.
TreeNode* SelectionAfterRemoval(const TreeModel& tree, const TreeNode* node);

// The drop rule of both trees: a drag of category `dragCategory` may end on that category's
// root, or on a folder of that category at depth 1 to 6 (at depth 7 and deeper only for an
// entry).
bool DropAllowed(const TreeModel& tree, const TreeNode* target, int dragCategory, bool draggedIsEntry);

}  // namespace quendrel
