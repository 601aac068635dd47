/*
 * Draws the marks of the character preview and the colour swatch, and hands their mouse events on
 * to callbacks. The kind given to the constructor fixes a mark's size as well as its drawing, so
 * the two must be changed together. A callback that is not set is skipped.
 */
#include "editor/editors/character/ui/previewmarker.h"

#include <QMouseEvent>
#include <QPainter>

namespace quendrel {

PreviewMarker::PreviewMarker(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind) {
  const int side = kind == Kind::Footpoint ? 21 : 19;
  setFixedSize(side, side);
  setAttribute(Qt::WA_TranslucentBackground);
}

void PreviewMarker::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (kind_ == Kind::Footpoint) {
    // A cross whose lines meet on the footpoint, pixel (10, 10).
    p.setPen(QPen(QColor(255, 0, 0), 1));
    p.drawLine(10, 0, 10, 20);
    p.drawLine(0, 10, 20, 10);
    p.setPen(QPen(QColor(255, 255, 0), 1));
    p.drawPoint(10, 10);
  } else {
    // With 19 pixels a side the middle is pixel 9: both lines cross there, and the ring from 1 to
    // 17 lies evenly around it.
    p.setPen(QPen(QColor(0, 255, 255), 1));
    p.drawEllipse(1, 1, 16, 16);
    p.drawLine(9, 0, 9, 18);
    p.drawLine(0, 9, 18, 9);
  }
}

void PreviewMarker::mousePressEvent(QMouseEvent* event) {
  if (pressed) pressed(event);
}

void PreviewMarker::mouseMoveEvent(QMouseEvent* event) {
  if (moved) moved(event);
}

ColourSwatch::ColourSwatch(QWidget* parent) : QWidget(parent) { setFixedSize(25, 13); }

void ColourSwatch::SetColour(const QColor& colour) {
  colour_ = colour;
  update();
}

void ColourSwatch::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), colour_);
  p.setPen(Qt::black);
  // drawRect reaches one pixel past the width and height it is given, so 25 x 13 is cut to 24 x 12
  // to keep the right and bottom edges inside the widget.
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ColourSwatch::mousePressEvent(QMouseEvent*) {
  if (pressed) pressed();
}

}  // namespace quendrel
