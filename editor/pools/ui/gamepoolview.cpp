/*
 * Connects the pool panel's buttons, clicks and menu to the GamePool object, which does the work
 * on the tree. Nodes that an insert or duplicate returns go straight into in-place rename through
 * Placed.
 */
#include "editor/pools/ui/gamepoolview.h"

#include <QTreeView>

namespace quendrel {

GamePoolView::GamePoolView(Project& project, PoolTrees& trees, PoolHost& host, QWidget* parent)
    : PoolPanel(trees.game, gamePool_, host, 159, parent), gamePool_(project, trees.game, host) {
  setObjectName("gamepool");
  // Nodes without a parent are the roots, so they cannot be edited in place.
  itemModel()->editable = [](const TreeNode* node) { return node->Parent() != nullptr; };
}

void GamePoolView::Placed(TreeNode* node) {
  // Null means there is no node to rename.
  if (node) StartRename(node);
}

void GamePoolView::Insert(int category) { Placed(gamePool_.Insert(category)); }

void GamePoolView::InsertPressed() { Placed(gamePool_.InsertIntoSelection()); }

void GamePoolView::DoubleClicked() {
  if (gamePool_.DoubleClick()) StartRename(SelectedNode());
}

QString GamePoolView::RenamedText(TreeNode* node, const QString& typed) {
  // The pool's answer, not the typed text, is what goes back to the widget, converted from
  // CP-1252.
  return FromCp1252(gamePool_.RenameEnded(node, ToCp1252(typed)));
}

void GamePoolView::NameRoots() { NameGameRoots(gamePool_.tree()); }

void GamePoolView::FillContextMenu(QMenu& menu, TreeNode* node) {
  const GamePoolMenu items = GamePool::MenuFor(node);
  // The actions look up the selected node when triggered instead of capturing the node the menu
  // was built for.
  AddMenuAction(menu, items.rename, "Rename", 97, [this] { StartRename(SelectedNode()); });
  AddMenuAction(menu, items.newSubfolder, "NewSubfolder", 98, [this] { FolderPressed(); });
  AddMenuAction(menu, items.duplicate, "Duplicate", 558, [this] { Placed(gamePool_.Duplicate()); });
  AddMenuAction(menu, items.remove, "Delete", 99, [this] { DeletePressed(); });
  AddMenuAction(menu, items.exportEntry, "Export", 21, [this] { gamePool_.Export(); });
}

}  // namespace quendrel
