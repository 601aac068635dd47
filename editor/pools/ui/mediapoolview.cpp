/*
 * Joins the media pool to its panel: clicks, inserts and menu entries run on mediaPool_, whose
 * answer decides whether a folder is revealed or a rename begins, with texts converted to and from
 * CP-1252 on the way.
 */
#include "editor/pools/ui/mediapoolview.h"

#include <QTreeView>

namespace quendrel {

// The base receives mediaPool_ before that member is constructed; this holds because PoolPanel's
// constructor just stores the reference and calls nothing on it.
MediaPoolView::MediaPoolView(Project& project, PoolTrees& trees, PoolHost& host, QWidget* parent)
    : PoolPanel(trees.media, mediaPool_, host, 160, parent), mediaPool_(project, trees.media, host) {
  setObjectName("mediapool");
  itemModel()->editable = [](const TreeNode* node) { return IsFolder(node); };
}

// With a null folder there is nothing to reveal, but the tree still takes the focus.
void MediaPoolView::Added(TreeNode* folder) {
  if (folder) {
    Reveal(folder);
    tree()->expand(itemModel()->IndexOf(folder));
  }
  tree()->setFocus();
}

void MediaPoolView::Insert(int kind) { Added(mediaPool_.Insert(kind)); }

void MediaPoolView::InsertPressed() { Added(mediaPool_.InsertIntoSelection()); }

void MediaPoolView::DoubleClicked() {
  if (mediaPool_.DoubleClick()) StartRename(SelectedNode());
}

QString MediaPoolView::RenamedText(TreeNode* node, const QString& typed) {
  return FromCp1252(mediaPool_.RenameEnded(node, ToCp1252(typed)));
}

void MediaPoolView::NameRoots() { NameMediaRoots(mediaPool_.tree()); }

void MediaPoolView::FillContextMenu(QMenu& menu, TreeNode* node) {
  const MediaPoolMenu items = MediaPool::MenuFor(node);
  AddMenuAction(menu, items.rename, "Rename", 97, [this] { StartRename(SelectedNode()); });
  AddMenuAction(menu, items.newSubfolder, "NewSubfolder", 98, [this] { FolderPressed(); });
  AddMenuAction(menu, items.remove, "Delete", 99, [this] { DeletePressed(); });
}

}  // namespace quendrel
