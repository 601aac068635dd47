#pragma once
// Tree lines: a tree stored one node per line in top-down order (each node, then its children):
// as many double quotes as the node's depth, the node's image index as two digits, the text.
//   11SCRIPTS
//   "11Intro
//   ""00start
// Reading rebuilds the nesting from the quote counts: a deeper line becomes the last child of
// the node before it, an equal one its last sibling, a shallower one the last sibling of the
// ancestor that many levels up (a root when that goes above the top level).
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "editor/tree/treemodel.h"

namespace quendrel {

// One line per node.
std::vector<std::string> SaveTreeLines(const TreeModel& tree);
// The line of one node at a depth.
std::string TreeLine(const TreeNode& node, int depth);

// Adds tree lines one by one to a tree (which it clears first).
class TreeLineReader {
public:
  explicit TreeLineReader(TreeModel& tree);
  // False when the two characters after the quotes are not an image index; the tree is then
  // unchanged by this line.
  bool Add(std::string_view line);

private:
  TreeModel& tree_;
  TreeNode* current_ = nullptr;
  int depth_ = 0;
};

// Rebuilds the tree from tree lines; false with a message naming the bad line (counted from 1),
// and the tree unchanged.
bool LoadTreeLines(const std::vector<std::string>& lines, TreeModel& tree, std::string* error = nullptr);

// The same through a file (CP-1252 lines, CR LF). Loading replaces every node of the tree; on
// failure the tree stays as it was.
bool SaveTreeToFile(const std::filesystem::path& file, const TreeModel& tree, std::string* error = nullptr);
bool LoadTreeFromFile(const std::filesystem::path& file, TreeModel& tree, std::string* error = nullptr);

}  // namespace quendrel
