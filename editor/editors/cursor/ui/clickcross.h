#pragma once
// The click point cross `Image3` of the cursor editor: a 21 x 21 marker over the zoomed frame
// view whose middle shows the pixel that counts as the pointer's position. It draws itself and
// reports the left button's press and the movements while that button is held, in its own
// pixels; the window decides where it goes.
#include <QPoint>
#include <QWidget>
#include <functional>

namespace quendrel {

class ClickCross : public QWidget {
  Q_OBJECT
public:
  static constexpr int Size = 21;
  explicit ClickCross(QWidget* parent = nullptr);

  std::function<void(QPoint at)> pressed;
  std::function<void(QPoint at)> dragged;

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
};

}  // namespace quendrel
