#pragma once
// The two marks on the character editor's preview: the footpoint cross `Image3` (21 x 21, its
// middle on the footpoint) and the alignment mark `Image4` (19 x 19), both transparent but for
// their lines. Mouse presses and moves go to the window through the callbacks, with points in
// the mark's own pixels; the mark decides nothing.
#include <QWidget>
#include <functional>

namespace quendrel {

class PreviewMarker : public QWidget {
  Q_OBJECT
public:
  enum class Kind { Footpoint, Alignment };
  PreviewMarker(Kind kind, QWidget* parent = nullptr);

  std::function<void(QMouseEvent* event)> pressed;
  std::function<void(QMouseEvent* event)> moved;

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

private:
  Kind kind_;
};

// The text colour swatch `Shape3`: a small rectangle filled with the colour; a press goes to
// `pressed`.
class ColourSwatch : public QWidget {
  Q_OBJECT
public:
  explicit ColourSwatch(QWidget* parent = nullptr);
  void SetColour(const QColor& colour);
  const QColor& colour() const { return colour_; }

  std::function<void()> pressed;

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

private:
  QColor colour_;
};

}  // namespace quendrel
