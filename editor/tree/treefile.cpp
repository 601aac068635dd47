/*
 * Writes a tree as quoted lines and rebuilds it from them. Loading passes the lines in order to
 * one TreeLineReader, which remembers just the last node and its depth, so a line has meaning only
 * after the lines before it. The file functions add reading and writing around the line functions.
 */
#include "editor/tree/treefile.h"

#include "common/text/lines.h"
#include "common/text/numbers.h"

#include <optional>

namespace quendrel {

std::string TreeLine(const TreeNode& node, int depth) {
  std::string line(static_cast<size_t>(depth), '"');
  // The reader takes exactly two characters as the image, so 1 with the text "2nd key" must become
  // "012nd key".
  if (node.image >= 0 && node.image < 10) line += '0';
  line += common::IntToStr(node.image);
  line += node.text;
  return line;
}

std::vector<std::string> SaveTreeLines(const TreeModel& tree) {
  std::vector<std::string> lines;
  tree.ForEachTopDown([&lines](const TreeNode& node, int depth) { lines.push_back(TreeLine(node, depth)); });
  return lines;
}

TreeLineReader::TreeLineReader(TreeModel& tree) : tree_(tree) { tree_.Clear(); }

bool TreeLineReader::Add(std::string_view line) {
  // The first line is always a root; its quotes (a writer never puts any there) are not counted.
  int depth = 0;
  if (current_) {
    while (static_cast<size_t>(depth) < line.size() && line[static_cast<size_t>(depth)] == '"') ++depth;
    // Counting stops at the image digits, so quotes within the text itself are not taken for
    // depth.
    line.remove_prefix(static_cast<size_t>(depth));
  }
  // Parsed before the tree or depth_ is touched, so a refused line leaves both as they were.
  std::optional<int32_t> image = common::StrToInt(line.substr(0, 2));
  if (!image) return false;
  std::string text(line.size() > 2 ? line.substr(2) : std::string_view());

  if (!current_) {
    current_ = tree_.AddRoot(std::move(text), *image);
    depth_ = 0;
    return true;
  }
  if (depth > depth_) {
    current_ = current_->AddChild(std::move(text), *image);
  } else {
    TreeNode* node = current_;
    // After a node at depth 2, a line at depth 1 climbs one step and joins that parent's siblings.
    // A null node makes the new one a root.
    for (int up = depth_ - depth; up > 0 && node; --up) node = node->Parent();
    current_ = tree_.AddSibling(node, std::move(text), *image);
  }
  depth_ = depth;
  return true;
}

bool LoadTreeLines(const std::vector<std::string>& lines, TreeModel& tree, std::string* error) {
  TreeModel built;
  TreeLineReader reader(built);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (!reader.Add(lines[i])) {
      if (error) *error = "tree line " + std::to_string(i + 1) + ": expected a two-digit image index, found \"" + lines[i] + "\"";
      return false;
    }
  }
  // Assigned only after the last line has passed. An observer of the target tree sees one reset
  // instead of an insertion per line.
  tree = std::move(built);
  return true;
}

bool SaveTreeToFile(const std::filesystem::path& file, const TreeModel& tree, std::string* error) {
  return common::WriteTextLines(file, SaveTreeLines(tree), error);
}

bool LoadTreeFromFile(const std::filesystem::path& file, TreeModel& tree, std::string* error) {
  std::vector<std::string> lines;
  if (!common::ReadTextLines(file, lines, error)) return false;
  return LoadTreeLines(lines, tree, error);
}

}  // namespace quendrel
