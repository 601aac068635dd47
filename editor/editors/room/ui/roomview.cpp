#include "editor/editors/room/ui/roomview.h"

#include <QPainter>

namespace quendrel {

RoomView::RoomView(int width, int height, int scale, QWidget* parent)
    : QWidget(parent), buffer_(width, height, QImage::Format_RGB32), scale_(scale) {
  setObjectName("powerdevice");
  setFixedSize(width * scale, height * scale);
  setAttribute(Qt::WA_OpaquePaintEvent);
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
  painter.end();
  if (painted) painted();
}

}  // namespace quendrel
