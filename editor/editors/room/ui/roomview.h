#pragma once
// The room editor's view: a widget that shows a picture of GameWidth x GameHeight pixels,
// drawn by `draw` into a back buffer on each paint and shown at `scale` times its size (2 for
// 320-wide games, pixels doubled).
#include <QImage>
#include <QWidget>
#include <functional>

namespace quendrel {

class RoomView : public QWidget {
  Q_OBJECT
public:
  RoomView(int width, int height, int scale, QWidget* parent = nullptr);

  std::function<bool()> busy;                 // while true the view stays black
  std::function<void(QPainter&)> draw;        // one frame into the back buffer
  std::function<void()> painted;              // after each paint

  // The last frame drawn.
  const QImage& backBuffer() const { return buffer_; }

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  QImage buffer_;
  int scale_;
};

}  // namespace quendrel
