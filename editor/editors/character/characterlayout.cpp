/*
 * Computes where the character window's controls go from a box size and the extra panel's state,
 * by arithmetic alone; the window applies the result.
 */
#include "editor/editors/character/characterlayout.h"

#include <algorithm>

namespace quendrel {

CharacterWindowLayout LayoutCharacterWindow(int w, int h, bool extraPanelShown) {
  const int d = std::max(0, w - 180);
  const int s = d / 2;
  const int e = std::max(0, h - 110);
  CharacterWindowLayout l;
  l.actionLabel = {6 + s, 2};
  l.actionList = {2 + s, 16};
  l.customize = {74 + s, 2};
  l.frameLabel = {6 + s, 42};
  l.frameBar = {1 + s, 56};
  l.widthLabel = {164 + s, 2};
  l.widthField = {162 + s, 16};
  l.heightLabel = {204 + s, 2};
  l.heightField = {202 + s, 16};
  l.colourLabel = {250 + s, 2};
  l.colourSwatch = {264 + s, 18};
  // A box 100 wide is centred in the 180 minimum: x = 61 + 40 = 101.
  l.groupBox = QRect(w <= 180 ? 61 + (180 - w) / 2 : 61, 84, w + 4, h + 17);
  l.walkSpeedLabel = {260 + d, 84};
  l.walkSpeed = {264 + d, 98};
  l.testButton = {262 + d, 130};
  l.markToggle = {264 + d, 160};
  l.speedLabel = {70 + s, 212 + e};
  l.speedBar = {64 + s, 226 + e};
  l.extraToggle = {287 + d, 235 + e};
  l.extraPanel = QRect(0, 255 + e, 303 + d, kExtraPanelHeight + 25);
  // A 320 x 200 box has d = 140 and e = 90: 452 x 481, or 452 x 370 without the panel.
  l.window = QSize(312 + d, 391 + e - (extraPanelShown ? 0 : kExtraPanelHeight));
  return l;
}

}  // namespace quendrel
