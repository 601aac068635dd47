/*
 * Draws frames in game pixels into a back buffer, enlarges that buffer onto the widget and passes
 * input to callbacks set by the owner. An unset callback is skipped. Mouse and drop positions stay
 * in widget pixels, not divided by the scale.
 */
#include "editor/editors/room/ui/roomview.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace quendrel {

RoomView::RoomView(int width, int height, int scale, QWidget* parent)
    : QWidget(parent), buffer_(width, height, QImage::Format_RGB32), scale_(scale) {
  setObjectName("powerdevice");
  setFixedSize(width * scale, height * scale);
  // The enlarged buffer covers the whole widget, so Qt need not clear it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setFocusPolicy(Qt::ClickFocus);
  setAcceptDrops(true);
  buffer_.fill(Qt::black);
}

void RoomView::paintEvent(QPaintEvent*) {
  if (busy && busy()) {
    buffer_.fill(Qt::black);
  } else if (draw) {
    QPainter into(&buffer_);
    draw(into);
  }
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(QRect(0, 0, buffer_.width() * scale_, buffer_.height() * scale_), buffer_);
  // The painter is closed first, so `painted` runs outside the paint on this widget.
  painter.end();
  if (painted) painted();
}

void RoomView::mousePressEvent(QMouseEvent* event) {
  if (mousePressed) mousePressed(event);
}

void RoomView::mouseMoveEvent(QMouseEvent* event) {
  if (mouseMoved) mouseMoved(event);
}

void RoomView::mouseReleaseEvent(QMouseEvent* event) {
  if (mouseReleased) mouseReleased(event);
}

void RoomView::mouseDoubleClickEvent(QMouseEvent* event) {
  // Qt delivers the second press of a double click as this event in place of a press, so it is
  // passed on as one to keep presses and releases paired.
  if (mousePressed) mousePressed(event);
  if (mouseDoubleClicked) mouseDoubleClicked(event);
}

void RoomView::keyPressEvent(QKeyEvent* event) {
  if (keyPressed)
    keyPressed(event);
  else
    QWidget::keyPressEvent(event);
}

// A drop copies what the tree holds into the room: the tree keeps its node.
void RoomView::dragEnterEvent(QDragEnterEvent* event) { dragMoveEvent(event); }

void RoomView::dragMoveEvent(QDragMoveEvent* event) {
  if (dragAccepted && dragAccepted(event->mimeData())) {
    event->setDropAction(Qt::CopyAction);
    event->accept();
  } else {
    event->ignore();
  }
}

void RoomView::dropEvent(QDropEvent* event) {
  // The data is tested again at the drop, as the state may have changed since the last move.
  if (!dragAccepted || !dragAccepted(event->mimeData())) {
    event->ignore();
    return;
  }
  event->setDropAction(Qt::CopyAction);
  event->accept();
  if (dropped) dropped(event->mimeData(), event->position().toPoint());
}

}  // namespace quendrel
