#pragma once
// A tree of the main window's left panel (the game pool above, the media pool below), each with
// its button bar: what the project reset and the settings dialog ask of either tree.
#include <QWidget>

namespace quendrel {

class PoolView : public QWidget {
  Q_OBJECT
public:
  using QWidget::QWidget;
  // The project reset: the tree holds only its category roots.
  virtual void RebuildRoots() {}
  // The top node becomes the selected one.
  virtual void SelectTopNode() {}
  // Nodes in the tree, category roots included.
  virtual int NodeCount() const = 0;
};

}  // namespace quendrel
