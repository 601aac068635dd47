#pragma once
// What the game pool's and the media pool's widgets share: the tree view over the pool's
// TreeModel and the bar of five buttons under it ("+", "-", new folder, "Show all", "Hide
// all"), the routing of the tree's mouse and key events to the pool, in-place renames, drags
// within the tree, the context menu at the pointer and the status hint while the pointer is
// over the tree.
//
// The tree view shows the TreeModel that the project's files read and write (PoolTrees), so
// whatever the pool changes is what a save writes, and a tree that the file commands reset or
// replace (New, Open) is shown at once. The panel is the main window's PoolView.
#include <QTreeView>
#include <QWidget>
#include <functional>

#include "editor/ui/poolview.h"
#include "editor/ui/uitext.h"
#include "editor/pools/pooldrag.h"
#include "editor/pools/poolhost.h"
#include "editor/pools/treepool.h"
#include "editor/pools/ui/poolitemmodel.h"

class QMenu;
class QMimeData;
class QToolButton;

namespace quendrel {

class PoolPanel;

// The tree itself; its events go to its panel.
class PoolTreeView : public QTreeView {
  Q_OBJECT
public:
  explicit PoolTreeView(PoolPanel& panel);
  using QTreeView::edit;
  // An in-place rename is in progress.
  bool Renaming() const { return state() == EditingState; }
  // The node dragged last (the selection when the drag began).
  TreeNode* DraggedNode() const { return dragged_; }

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void startDrag(Qt::DropActions supportedActions) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

private:
  friend class PoolPanel;
  TreeNode* DropTargetAt(const QPoint& pos) const;
  PoolPanel& panel_;
  TreeNode* dragged_ = nullptr;
  bool followingTree_ = false;
};

class PoolPanel : public PoolView {
  Q_OBJECT
public:
  PoolPanel(TreeModel& tree, TreePool& pool, PoolHost& host, int hintText, QWidget* parent);

  PoolTreeView* tree() const { return view_; }
  PoolItemModel* itemModel() const { return model_; }
  TreeNode* SelectedNode() const { return model_->tree().Selected(); }

  // The buttons under the tree.
  QToolButton* plusButton() const { return plus_; }
  QToolButton* minusButton() const { return minus_; }
  QToolButton* folderButton() const { return folder_; }
  QToolButton* showAllButton() const { return showAll_; }
  QToolButton* hideAllButton() const { return hideAll_; }
  // The context menu shown last (it lives until the next one opens).
  QMenu* contextMenu() const { return menu_; }

  // Nodes in the tree, the roots included.
  int NodeCount() const override { return model_->tree().Count(); }
  // The top node becomes the selection.
  void SelectTopNode() override;
  // After the project was reset or replaced: the roots get their UI texts (missing ones are
  // added), every level below them is sorted and the top node is selected. The tree's content
  // is never cleared here: the file commands reset the tree themselves (New) or replace it with
  // the one read from the project (Open), and the view has followed already.
  void RebuildRoots() override;

  // Starts the in-place rename of `node` (it is shown first).
  void StartRename(TreeNode* node);
  // Shows a node: its ancestors are expanded and it is scrolled into view.
  void Reveal(TreeNode* node);

  // The tree its drags come from.
  virtual PoolSource Source() const = 0;
  // What a drag of `node` carries: its text, and the node under kPoolDragMimeType (pooldrag.h).
  QMimeData* DragData(const TreeNode* node) const;

  // The pool's handlers, as the tree and the buttons call them.
  virtual void Clicked() = 0;
  virtual void KeyReleased() = 0;
  virtual void DoubleClicked() = 0;
  virtual void InsertPressed() = 0;  // "+" and Ins
  virtual void DeletePressed();      // "-" and Del
  virtual void FolderPressed();      // the folder button and "New Subfolder"
  // Fills the context menu for a node below the pointer.
  virtual void FillContextMenu(QMenu& menu, TreeNode* node) = 0;

protected:
  friend class PoolTreeView;
  virtual bool DeleteSelected() = 0;
  virtual TreeNode* NewFolder() = 0;
  virtual QString RenamedText(TreeNode* node, const QString& typed) = 0;
  virtual void NameRoots() = 0;
  void ShowContextMenu(TreeNode* node, const QPoint& globalPos);
  // Adds the context-menu entry `name` with UI text `text` running `run`, when `shown`.
  void AddMenuAction(QMenu& menu, bool shown, const char* name, int text, std::function<void()> run);
  bool eventFilter(QObject* watched, QEvent* event) override;

  TreePool& pool_;
  PoolHost& host_;

private:
  PoolItemModel* model_;
  PoolTreeView* view_;
  QToolButton* plus_;
  QToolButton* minus_;
  QToolButton* folder_;
  QToolButton* showAll_;
  QToolButton* hideAll_;
  QMenu* menu_ = nullptr;
  int hintText_;
};

}  // namespace quendrel
