#pragma once
// The media pool: the tree of the project's images, music, sounds and videos under four
// category roots (in this order), in folders the author makes. Files stay where they are on
// disk; each table keeps the file's path under its media name (mediatables.h). A click hands
// the selected entry to the preview window through PreviewRequest; the preview tells the kind
// from the selected node's image index.
//
// The operations act on the tree's selected node; expanding, focusing and starting in-place
// renames are the widget's.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "editor/pools/mediatables.h"
#include "editor/pools/treepool.h"

namespace quendrel {

// The context menu's items for a node.
struct MediaPoolMenu {
  bool remove = false;       // nodes below the roots
  bool rename = false;       // folders and roots
  bool newSubfolder = true;  // always
};

class MediaPool : public TreePool {
public:
  using TreePool::TreePool;

  // Adding files of a kind (menu insert, tool bar): the kind's "full" message when its table
  // has no free slot, else the multi-select dialog and AddFiles. The folder that received
  // files, or null.
  TreeNode* Insert(int kind);
  // The "+" button and the Ins key: Insert for the category of the selection.
  TreeNode* InsertIntoSelection() { return Insert(SelectedCategoryIndex(tree_)); }
  // Adds the files in order. A PNG image whose colour type has no alpha channel (not grey with
  // alpha, not truecolour with alpha) and a file whose media name the table holds are refused
  // with a message; the others are stored (the kind's builder mark set) and get a node under
  // the selected folder when the selection lies in the kind's category (the selected entry's
  // folder), else under the kind's root. When the table fills up, the "full" message ends the
  // adding. Afterwards the folder's first child is selected. The folder that received files,
  // or null when none was added.
  TreeNode* AddFiles(int kind, const std::vector<std::filesystem::path>& files);

  // The folder button and "New Subfolder" (counter MediaFolderCounter).
  TreeNode* NewFolder();

  // A click or a key released: the tree is sorted; PreviewRequest := the entry's text, "free"
  // for a folder or root.
  void Click();
  void KeyUp() { RouteToPreview(); }
  // A double click: an entry opens the preview when it is closed and brings it to the front.
  // True when the node is a bare first-level folder, which goes into rename.
  bool DoubleClick();

  // Deletes the selected node (not a root): an entry after the question unless SilentDelete;
  // a folder with every entry below it (a question when it has children), then every table slot
  // whose name no node of its kind shows any more. PreviewRequest follows the new selection.
  bool Delete();

  // The end of an in-place rename of a folder or root: the text cleaned; a name that a folder
  // already has (ignoring case; a change of capitals alone included) or an empty one gives the
  // old name back. The text the node now shows.
  std::string RenameEnded(TreeNode* node, std::string_view text);

  static MediaPoolMenu MenuFor(const TreeNode* node);

private:
  void RouteToPreview();
};

}  // namespace quendrel
