#pragma once
// The small rules of the character editor: the names of the 36 actions, the size an action is
// reset to, the box size fields, where the footpoint cross and the alignment mark may go, the
// start zoom field and the font list. All without widgets.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/editors/frames/frameanimation.h"
#include "editor/model/project.h"

namespace quendrel {

// Actions 1..16 show UI texts 349..364; actions 17..36 are the character's extraNames 1..20.
std::string ActionName(const Rcharacter& character, int action);
// The 36 names of the action list, in order; for no character (nullptr) actions 17..32 read
// "Extra 1" .. "Extra 16" and 33..36 UI texts 410..413, as a new character has them.
std::vector<std::string> ActionNames(const Rcharacter* character);

// The box an action is reset to: round(0.1875 x GameWidth) x round(0.4166 x GameHeight),
// halves to even; 640 x 480 gives 120 x 200.
BoxSize ResetActionBox(int gameWidth, int gameHeight);
// The footpoint of a reset action: (width div 2, height - 1).
Point ResetFootpoint(BoxSize box);

// A box size field applied: empty or 0 becomes 100, then within 10 .. 512 whatever the game's
// resolution.
int CorrectActionSide(std::string_view digits);

// The footpoint cross (21 x 21, its middle on the footpoint) dragged to `topLeft`: its corner
// is kept within -11 .. width - 11 and -11 .. height - 11, so the footpoint it gives
// (corner + 11) lies within 0 .. width and 0 .. height. The alignment mark moves within the same
// limits.
Point ClampCrossCorner(Point topLeft, BoxSize box);
inline Point FootpointOfCross(Point corner) { return {corner.x + 11, corner.y + 11}; }
inline Point CrossCornerOf(Point footpoint) { return {footpoint.x - 11, footpoint.y - 11}; }
// The alignment mark pulled into a box: its left at most width - 10, its top at most
// height - 10 (no lower limit).
Point PullMarkInto(Point mark, BoxSize box);

// The start zoom field as typed: its digits, and the value to store at once when they make a
// number from 10 to 300.
struct ZoomTyped {
  std::string digits;
  std::optional<int> store;
};
ZoomTyped TypeZoom(std::string_view text);
// The field completed (Enter or leaving it): empty or 0 becomes 100, then within 10 .. 300.
int CompleteZoom(std::string_view digits);

// The font list: "Default", then for each font slot in use, in order, "n - name (size)".
std::vector<std::string> FontListEntries(const FontTable& fonts);
// The list position a character's font shows at: `font` when the list has that many game
// fonts, else 0 ("Default").
int FontListPosition(int font, int entries);

}  // namespace quendrel
