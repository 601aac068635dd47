#pragma once
// The game pool's widget (`gamepool`): the upper tree of the main window's left panel with its
// button bar and context menu, over the project's game tree (PoolTrees::game). The main window
// places it and connects its insert actions (insertroom, insertobject, insertchar, insertitem,
// insertcutscene) to Insert.
#include "editor/model/project.h"
#include "editor/pools/gamepool.h"
#include "editor/pools/ui/poolpanel.h"
#include "editor/tree/pooltrees.h"

namespace quendrel {

class GamePoolView : public PoolPanel {
  Q_OBJECT
public:
  GamePoolView(Project& project, PoolTrees& trees, PoolHost& host, QWidget* parent = nullptr);

  GamePool& pool() { return gamePool_; }

  // A new entity of the category (GameCategory), then its in-place rename.
  void Insert(int category);

  PoolSource Source() const override { return PoolSource::Game; }
  void Clicked() override { gamePool_.Click(); }
  void KeyReleased() override { gamePool_.KeyUp(); }
  void DoubleClicked() override;
  void InsertPressed() override;
  void FillContextMenu(QMenu& menu, TreeNode* node) override;

protected:
  bool DeleteSelected() override { return gamePool_.Delete(); }
  TreeNode* NewFolder() override { return gamePool_.NewFolder(); }
  QString RenamedText(TreeNode* node, const QString& typed) override;
  void NameRoots() override;

private:
  void Placed(TreeNode* node);
  GamePool gamePool_;
};

}  // namespace quendrel
