/*
 * Draws the room view's images, lines, shapes and labels through a QPainter owned by the caller.
 * Each primitive names its blend, and a shared helper switches the painter's composition mode only
 * when that blend differs from the last one. Pens and brushes are set per call, so primitives can
 * be mixed in any order. Straight lines and rectangles are filled as whole pixels, while slanted
 * lines and polygons go through the pen.
 */
#include "editor/editors/room/roomcanvas.h"

#include <QFontMetrics>
#include <algorithm>
#include <QLinearGradient>
#include <cmath>
#include <numbers>

#include "common/text/cp1252.h"

namespace quendrel {
namespace {

constexpr int kLabelPixels = 12;

}  // namespace

RoomCanvas::RoomCanvas(QPainter& painter, double labelScale) : painter_(painter), font_("DejaVu Sans") {
  // Scale 1.5 gives 18 pixels. The minimum of 1 is needed because Qt rejects a pixel size of 0,
  // which a tiny scale would round to.
  font_.setPixelSize(std::max(1, static_cast<int>(std::lround(kLabelPixels * labelScale))));
  const QFontMetrics metrics(font_);
  ascent_ = metrics.ascent();
  textHeight_ = metrics.height();
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

void RoomCanvas::Use(Blend blend) {
  const int mode = static_cast<int>(blend);
  // The last mode is remembered here, so code that changes the composition mode directly on the
  // painter makes this test skip a switch that is needed.
  if (mode == mode_) return;
  mode_ = mode;
  // Source replaces the target pixels including their alpha, Plus adds to them, and SourceOver
  // mixes by alpha.
  painter_.setCompositionMode(blend == Blend::Additive ? QPainter::CompositionMode_Plus
                              : blend == Blend::Opaque ? QPainter::CompositionMode_Source
                                                       : QPainter::CompositionMode_SourceOver);
}

void RoomCanvas::Image(const QImage& image, int x, int y, Blend blend) {
  Use(blend);
  painter_.drawImage(x, y, image);
}

void RoomCanvas::ImagePart(const QImage& image, const QRectF& source, const QRectF& target, Blend blend) {
  Use(blend);
  // The source part is stretched to the target when their sizes differ, smoothed by the hint set
  // in the constructor.
  painter_.drawImage(target, image, source);
}

void RoomCanvas::Line(QPointF from, QPointF to, const QColor& fromColour, const QColor& toColour, Blend blend) {
  Use(blend);
  QBrush brush(fromColour);
  if (fromColour != toColour) {
    QLinearGradient gradient(from, to);
    gradient.setColorAt(0, fromColour);
    gradient.setColorAt(1, toColour);
    brush = QBrush(gradient);
  }
  // Floor, unlike a plain cast, also rounds down left of and above the origin: -0.5 becomes -1,
  // not 0.
  const int x0 = static_cast<int>(std::floor(from.x())), y0 = static_cast<int>(std::floor(from.y()));
  const int x1 = static_cast<int>(std::floor(to.x())), y1 = static_cast<int>(std::floor(to.y()));
  if (y0 == y1 || x0 == x1) {
    // Across or down: the pixels from the first end up to the second, the second not included.
    if (x0 == x1 && y0 == y1) return;
    // From x 10 to 13 this fills 10, 11 and 12; from 13 to 10 it starts at 11 with width 3 and
    // fills 11, 12 and 13, so the start pixel is included both ways.
    if (y0 == y1)
      painter_.fillRect(x1 > x0 ? QRect(x0, y0, x1 - x0, 1) : QRect(x1 + 1, y0, x0 - x1, 1), brush);
    else
      painter_.fillRect(y1 > y0 ? QRect(x0, y0, 1, y1 - y0) : QRect(x0, y1 + 1, 1, y0 - y1), brush);
    return;
  }
  // A pen of width 0 is cosmetic in Qt: it stays one pixel wide whatever the painter's scale.
  painter_.setPen(QPen(brush, 0));
  painter_.drawLine(from, to);
}

void RoomCanvas::FillRect(int left, int top, int width, int height, const QColor& colour, Blend blend) {
  if (width <= 0 || height <= 0) return;
  Use(blend);
  painter_.fillRect(QRect(left, top, width, height), colour);
}

void RoomCanvas::Outline(int left, int top, int width, int height, const QColor& colour, Blend blend) {
  if (width <= 0 || height <= 0) return;
  // Four strips that do not overlap, so a blended outline is even at the corners.
  FillRect(left, top, width, 1, colour, blend);
  // At height 1 the bottom strip would lie on the top one and blend twice.
  if (height > 1) FillRect(left, top + height - 1, width, 1, colour, blend);
  // For heights up to 2 this height is 0 or less and FillRect drops it. A 4 x 3 outline is 4 + 4 +
  // 1 + 1 = 10 pixels.
  FillRect(left, top + 1, 1, height - 2, colour, blend);
  if (width > 1) FillRect(left + width - 1, top + 1, 1, height - 2, colour, blend);
}

void RoomCanvas::FillQuad(const QPolygonF& corners, const QColor& colour, Blend blend) {
  Use(blend);
  // Without this, the pen left by an earlier call would draw an edge around the fill.
  painter_.setPen(Qt::NoPen);
  painter_.setBrush(colour);
  painter_.drawPolygon(corners);
  painter_.setBrush(Qt::NoBrush);
}

void RoomCanvas::QuadOutline(const QPolygonF& corners, const QColor& colour, Blend blend) {
  Use(blend);
  painter_.setPen(QPen(colour, 0));
  painter_.setBrush(Qt::NoBrush);
  painter_.drawPolygon(corners);
}

void RoomCanvas::Circle(QPointF centre, double radius, const QColor& colour, Blend blend) {
  Use(blend);
  // Smoothing is on for this shape alone; it must be switched off again, because the other
  // primitives rely on the constructor's setting.
  painter_.setRenderHint(QPainter::Antialiasing, true);
  painter_.setPen(QPen(colour, 1));
  painter_.setBrush(Qt::NoBrush);
  painter_.drawEllipse(centre, radius, radius);
  painter_.setRenderHint(QPainter::Antialiasing, false);
}

void RoomCanvas::PolygonCircle(QPointF centre, double radius, const QColor& colour, Blend blend) {
  // One segment covers about 4 pixels of the circumference: radius 20 gives 31.4, so 31 segments.
  // Radius 1 rounds to 2, too few for a polygon, and draws nothing.
  const int segments = static_cast<int>(std::nearbyint(radius * 2 * std::numbers::pi / 4));
  if (segments <= 2) return;
  QPolygonF ring;
  for (int i = 0; i < segments; ++i) {
    const double angle = 2 * std::numbers::pi * i / segments;
    ring << QPointF(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
  }
  Use(blend);
  painter_.setPen(QPen(colour, 0));
  painter_.setBrush(Qt::NoBrush);
  painter_.drawPolygon(ring);
}

void RoomCanvas::Text(const QString& text, int x, int y, const QColor& top, const QColor& bottom) {
  if (text.isEmpty()) return;
  Use(Blend::Alpha);
  // The gradient runs over the height of one text line starting at y, so the shading is the same
  // wherever the label stands.
  QLinearGradient shade(0, y, 0, y + textHeight_);
  shade.setColorAt(0, top);
  shade.setColorAt(1, bottom);
  painter_.setFont(font_);
  // Qt paints text with the pen, so the gradient has to be the pen's brush.
  painter_.setPen(QPen(QBrush(shade), 1));
  // drawText expects the baseline; adding the ascent lets callers pass the top of the text as y.
  painter_.drawText(QPointF(x, y + ascent_), text);
}

void RoomCanvas::Label(std::string_view text, int x, int y, const QColor& colour) {
  QColor top = colour;
  // This replaces any alpha the caller's colour had, so both ends of the shading are equally
  // translucent.
  top.setAlpha(221);
  // The text arrives in code page 1252 and is converted first, because fromStdString reads UTF-8.
  Text(QString::fromStdString(common::Cp1252ToUtf8(text)), x, y, top, QColor(204, 204, 204, 221));
}

}  // namespace quendrel
