/*
 * Turns mouse, key, button and drag events into calls on the pool and keeps the view in step with
 * the tree. The view's current index and the tree's selection mirror each other: a change on one
 * side is passed to the other, and followingTree_ stops it from coming back. The pool decides on
 * drops and carries them out by changing the tree, and the view learns of the result through the
 * model's signals. Renames start in StartRename, are announced to the pool by edit, and end in the
 * model's renamed callback, which calls RenamedText.
 */
#include "editor/pools/ui/poolpanel.h"

#include <QApplication>
#include <QDrag>
#include <QDragMoveEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "editor/pools/pooldrag.h"
#include "editor/pools/pooltree.h"
#include "editor/texts/uitexts.h"

namespace quendrel {

PoolTreeView::PoolTreeView(PoolPanel& panel) : QTreeView(&panel), panel_(panel) {
  setHeaderHidden(true);
  setEditTriggers(QAbstractItemView::NoEditTriggers);  // texts change only through the rename commands
  setSelectionMode(QAbstractItemView::SingleSelection);
  setDragEnabled(true);
  setAcceptDrops(true);
  setDragDropMode(QAbstractItemView::DragDrop);
  setDropIndicatorShown(false);
  setAutoScroll(true);
  setAutoScrollMargin(9);
  // Without tracking, moves arrive only while a button is held, and the panel's event filter would
  // miss plain hovering.
  viewport()->setMouseTracking(true);
}

void PoolTreeView::mousePressEvent(QMouseEvent* event) {
  const QModelIndex index = indexAt(event->position().toPoint());
  TreeNode* node = PoolItemModel::NodeOf(index);
  // A right press never reaches the base class, so it starts no drag and emits no click. Over
  // empty space it does nothing.
  if (event->button() == Qt::RightButton) {
    if (!node) return;
    // Selecting comes before the menu because menu handlers may act on the selected node rather
    // than on the one passed in.
    setCurrentIndex(index);
    panel_.ShowContextMenu(node, event->globalPosition().toPoint());
    return;
  }
  // The pool hears of the node at the press, before the base class changes the selection and
  // before it is known whether a drag will follow.
  if (event->button() == Qt::LeftButton && node && node->Parent()) panel_.pool_.DragStarted(node);
  QTreeView::mousePressEvent(event);
}

void PoolTreeView::keyPressEvent(QKeyEvent* event) {
  if (!Renaming()) {
    if (event->key() == Qt::Key_Insert) {
      panel_.InsertPressed();
      return;
    }
    if (event->key() == Qt::Key_Delete) {
      panel_.DeletePressed();
      return;
    }
  }
  QTreeView::keyPressEvent(event);
}

void PoolTreeView::keyReleaseEvent(QKeyEvent* event) {
  QTreeView::keyReleaseEvent(event);
  // Auto-repeat releases are skipped, so holding an arrow key down over ten rows reports one
  // release, when the key is really let go.
  if (!Renaming() && !event->isAutoRepeat()) panel_.KeyReleased();
}

// The one-argument edit used by StartRename ends up here too. The pool is told only when editing
// goes from off to on, so a repeated request during a rename does not announce it twice.
bool PoolTreeView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  const bool wasEditing = state() == EditingState;
  const bool started = QTreeView::edit(index, trigger, event);
  if (started && !wasEditing) {
    if (TreeNode* node = PoolItemModel::NodeOf(index)) panel_.pool_.RenameStarted(node);
  }
  return started;
}

void PoolTreeView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTreeView::currentChanged(current, previous);
  // Set while the panel is applying the tree's own selection; selecting again from here would send
  // the change round in a circle.
  if (followingTree_) return;
  followingTree_ = true;
  panel_.model_->tree().Select(PoolItemModel::NodeOf(current));
  followingTree_ = false;
}

// Replaces the base version, which removes the dragged rows itself after a move. Here dropEvent
// has the pool move the node, so the result of exec is not used. Copy is offered as well, for
// targets that take only a copy.
void PoolTreeView::startDrag(Qt::DropActions) {
  dragged_ = PoolItemModel::NodeOf(currentIndex());
  if (!dragged_ || !dragged_->Parent()) return;
  auto* drag = new QDrag(this);
  drag->setMimeData(panel_.DragData(dragged_));
  drag->setPixmap(PoolNodeIcon(dragged_->image).pixmap(16, 16));
  drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
}

TreeNode* PoolTreeView::DropTargetAt(const QPoint& pos) const {
  const QModelIndex index = indexAt(pos);
  // Only the node's label or icon counts as the target.
  if (!index.isValid() || !visualRect(index).contains(pos)) return nullptr;
  return PoolItemModel::NodeOf(index);
}

void PoolTreeView::dragEnterEvent(QDragEnterEvent* event) {
  if (event->source() == this)
    event->acceptProposedAction();
  else
    event->ignore();
}

void PoolTreeView::dragMoveEvent(QDragMoveEvent* event) {
  if (event->source() != this) {
    event->ignore();
    return;
  }
  // The base class also sets its own verdict from the item flags, so it must run first; the pool's
  // answer below then overrides it.
  QTreeView::dragMoveEvent(event);  // scrolls near the edges
  TreeNode* target = DropTargetAt(event->position().toPoint());
  if (panel_.pool_.CanDrop(dragged_, target)) {
    event->setDropAction(Qt::MoveAction);
    event->accept();
  } else {
    event->ignore();
  }
}

void PoolTreeView::dropEvent(QDropEvent* event) {
  // The target is worked out afresh at the release point and tested again, and a drag from any
  // other source has none. The base class is not called, as it would try to drop the data into the
  // model.
  TreeNode* target = event->source() == this ? DropTargetAt(event->position().toPoint()) : nullptr;
  if (!target || !panel_.pool_.CanDrop(dragged_, target)) {
    event->ignore();
    return;
  }
  panel_.pool_.Drop(dragged_, target);
  event->setDropAction(Qt::MoveAction);
  event->accept();
}

PoolPanel::PoolPanel(TreeModel& tree, TreePool& pool, PoolHost& host, int hintText, QWidget* parent)
    : PoolView(parent), pool_(pool), host_(host), hintText_(hintText) {
  // The model must exist before the view, whose currentChanged reaches the tree through it.
  model_ = new PoolItemModel(tree, this);
  model_->renamed = [this](TreeNode* node, const QString& typed) { RenamedText(node, typed); };
  view_ = new PoolTreeView(*this);
  view_->setModel(model_);
  view_->viewport()->installEventFilter(this);
  connect(model_, &PoolItemModel::selectedNodeChanged, this, [this](const QModelIndex& index) {
    // When the change began in the view, its current index already matches and nothing more is
    // done.
    if (view_->currentIndex() == index) return;
    view_->followingTree_ = true;
    view_->setCurrentIndex(index);
    view_->followingTree_ = false;
  });
  connect(view_, &QTreeView::clicked, this, [this] { Clicked(); });
  connect(view_, &QTreeView::doubleClicked, this, [this] { DoubleClicked(); });

  auto button = [this](int hint) {
    auto* b = new QToolButton(this);
    b->setToolTip(UiText(hint));
    b->setAutoRaise(true);
    b->setFixedHeight(21);
    return b;
  };
  plus_ = button(83);
  plus_->setText("+");
  minus_ = button(84);
  minus_->setText("-");
  folder_ = button(85);
  folder_->setIcon(style()->standardIcon(QStyle::SP_FileDialogNewFolder));
  showAll_ = button(86);
  showAll_->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
  hideAll_ = button(87);
  hideAll_->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
  connect(plus_, &QToolButton::clicked, this, [this] { InsertPressed(); });
  connect(minus_, &QToolButton::clicked, this, [this] { DeletePressed(); });
  connect(folder_, &QToolButton::clicked, this, [this] { FolderPressed(); });
  connect(showAll_, &QToolButton::clicked, view_, &QTreeView::expandAll);
  connect(hideAll_, &QToolButton::clicked, view_, &QTreeView::collapseAll);

  auto* bar = new QHBoxLayout;
  bar->setContentsMargins(0, 0, 0, 0);
  bar->setSpacing(1);
  for (QToolButton* b : {plus_, minus_, folder_, showAll_, hideAll_}) bar->addWidget(b);
  bar->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(1);
  layout->addWidget(view_, 1);
  layout->addLayout(bar);

  // The tree may already have a selection before this panel exists, and no signal will come for
  // it.
  if (tree.Selected()) view_->setCurrentIndex(model_->IndexOf(tree.Selected()));
}

QMimeData* PoolPanel::DragData(const TreeNode* node) const {
  // The node travels with the drag (its tree, category, kind and text), so the editor windows
  // that take drops from the trees know what was dragged and from where.
  auto* mime = new QMimeData;
  mime->setText(FromCp1252(node->text));
  const PoolDrag what{Source(), NodeCategoryIndex(model_->tree(), node), node->image, node->text};
  const std::string bytes = EncodePoolDrag(what);
  // The explicit length keeps any zero bytes in the encoding, and QByteArray takes its own copy,
  // so the local string may go.
  mime->setData(kPoolDragMimeType, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
  return mime;
}

void PoolPanel::SelectTopNode() {
  TreeModel& tree = model_->tree();
  if (tree.RootCount() > 0) tree.Select(tree.Root(0));
}

// The top node is selected last, when the roots are in place; SelectTopNode does nothing on a tree
// without roots.
void PoolPanel::RebuildRoots() {
  NameRoots();
  pool_.TreeLoaded();
  SelectTopNode();
}

void PoolPanel::Reveal(TreeNode* node) {
  if (!node) return;
  for (TreeNode* p = node->Parent(); p; p = p->Parent()) view_->expand(model_->IndexOf(p));
  view_->scrollTo(model_->IndexOf(node));
}

void PoolPanel::StartRename(TreeNode* node) {
  if (!node) return;
  Reveal(node);
  const QModelIndex index = model_->IndexOf(node);
  view_->setCurrentIndex(index);
  view_->setFocus();
  view_->edit(index);
}

void PoolPanel::DeletePressed() {
  DeleteSelected();
  view_->setFocus();
}

// Focus is set before the rename starts: taking it afterwards would pull it away from the in-place
// editor and close it.
void PoolPanel::FolderPressed() {
  view_->setFocus();
  if (TreeNode* folder = NewFolder()) StartRename(folder);
}

void PoolPanel::AddMenuAction(QMenu& menu, bool shown, const char* name, int text, std::function<void()> run) {
  if (!shown) return;
  QAction* action = menu.addAction(UiText(text));
  action->setObjectName(name);
  connect(action, &QAction::triggered, this, std::move(run));
}

void PoolPanel::ShowContextMenu(TreeNode* node, const QPoint& globalPos) {
  // The old menu is deleted later, not at once, because one of its handlers may still be running.
  // popup returns immediately, so the new menu has to be kept in a member.
  if (menu_) menu_->deleteLater();
  menu_ = new QMenu(this);
  FillContextMenu(*menu_, node);
  menu_->popup(globalPos);
}

// The filter watches the viewport because that is where the tree's mouse events arrive. It only
// sets the hint and passes the event on.
bool PoolPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view_->viewport() && (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter))
    host_.SetStatusHint(GetLangText(hintText_));
  return PoolView::eventFilter(watched, event);
}

}  // namespace quendrel
