#pragma once
// A colour shape of the settings dialog: a small framed rectangle filled with a colour, which
// reports a mouse press. Colours are Windows colour values (red in the low byte, blue in the
// high byte), as the project stores them.
#include <QColor>
#include <QFrame>
#include <cstdint>

namespace quendrel {

QColor ColorFromWindows(int32_t value);
int32_t WindowsFromColor(const QColor& color);

class ColorShape : public QFrame {
  Q_OBJECT
public:
  explicit ColorShape(const QString& name, QWidget* parent = nullptr);
  void SetColor(int32_t windowsColor);
  int32_t Color() const { return color_; }

signals:
  void pressed();

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

private:
  int32_t color_ = 0;
};

}  // namespace quendrel
