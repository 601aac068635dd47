#pragma once
// The character editor's layout, which follows the current action's box: the preview shows the
// box at 1:1 inside the group box, and the window grows with it. With w and h the values of the
// size fields, d = max(0, w - 180), s = d div 2 and e = max(0, h - 110): the group box is
// (w + 4) x (h + 17) at x = 61 + (180 - w) div 2 while w <= 180, else 61; the action list, the
// frame bar, the size fields and the colour swatch along the top shift right by s; the walk
// speed list, the test button and the alignment mark toggle stand right of the preview, shifted
// by d; the speed controls, the extra panel toggle and the extra panel sit below the preview,
// shifted down by e. The window is 312 + d wide and 391 + e high, 111 less with the extra
// panel hidden.
#include <QPoint>
#include <QRect>
#include <QSize>

namespace quendrel {

struct CharacterWindowLayout {
  QPoint actionLabel, actionList, customize, frameLabel, frameBar;
  QPoint widthLabel, widthField, heightLabel, heightField, colourLabel, colourSwatch;
  QRect groupBox;  // the preview box lies at (2, 15) inside it, w x h
  QPoint walkSpeedLabel, walkSpeed, testButton, markToggle;
  QPoint speedLabel, speedBar, extraToggle;
  QRect extraPanel;
  QSize window;
};

inline constexpr int kExtraPanelHeight = 111;

CharacterWindowLayout LayoutCharacterWindow(int width, int height, bool extraPanelShown);

}  // namespace quendrel
