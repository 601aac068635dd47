#pragma once
// The Qt item model over a pool's TreeModel: one column, each index pointing at its TreeNode.
// It observes the tree, so every change made through TreeModel (by the pools, the project
// reset or the reader replacing the tree) reaches the view as fine-grained row signals, and
// the tree's selection reaches the view as selectedNodeChanged. Texts are shown from CP-1252.
// A tree has one observer, so one such model (one view) per tree.
#include <QAbstractItemModel>
#include <QIcon>
#include <functional>
#include <utility>
#include <vector>

#include "editor/tree/treemodel.h"

namespace quendrel {

class PoolItemModel : public QAbstractItemModel, private TreeObserver {
  Q_OBJECT
public:
  explicit PoolItemModel(TreeModel& tree, QObject* parent = nullptr);
  ~PoolItemModel() override;

  TreeModel& tree() const { return tree_; }
  QModelIndex IndexOf(const TreeNode* node) const;
  static TreeNode* NodeOf(const QModelIndex& index);

  // Which nodes may be renamed in place.
  std::function<bool(const TreeNode*)> editable;
  // An in-place rename ended with this text (the pool decides what the node shows).
  std::function<void(TreeNode*, const QString&)> renamed;

  QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }

signals:
  void selectedNodeChanged(const QModelIndex& index);

private:
  void BeginReset() override;
  void EndReset() override;
  void BeginInsert(const TreeNode* parent, int row) override;
  void EndInsert() override;
  void BeginRemove(const TreeNode* node) override;
  void EndRemove() override;
  void BeginMove(const TreeNode* node, const TreeNode* newParent, int row) override;
  void EndMove() override;
  void BeginSort(const TreeNode* parent) override;
  void EndSort() override;
  void TextChanged(const TreeNode* node) override;
  void SelectionChanged(const TreeNode* node) override;

  TreeModel& tree_;
  std::vector<std::pair<QModelIndex, TreeNode*>> sorting_;  // persistent indexes of a sorted level
  QList<QPersistentModelIndex> sortedParents_;
};

// The picture of a node kind (TreeKind).
QIcon PoolNodeIcon(int image);

}  // namespace quendrel
