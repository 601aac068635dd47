/*
 * Translates between tree nodes and Qt indexes in both directions. Qt asks for rows, texts and
 * flags and is answered straight from the tree, with no copy kept here. Changes come the other
 * way: the tree calls a Begin function before it alters its nodes and the matching End function
 * afterwards, and these become Qt's row, layout or reset signals. An edit typed in the view goes
 * out through the renamed callback, and the new text returns as TextChanged.
 */
#include "editor/pools/ui/poolitemmodel.h"

#include <QApplication>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

#include "editor/ui/uitext.h"

namespace quendrel {

PoolItemModel::PoolItemModel(TreeModel& tree, QObject* parent) : QAbstractItemModel(parent), tree_(tree) {
  tree_.SetObserver(this);
}

PoolItemModel::~PoolItemModel() { tree_.SetObserver(nullptr); }

TreeNode* PoolItemModel::NodeOf(const QModelIndex& index) {
  return index.isValid() ? static_cast<TreeNode*>(index.internalPointer()) : nullptr;
}

// The row is the node's place among its siblings. parent() passes null for a root, and null also
// stands for the top level in the observer calls, so the tree must answer null with a negative
// row, which gives the invalid index.
QModelIndex PoolItemModel::IndexOf(const TreeNode* node) const {
  const int row = tree_.IndexOf(node);
  if (row < 0) return {};
  return createIndex(row, 0, const_cast<TreeNode*>(node));
}

QModelIndex PoolItemModel::index(int row, int column, const QModelIndex& parent) const {
  if (column != 0 || row < 0) return {};
  const TreeNode* p = NodeOf(parent);
  const int count = p ? p->ChildCount() : tree_.RootCount();
  if (row >= count) return {};
  return createIndex(row, 0, p ? p->Child(row) : tree_.Root(row));
}

QModelIndex PoolItemModel::parent(const QModelIndex& child) const {
  const TreeNode* node = NodeOf(child);
  return node ? IndexOf(node->Parent()) : QModelIndex();
}

int PoolItemModel::rowCount(const QModelIndex& parent) const {
  if (parent.column() > 0) return 0;
  const TreeNode* p = NodeOf(parent);
  return p ? p->ChildCount() : tree_.RootCount();
}

int PoolItemModel::columnCount(const QModelIndex&) const { return 1; }

QVariant PoolItemModel::data(const QModelIndex& index, int role) const {
  const TreeNode* node = NodeOf(index);
  if (!node) return {};
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return FromCp1252(node->text);
    case Qt::DecorationRole: return PoolNodeIcon(node->image);
    default: return {};
  }
}

// Nothing is stored here: the callback decides the final text, so true means the edit was handed
// on, not that the typed text was kept. Without a callback the edit is refused.
bool PoolItemModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  TreeNode* node = NodeOf(index);
  if (!node || role != Qt::EditRole || !renamed) return false;
  renamed(node, value.toString());
  return true;
}

// Roots have no parent and so cannot be dragged, and only folder nodes take drops. The invalid
// index, the empty area, also allows drops at this level; the view applies the pool's own test
// afterwards.
Qt::ItemFlags PoolItemModel::flags(const QModelIndex& index) const {
  const TreeNode* node = NodeOf(index);
  if (!node) return Qt::ItemIsDropEnabled;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (node->Parent()) f |= Qt::ItemIsDragEnabled;
  if (node->image == kFolderNode) f |= Qt::ItemIsDropEnabled;
  if (editable && editable(node)) f |= Qt::ItemIsEditable;
  return f;
}

void PoolItemModel::BeginReset() { beginResetModel(); }

void PoolItemModel::EndReset() {
  endResetModel();
  // A reset makes attached views drop their current index, so the tree's selection is announced
  // again once the new nodes can be indexed.
  emit selectedNodeChanged(IndexOf(tree_.Selected()));
}

void PoolItemModel::BeginInsert(const TreeNode* parent, int row) { beginInsertRows(IndexOf(parent), row, row); }
void PoolItemModel::EndInsert() { endInsertRows(); }

// Must run while the node is still linked in, since its row and parent are read from the tree.
void PoolItemModel::BeginRemove(const TreeNode* node) {
  const int row = tree_.IndexOf(node);
  beginRemoveRows(IndexOf(node->Parent()), row, row);
}
void PoolItemModel::EndRemove() { endRemoveRows(); }

void PoolItemModel::BeginMove(const TreeNode* node, const TreeNode* newParent, int row) {
  const int from = tree_.IndexOf(node);
  // Qt counts the target row as it stands before the move. Within one parent, moving row 1 to just
  // after row 3 therefore needs row 4, and a target equal to the old row or the one after it is
  // refused.
  beginMoveRows(IndexOf(node->Parent()), from, from, IndexOf(newParent), row);
}
void PoolItemModel::EndMove() { endMoveRows(); }

// Sorting changes rows but not nodes, so the persistent indexes of this level are noted with their
// nodes before the order changes. Indexes deeper down stay valid because their rows and node
// pointers do not change.
void PoolItemModel::BeginSort(const TreeNode* parent) {
  sortedParents_ = {QPersistentModelIndex(IndexOf(parent))};
  emit layoutAboutToBeChanged(sortedParents_, QAbstractItemModel::VerticalSortHint);
  sorting_.clear();
  for (const QModelIndex& index : persistentIndexList()) {
    TreeNode* node = NodeOf(index);
    if (node && node->Parent() == parent) sorting_.emplace_back(index, node);
  }
}

void PoolItemModel::EndSort() {
  // IndexOf now gives the new row, so a node that went from row 4 to row 0 keeps its selection and
  // its expanded state.
  for (const auto& [old, node] : sorting_) changePersistentIndex(old, IndexOf(node));
  sorting_.clear();
  emit layoutChanged(sortedParents_, QAbstractItemModel::VerticalSortHint);
}

void PoolItemModel::TextChanged(const TreeNode* node) {
  const QModelIndex index = IndexOf(node);
  emit dataChanged(index, index);
}

void PoolItemModel::SelectionChanged(const TreeNode* node) { emit selectedNodeChanged(IndexOf(node)); }

// Icons are built on first use and cached by kind. A kind outside the table gets a grey tile with
// a question mark.
QIcon PoolNodeIcon(int image) {
  static QHash<int, QIcon> icons;
  if (auto it = icons.find(image); it != icons.end()) return *it;
  QIcon icon;
  if (image == kFolderNode) {
    icon = QApplication::style()->standardIcon(QStyle::SP_DirIcon);
  } else {
    // A coloured tile with the kind's letter.
    struct Look {
      int image;
      char letter;
      QColor colour;
    };
    static const Look looks[] = {
        {kCharacterNode, 'C', QColor(200, 80, 60)}, {kScriptNode, 'S', QColor(70, 110, 200)},
        {kItemNode, 'I', QColor(200, 160, 40)},     {kObjectNode, 'O', QColor(60, 150, 90)},
        {kRoomNode, 'R', QColor(140, 80, 170)},     {kImageNode, 'P', QColor(40, 150, 160)},
        {kMusicNode, 'M', QColor(180, 70, 140)},    {kSoundNode, 'S', QColor(90, 120, 60)},
        {kVideoNode, 'V', QColor(90, 90, 90)},
    };
    QColor colour(128, 128, 128);
    char letter = '?';
    for (const Look& l : looks)
      if (l.image == image) colour = l.colour, letter = l.letter;
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(colour);
    painter.setPen(colour.darker());
    // The half-pixel inset centres the one-pixel outline on whole pixels, from 0.5 to 15.5 in a
    // 16-pixel tile.
    painter.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QString(QChar(letter)));
    // Painting has to end before the pixmap is handed to the icon.
    painter.end();
    icon = QIcon(pixmap);
  }
  icons.insert(image, icon);
  return icon;
}

}  // namespace quendrel
