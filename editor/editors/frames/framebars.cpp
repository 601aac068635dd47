/*
 * Paints the two cell bars straight from the model, keeping no state between calls. Both bars
 * share the cell arithmetic and the border and fill helpers, and work in paint box coordinates.
 * Each painting function saves the painter and restores it at the end, so pens, brushes and fonts
 * set on the way do not leak to the caller. Within a cell the order is border, fill, then marks or
 * text, since later drawing covers earlier.
 */
#include "editor/editors/frames/framebars.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include "editor/editors/frames/frameanimation.h"

namespace quendrel {
namespace {

// The cell's border: one pixel wide, x = left .. right - 1, y = 1 .. 19.
void Border(QPainter& p, int left, int right, const QColor& colour) {
  // For cells 10 wide, cell 2 has left 11 and right 20, so its border covers x = 11 to 19 and
  // column 20 stays white as the gap to cell 3.
  const int width = right - left, height = BarGeometry::Height - 1;
  p.fillRect(left, 1, width, 1, colour);
  p.fillRect(left, height, width, 1, colour);
  p.fillRect(left, 1, 1, height, colour);
  p.fillRect(right - 1, 1, 1, height, colour);
}

void Inside(QPainter& p, int left, int right, const QColor& colour) {
  // Fills rows 2 to 18 and leaves out the outer columns, so the border drawn before it stays
  // visible.
  p.fillRect(left + 1, 2, right - left - 2, BarGeometry::Height - 3, colour);
}

void Dot(QPainter& p, int left, int top, int right, int bottom) {
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  p.drawEllipse(QRect(left, top, right - left, bottom - top));
}

QFont LabelFont() {
  QFont font;
  font.setPixelSize(10);
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

}  // namespace

std::vector<std::string> NumberLabels(int count) {
  std::vector<std::string> labels;
  for (int n = 1; n <= count; ++n) labels.push_back(std::to_string(n));
  return labels;
}

void DrawFrameBar(QPainter& p, BarGeometry bar, const FrameAnimation* animation, int state, int current) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.fillRect(0, 0, bar.width(), BarGeometry::Height, Qt::white);
  for (int n = 1; n <= bar.cells; ++n) {
    const int left = bar.cellWidth * (n - 1) + 1, right = bar.cellWidth * n;
    if (!animation) {
      Border(p, left, right, kBarGrey);
      continue;
    }
    const AnimFrame frame = animation->Frame(state, n);
    Border(p, left, right, frame.Marked() ? QColor(Qt::black) : kBarGrey);
    // This fill has to come before the dots, or it would paint over those of the current frame.
    if (n == current) Inside(p, left, right, kBarCurrent);
    if (frame.Filled()) Dot(p, left + 2, 10, left + 7, 19);
    if (!frame.script.empty()) Dot(p, left + 3, 3, left + 6, 7);
  }
  p.restore();
}

void DrawStateBar(QPainter& p, BarGeometry bar, const std::vector<std::string>& labels, int current) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.fillRect(0, 0, bar.width(), BarGeometry::Height, Qt::white);
  const QFont font = LabelFont();
  const QFontMetrics metrics(font);
  p.setFont(font);
  for (int n = 1; n <= bar.cells; ++n) {
    const int left = bar.cellWidth * (n - 1) + 1, right = bar.cellWidth * n;
    if (labels.empty()) {
      Border(p, left, right, kBarGrey);
      continue;
    }
    Border(p, left, right, Qt::black);
    // With fewer labels than cells, the cells left over get an empty label but keep their black
    // border.
    const QString label = n <= static_cast<int>(labels.size()) ? QString::fromStdString(labels[n - 1]) : QString();
    const QRect text(left + 2, 6, metrics.horizontalAdvance(label), metrics.height());
    if (n == current)
      Inside(p, left, right, kBarCurrent);
    else
      p.fillRect(text, kBarLabelBack);
    p.setPen(Qt::black);
    // drawText takes the baseline, not the top of the text, so the ascent is added to the label's
    // top edge.
    p.drawText(text.left(), text.top() + metrics.ascent(), label);
  }
  p.restore();
}

}  // namespace quendrel
