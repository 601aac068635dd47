#pragma once
// A state bar or frame bar of the frame-animation editors: a sunken panel with the bar's paint
// box 2 pixels inside it, drawn by `draw` on every paint (so it is never blank or stale). Mouse
// positions are the panel's; the cell a press hits is BarCell of its x. The bar starts a drag
// of itself when the left button went down on a cell `canDrag` allows and the pointer moved;
// that drag carries the bar under kAnimationBarMimeType (IsDragOf tells a window its own bars'
// drags). Drops onto the bar are offered to `accepts` and given to `dropped` with the cell
// under the pointer. The bar decides nothing itself.
#include <QFrame>
#include <functional>

#include "editor/editors/frames/framebars.h"

class QMimeData;

namespace quendrel {

inline constexpr const char* kAnimationBarMimeType = "application/x-quendrel-animation-bar";

class AnimationBar : public QFrame {
  Q_OBJECT
public:
  AnimationBar(BarGeometry geometry, QWidget* parent = nullptr);

  BarGeometry geometry() const { return geometry_; }
  // The cell under panel x.
  int CellAt(int x) const;

  std::function<void(QPainter&)> draw;  // the paint box, geometry().width() x 20
  std::function<void(int cell, QMouseEvent* event)> pressed;
  std::function<void(int cell, QMouseEvent* event)> released;
  std::function<void(int cell)> doubleClicked;
  std::function<void(QKeyEvent* event)> keyPressed;
  std::function<bool(int cell)> canDrag;
  std::function<bool(const QMimeData* data, int cell)> accepts;
  std::function<void(const QMimeData* data, int cell)> dropped;

  // What a drag of this bar carries (the caller owns it).
  QMimeData* DragData() const;
  // Whether `data` is a drag of this bar.
  bool IsDragOf(const QMimeData* data) const;

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

private:
  BarGeometry geometry_;
  QPoint pressPos_;
  bool dragArmed_ = false;
};

}  // namespace quendrel
