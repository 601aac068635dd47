#pragma once
// The state bar and the frame bar of the frame-animation editors, drawn from the model: a row of
// cells 20 pixels high in a paint box that lies 2 pixels inside its panel.
//
// Frame bar: cell n spans x = w(n-1)+1 .. wn-1 and y = 1 .. 19 (w the cell width), white, with a
// black border when the frame is marked and a grey (128, 128, 128) one otherwise; a filled frame
// has a black dot in its lower part, a frame with a script a small black dot at its top; the
// current frame's cell is light blue (166, 202, 240) inside its border.
// State bar: every cell white with a black border and its label at (w(n-1)+3, 6) in black on
// light grey (220, 220, 220); the current state's cell light blue, the label on it in black.
// Without an entry shown both bars are empty cells with grey borders.
#include <QColor>
#include <string>
#include <vector>

class QPainter;

namespace quendrel {

class FrameAnimation;

struct BarGeometry {
  int cells = 0;
  int cellWidth = 0;
  int width() const { return cells * cellWidth; }
  static constexpr int Height = 20;
};

inline constexpr BarGeometry kObjectFrameBar{30, 10};
inline constexpr BarGeometry kObjectStateBar{10, 30};
inline constexpr BarGeometry kItemFrameBar{25, 10};
inline constexpr BarGeometry kItemStateBar{10, 25};

inline const QColor kBarCurrent{166, 202, 240};
inline const QColor kBarGrey{128, 128, 128};
inline const QColor kBarLabelBack{220, 220, 220};

// The frames of `state` with `current` marked; empty cells when `animation` is null.
void DrawFrameBar(QPainter& painter, BarGeometry bar, const FrameAnimation* animation, int state, int current);
// Cell n labelled labels[n - 1]; empty cells when `labels` is empty (nothing shown).
void DrawStateBar(QPainter& painter, BarGeometry bar, const std::vector<std::string>& labels, int current);
// "1" .. "n".
std::vector<std::string> NumberLabels(int count);

}  // namespace quendrel
