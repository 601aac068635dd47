#pragma once
// The media pool's widget (`mediapool`): the lower tree of the main window's left panel with
// its button bar and context menu, over the project's media tree (PoolTrees::media). The main
// window places it and connects its insert actions (insertpic, insertmusic, insertsound,
// insertmovie) to Insert.
#include "editor/model/project.h"
#include "editor/pools/mediapool.h"
#include "editor/pools/ui/poolpanel.h"
#include "editor/tree/pooltrees.h"

namespace quendrel {

class MediaPoolView : public PoolPanel {
  Q_OBJECT
public:
  MediaPoolView(Project& project, PoolTrees& trees, PoolHost& host, QWidget* parent = nullptr);

  MediaPool& pool() { return mediaPool_; }

  // Adding files of a kind (MediaKind) through the host's file dialog.
  void Insert(int kind);

  PoolSource Source() const override { return PoolSource::Media; }
  void Clicked() override { mediaPool_.Click(); }
  void KeyReleased() override { mediaPool_.KeyUp(); }
  void DoubleClicked() override;
  void InsertPressed() override;
  void FillContextMenu(QMenu& menu, TreeNode* node) override;

protected:
  bool DeleteSelected() override { return mediaPool_.Delete(); }
  TreeNode* NewFolder() override { return mediaPool_.NewFolder(); }
  QString RenamedText(TreeNode* node, const QString& typed) override;
  void NameRoots() override;

private:
  void Added(TreeNode* folder);
  MediaPool mediaPool_;
};

}  // namespace quendrel
