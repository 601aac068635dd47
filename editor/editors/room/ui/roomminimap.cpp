/*
 * Stacks three frames into the mini-map: a fixed grey ground, the room's extent above it and the
 * draggable view frame on top. The owner passes in finished rectangles and gets raw mouse
 * positions back through the frame's callbacks, so no scaling or scrolling is worked out here.
 */
#include "editor/editors/room/ui/roomminimap.h"

#include <QMouseEvent>

#include "editor/ui/uitext.h"

namespace quendrel {
namespace {

QFrame* MakeShape(QWidget* parent, const char* name, const char* style) {
  auto* shape = new QFrame(parent);
  shape->setObjectName(name);
  shape->setStyleSheet(style);
  // Presses on a plain shape fall through to the parent.
  shape->setAttribute(Qt::WA_TransparentForMouseEvents);
  return shape;
}

}  // namespace

void MiniMapFrame::mousePressEvent(QMouseEvent* event) {
  if (pressed) pressed(event->position().toPoint());
}

void MiniMapFrame::mouseMoveEvent(QMouseEvent* event) {
  if (moved) moved(event->position().toPoint(), (event->buttons() & Qt::LeftButton) != 0);
}

RoomMiniMap::RoomMiniMap(QWidget* parent) : QFrame(parent) {
  setObjectName("Panel2");
  setFixedSize(122, 62);
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setToolTip(UiText(240));
  shape1_ = MakeShape(this, "Shape1", "background: rgb(128, 128, 128);");
  shape1_->setGeometry(1, 1, 120, 60);
  shape2_ = MakeShape(this, "Shape2", "background: rgb(192, 192, 192);");
  shape2_->setGeometry(1, 1, 40, 30);
  posshape_ = new MiniMapFrame(this);
  posshape_->setObjectName("posshape");
  posshape_->setStyleSheet("QFrame#posshape { border: 1px solid black; background: transparent; }");
  posshape_->setGeometry(1, 1, 40, 30);
  posshape_->setCursor(Qt::SizeAllCursor);
}

void RoomMiniMap::ShowRoom(const MiniMapRect& room) { shape2_->setGeometry(room.left, room.top, room.width, room.height); }

// Only the position is taken from `view`; the frame keeps its 40 x 30 size.
void RoomMiniMap::ShowView(const MiniMapRect& view) { posshape_->move(view.left, view.top); }

}  // namespace quendrel
