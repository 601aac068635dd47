#pragma once
// The room editor's position mini-map `Panel2` (122 x 62): the grey ground `Shape1`, the room's
// extent `Shape2` (silver, at (1, 1)) and the view's frame `posshape` (40 x 30), which the author
// drags to scroll the room. The window places the shapes and turns the drag into scrolling.
#include <QFrame>
#include <functional>

#include "editor/editors/room/roomsize.h"

namespace quendrel {

// The view's frame: its presses and moves go to the callbacks in its own pixels.
class MiniMapFrame : public QFrame {
  Q_OBJECT
public:
  using QFrame::QFrame;
  std::function<void(QPoint at)> pressed;
  std::function<void(QPoint at, bool leftHeld)> moved;

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
};

class RoomMiniMap : public QFrame {
  Q_OBJECT
public:
  explicit RoomMiniMap(QWidget* parent);

  void ShowRoom(const MiniMapRect& room);
  void ShowView(const MiniMapRect& view);

  QFrame* roomShape() const { return shape2_; }
  MiniMapFrame* viewFrame() const { return posshape_; }

private:
  QFrame* shape1_;
  QFrame* shape2_;
  MiniMapFrame* posshape_;
};

}  // namespace quendrel
