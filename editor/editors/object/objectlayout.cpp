/*
 * Turns a box size into positions for the object editor's controls, and typed digits into a box
 * size within the game's limits; it keeps no state.
 */
#include "editor/editors/object/objectlayout.h"

#include <algorithm>

#include "editor/editors/frames/framerules.h"

namespace quendrel {

// A 300 x 200 box gives s = 60, t = 200 and a 432 x 392 window; a 100 x 50 box gives s = 0, t =
// 110, a group box at x = 101 and a 312 x 302 window.
ObjectWindowLayout LayoutObjectWindow(int w, int h) {
  const int s = std::max(0, (w - 180) / 2);
  const int t = std::max(h, 110);
  const int column = std::max(w, 180);
  ObjectWindowLayout l;
  l.stateLabel = {6 + s, 2};
  l.stateBar = {1 + s, 16};
  l.frameLabel = {6 + s, 42};
  l.frameBar = {1 + s, 56};
  l.groupBox = QRect(61 + std::max(0, (180 - w) / 2), 84, w + 4, h + 17);
  l.dropLabel = {column + 74, 100};
  l.dropHere = {column + 70, 116};
  l.widthLabel = {column + 70, 140};
  l.widthField = {column + 70, 154};
  l.heightLabel = {column + 70, 178};
  l.heightField = {column + 70, 192};
  l.testButton = {column + 70, 222};
  l.speedLabel = {70 + s, t + 102};
  l.speedBar = {64 + s, t + 116};
  l.lighten = {108 + s, t + 146};
  l.window = QSize(column + 132, t + 192);
  return l;
}

BoxSize CorrectObjectBox(const std::string& widthDigits, const std::string& heightDigits, int gameWidth,
                         int gameHeight) {
  return {CorrectBoxSide(widthDigits, 3 * gameWidth), CorrectBoxSide(heightDigits, 2 * gameHeight)};
}

}  // namespace quendrel
