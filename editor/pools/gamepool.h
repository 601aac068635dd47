#pragma once
// The game pool: the tree of the project's characters, scripts, items, objects and rooms under
// five category roots (in this order), in folders the author makes. Entities are created,
// renamed, duplicated, moved and deleted here, and a click hands the selected entity to its
// editor window through the window's request mailbox. Every operation keeps the tables and the
// completion lists in step with the tree.
//
// The operations act on the tree's selected node. What is left to the widget: expanding,
// focusing, and starting the in-place rename of a node an operation returns.
#include <string>
#include <string_view>

#include "editor/pools/gametables.h"
#include "editor/pools/treepool.h"

namespace quendrel {

// The context menu's items for a node.
struct GamePoolMenu {
  bool rename = false;        // nodes below the roots
  bool remove = false;        // nodes below the roots
  bool newSubfolder = true;   // always
  bool duplicate = false;     // entities
  bool exportEntry = false;   // characters and rooms
};

class GamePool : public TreePool {
public:
  using TreePool::TreePool;

  // A new entity of the category (menu insert, tool bar): the kind's window is opened when it
  // is closed; the entity gets the first free slot, a default name (the kind's word and
  // counter, stepped past every name of the table ignoring case) and the kind's defaults; its
  // node is placed (see below) and the counter goes up. The new node, or null when the table
  // is full (the kind's "full" message).
  TreeNode* Insert(int category);
  // The "+" button and the Ins key: Insert in the category of the selection.
  TreeNode* InsertIntoSelection() { return Insert(SelectedCategoryIndex(tree_)); }
  // The folder button and "New Subfolder" (counter GameFolderCounter).
  TreeNode* NewFolder();

  // A click: the selected entity's mailboxes are written and its window, when open, comes to
  // the front (scripts "0" + name, items "1" + name and rooms "8" + name into ScriptRequest).
  void Click();
  // A key released: ScriptRequest := "0"/"1" + name for a script or item, else "free"; the
  // kind's window, when open, comes to the front and gets the name.
  void KeyUp();
  // A double click: the kind's window is opened when it is closed (a script's also gets
  // ScriptRequest). True when the node is a bare first-level folder, which goes into rename.
  bool DoubleClick();

  // A copy of the selected entity under the next free numbered name, placed like a new one;
  // the copy's mailboxes are written. The new node, or null.
  TreeNode* Duplicate();
  // Deletes the selected node (not a root) with what belongs to it, after the question unless
  // SilentDelete; the new selection is routed to the mailboxes. False when nothing was deleted.
  bool Delete();

  // The end of an in-place rename of `node` with the typed `text`: the text cleaned (an empty
  // result gives the old name back), refused with a message when another node of the same kind
  // has that name ignoring case, carried into the tables; the level is sorted. The text the
  // node now shows.
  std::string RenameEnded(TreeNode* node, std::string_view text);

  static GamePoolMenu MenuFor(const TreeNode* node);
  // The context menu "Export" (a character or room is selected).
  void Export();

private:
  // Puts a new entity node of the category as the first child of the selected folder or root
  // of that category (the parent of a selected entity), else of the category's root; the new
  // node is selected and its level sorted.
  TreeNode* Place(int category, const std::string& name, int image);
  void RouteAfterDelete();
  void Notice(const char* key, int text);
};

}  // namespace quendrel
