#pragma once
// The object editor's layout, which follows the object's box: the preview shows the box at 1:1
// inside the group box, and the window grows with it. With w and h the values of the size
// fields, s = max(0, (w - 180) div 2) and t = max(h, 110): the group box is (w + 4) x (h + 17)
// at x = 61 + max(0, (180 - w) div 2); the bars, their labels, the speed controls and the check
// box keep their places shifted right by s; the drop labels, the size fields and the test button
// stand right of the group box at x = max(w, 180) + 70 and beyond; the speed label's top is
// t + 102, the track bar's t + 116, the check box's t + 146; the window is max(w, 180) + 132
// wide and t + 192 high.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <string>

#include "editor/editors/frames/frameanimation.h"

namespace quendrel {

struct ObjectWindowLayout {
  QPoint stateLabel, stateBar, frameLabel, frameBar;
  QRect groupBox;  // the preview box lies at (2, 15) inside it, w x h
  QPoint dropLabel, dropHere;
  QPoint widthLabel, widthField, heightLabel, heightField, testButton;
  QPoint speedLabel, speedBar, lighten;
  QSize window;
};

ObjectWindowLayout LayoutObjectWindow(int width, int height);

// The box the size fields give: each side through CorrectBoxSide, the width up to
// 3 x GameWidth, the height up to 2 x GameHeight.
BoxSize CorrectObjectBox(const std::string& widthDigits, const std::string& heightDigits, int gameWidth,
                         int gameHeight);

}  // namespace quendrel
