#pragma once
// The room editor's view: a widget that shows a picture of GameWidth x GameHeight pixels,
// drawn by `draw` into a back buffer on each paint and shown at `scale` times its size (2 for
// 320-wide games, pixels doubled). Its mouse, key and drag-and-drop events go to the window
// through the callbacks; the view itself decides nothing. After a click it holds the keyboard
// focus, so the keys of the room editor reach it.
#include <QImage>
#include <QWidget>
#include <functional>

class QMimeData;

namespace quendrel {

class RoomView : public QWidget {
  Q_OBJECT
public:
  RoomView(int width, int height, int scale, QWidget* parent = nullptr);

  std::function<bool()> busy;                 // while true the view stays black
  std::function<void(QPainter&)> draw;        // one frame into the back buffer
  std::function<void()> painted;              // after each paint

  std::function<void(QMouseEvent*)> mousePressed;
  std::function<void(QMouseEvent*)> mouseMoved;   // also without a button held
  std::function<void(QMouseEvent*)> mouseReleased;
  // The second press of a double click: `mousePressed` first, then this.
  std::function<void(QMouseEvent*)> mouseDoubleClicked;
  std::function<void(QKeyEvent*)> keyPressed;
  // Whether a drag carrying `data` may be dropped here.
  std::function<bool(const QMimeData* data)> dragAccepted;
  // A drop of `data` at the view point `at` (widget pixels).
  std::function<void(const QMimeData* data, QPoint at)> dropped;

  // The last frame drawn.
  const QImage& backBuffer() const { return buffer_; }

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
  QImage buffer_;
  int scale_;
};

}  // namespace quendrel
