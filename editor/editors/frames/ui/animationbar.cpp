/*
 * Turns Qt's paint, mouse, key and drag events on a bar into calls of the callbacks its window
 * sets, with the pointer's x already turned into a cell number. A callback left empty is skipped.
 * A left press arms a drag, a move past Qt's drag distance starts it, and a release disarms it.
 * The drag carries the bar's own address, which is how IsDragOf tells one bar's drags from
 * another's.
 */
#include "editor/editors/frames/ui/animationbar.h"

#include <QApplication>
#include <QDrag>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

#include "editor/editors/frames/framerules.h"

namespace quendrel {
namespace {

// The paint box's place inside its panel.
constexpr int kInset = 2;

// The bar's address as decimal text. IsDragOf compares the text and doesn't turn it back into a
// pointer.
QByteArray Identity(const AnimationBar* bar) { return QByteArray::number(reinterpret_cast<quintptr>(bar)); }

}  // namespace

AnimationBar::AnimationBar(BarGeometry geometry, QWidget* parent) : QFrame(parent), geometry_(geometry) {
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Sunken);
  setLineWidth(1);
  // With an inset of 2 the panel is 4 pixels wider and higher than the paint box, which keeps the
  // 1 pixel border outside the drawing.
  setFixedSize(geometry.width() + 2 * kInset, BarGeometry::Height + 2 * kInset);
  setFocusPolicy(Qt::ClickFocus);
  setAcceptDrops(true);
}

// BarCell clamps, so a pointer on the border or dragged outside the bar still gives a valid cell.
// With cells 20 pixels wide, x = 22 gives 19 div 20 + 1 = 1 and x = 23 gives 2.
int AnimationBar::CellAt(int x) const { return BarCell(x, geometry_.cellWidth, geometry_.cells); }

QMimeData* AnimationBar::DragData() const {
  auto* data = new QMimeData;
  data->setData(kAnimationBarMimeType, Identity(this));
  return data;
}

bool AnimationBar::IsDragOf(const QMimeData* data) const {
  return data && data->hasFormat(kAnimationBarMimeType) && data->data(kAnimationBarMimeType) == Identity(this);
}

void AnimationBar::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  if (!draw) return;
  QPainter painter(this);
  // After this shift `draw` works from (0, 0), and the clip keeps it off the border.
  painter.translate(kInset, kInset);
  painter.setClipRect(0, 0, geometry_.width(), BarGeometry::Height);
  draw(painter);
}

void AnimationBar::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  const int cell = CellAt(at.x());
  // The window handles the press first, so canDrag judges the cell with the new selection already
  // in place.
  if (pressed) pressed(cell, event);
  dragArmed_ = event->button() == Qt::LeftButton && canDrag && canDrag(cell);
  pressPos_ = at;
}

void AnimationBar::mouseMoveEvent(QMouseEvent* event) {
  if (!dragArmed_ || !(event->buttons() & Qt::LeftButton)) return;
  if ((event->position().toPoint() - pressPos_).manhattanLength() < QApplication::startDragDistance()) return;
  // exec runs its own event loop until the drag ends, and the button's release goes to the drag
  // instead of mouseReleaseEvent, so the flag has to be cleared beforehand.
  dragArmed_ = false;
  auto* drag = new QDrag(this);
  drag->setMimeData(DragData());
  drag->exec(Qt::MoveAction | Qt::CopyAction);
}

void AnimationBar::mouseReleaseEvent(QMouseEvent* event) {
  dragArmed_ = false;
  if (released) released(CellAt(event->position().toPoint().x()), event);
}

void AnimationBar::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second press of a double click is a press as well.
  const int cell = CellAt(event->position().toPoint().x());
  if (pressed) pressed(cell, event);
  if (doubleClicked) doubleClicked(cell);
}

void AnimationBar::keyPressEvent(QKeyEvent* event) {
  if (keyPressed)
    keyPressed(event);
  else
    QFrame::keyPressEvent(event);
}

void AnimationBar::dragEnterEvent(QDragEnterEvent* event) { dragMoveEvent(event); }

void AnimationBar::dragMoveEvent(QDragMoveEvent* event) {
  if (accepts && accepts(event->mimeData(), CellAt(event->position().toPoint().x()))) {
    event->setDropAction(Qt::CopyAction);
    event->accept();
  } else {
    event->ignore();
  }
}

void AnimationBar::dropEvent(QDropEvent* event) {
  const int cell = CellAt(event->position().toPoint().x());
  // Asked again for the cell under the drop; a refusal leaves `dropped` uncalled.
  if (!accepts || !accepts(event->mimeData(), cell)) {
    event->ignore();
    return;
  }
  event->setDropAction(Qt::CopyAction);
  event->accept();
  if (dropped) dropped(event->mimeData(), cell);
}

}  // namespace quendrel
