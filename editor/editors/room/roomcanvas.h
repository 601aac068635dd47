#pragma once
// The drawing operations of the room view over a QPainter, each with one of the view's three
// blend modes: opaque, alpha blend (source x alpha + destination x (1 - alpha)) and additive
// (source x alpha + destination). Lines, rectangles and pictures are drawn without
// antialiasing, so that they cover exactly the pixels their coordinates name; only circles are
// antialiased.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QPolygonF>
#include <QRect>
#include <QString>
#include <string_view>

namespace quendrel {

enum class Blend { Opaque, Alpha, Additive };

class RoomCanvas {
public:
  // `labelScale`: the size of the labels (1.0, or 0.75 in 320-wide games).
  RoomCanvas(QPainter& painter, double labelScale);

  QPainter& painter() { return painter_; }

  // A picture at its own size with its top-left corner at (x, y).
  void Image(const QImage& image, int x, int y, Blend blend);
  // The part `source` of a picture stretched into `target`.
  void ImagePart(const QImage& image, const QRectF& source, const QRectF& target, Blend blend);
  // A line whose colour runs from `fromColour` at its first end to `toColour` at its second.
  void Line(QPointF from, QPointF to, const QColor& fromColour, const QColor& toColour, Blend blend);
  void Line(QPointF from, QPointF to, const QColor& colour, Blend blend) { Line(from, to, colour, colour, blend); }
  void FillRect(int left, int top, int width, int height, const QColor& colour, Blend blend);
  // The outline along the rectangle's first and last pixel columns and rows.
  void Outline(int left, int top, int width, int height, const QColor& colour, Blend blend);
  void FillQuad(const QPolygonF& corners, const QColor& colour, Blend blend);
  void QuadOutline(const QPolygonF& corners, const QColor& colour, Blend blend);
  // An antialiased circle outline.
  void Circle(QPointF centre, double radius, const QColor& colour, Blend blend);
  // A circle outline of round(radius x 2 pi / 4) straight segments; nothing for 2 or fewer.
  void PolygonCircle(QPointF centre, double radius, const QColor& colour, Blend blend);
  // A label starting at (x, y) and running right, each glyph shaded from `top` at its top to
  // `bottom` at its bottom, alpha blended.
  void Text(const QString& text, int x, int y, const QColor& top, const QColor& bottom);
  // A label of the view (CP-1252 text): from `colour` at alpha 221 at the top of its glyphs to
  // light grey (204, 204, 204) at alpha 221 at the bottom.
  void Label(std::string_view text, int x, int y, const QColor& colour = QColor(255, 255, 255));

private:
  void Use(Blend blend);

  QPainter& painter_;
  QFont font_;
  int ascent_ = 0;
  int textHeight_ = 0;
  int mode_ = -1;
};

}  // namespace quendrel
