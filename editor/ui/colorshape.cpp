/*
 * Converts between packed colour integers and QColor, and draws a framed swatch that keeps the
 * packed value; SetColor emits nothing, only a mouse press does.
 */
#include "editor/ui/colorshape.h"

#include <QMouseEvent>
#include <QPainter>

namespace quendrel {

QColor ColorFromWindows(int32_t value) {
  // 0xFF8040 gives red 0x40, green 0x80 and blue 0xFF.
  return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

int32_t WindowsFromColor(const QColor& color) {
  return color.red() | (color.green() << 8) | (color.blue() << 16);
}

ColorShape::ColorShape(const QString& name, QWidget* parent) : QFrame(parent) {
  setObjectName(name);
  setFrameShape(QFrame::Box);
  setFixedSize(41, 21);
}

void ColorShape::SetColor(int32_t windowsColor) {
  color_ = windowsColor;
  update();
}

void ColorShape::mousePressEvent(QMouseEvent* event) {
  event->accept();
  emit pressed();
}

void ColorShape::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(contentsRect(), ColorFromWindows(color_));
  // QFrame::paintEvent paints on this widget too, so this painter must be finished first.
  painter.end();
  QFrame::paintEvent(event);
}

}  // namespace quendrel
