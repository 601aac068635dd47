/*
 * Paints the click point cross and reports presses and drags of the left button to callbacks,
 * without moving itself.
 */
#include "editor/editors/cursor/ui/clickcross.h"

#include <QMouseEvent>
#include <QPainter>

namespace quendrel {

ClickCross::ClickCross(QWidget* parent) : QWidget(parent) {
  setFixedSize(Size, Size);
  setAttribute(Qt::WA_TranslucentBackground);
  setCursor(Qt::SizeAllCursor);
}

void ClickCross::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int mid = Size / 2;
  // A white cross outlined in black, open in the middle so the pixel under it stays visible.
  for (const auto& [colour, width] : {std::pair{QColor(Qt::black), 3}, std::pair{QColor(Qt::white), 1}}) {
    p.setPen(QPen(colour, width));
    // With the middle at 10, the arms run from 0 to 7 and from 13 to 20. Black is drawn first, so
    // the thinner white line lies on top and leaves a black edge.
    p.drawLine(mid, 0, mid, mid - 3);
    p.drawLine(mid, mid + 3, mid, Size - 1);
    p.drawLine(0, mid, mid - 3, mid);
    p.drawLine(mid + 3, mid, Size - 1, mid);
  }
}

void ClickCross::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && pressed) pressed(event->position().toPoint());
}

void ClickCross::mouseMoveEvent(QMouseEvent* event) {
  // A move event has no button of its own, so the held buttons are tested instead.
  if ((event->buttons() & Qt::LeftButton) && dragged) dragged(event->position().toPoint());
}

}  // namespace quendrel
