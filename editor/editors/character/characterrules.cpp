/*
 * Works out the names, sizes, limits and field values that the character window shows or stores,
 * in functions that keep no state of their own. Typed text is handled in two stages: while typing,
 * a number is taken only if it is already valid, and on completion whatever stands there is
 * brought into range.
 */
#include "editor/editors/character/characterrules.h"

#include <algorithm>

#include "common/text/numbers.h"
#include "editor/editors/frames/framerules.h"
#include "editor/texts/uitexts.h"

namespace quendrel {

// A number outside 1..36 gives an empty name.
std::string ActionName(const Rcharacter& character, int action) {
  if (action >= 1 && action <= 16) return GetLangText(349 + action - 1);
  if (action > 16 && action <= Rcharacter::Actions) return character.extraNames[action - 16];
  return {};
}

std::vector<std::string> ActionNames(const Rcharacter* character) {
  std::vector<std::string> names;
  for (int action = 1; action <= Rcharacter::Actions; ++action) {
    if (character)
      names.push_back(ActionName(*character, action));
    else if (action <= 16)
      names.push_back(GetLangText(349 + action - 1));
    else if (action <= 32)
      names.push_back("Extra " + common::IntToStr(action - 16));
    else
      names.push_back(GetLangText(410 + action - 33));
  }
  return names;
}

BoxSize ResetActionBox(int gameWidth, int gameHeight) {
  return {static_cast<int>(common::Round(gameWidth * 0.1875)), static_cast<int>(common::Round(gameHeight * 0.4166))};
}

Point ResetFootpoint(BoxSize box) { return {box.width / 2, box.height - 1}; }

int CorrectActionSide(std::string_view digits) { return CorrectBoxSide(digits, 512); }

Point ClampCrossCorner(Point topLeft, BoxSize box) {
  // The inner max keeps the upper bound from falling below -11, as std::clamp needs its bounds in
  // order. A box 100 wide allows x from -11 to 89.
  return {std::clamp(topLeft.x, -11, std::max(-11, box.width - 11)),
          std::clamp(topLeft.y, -11, std::max(-11, box.height - 11))};
}

Point PullMarkInto(Point mark, BoxSize box) {
  return {std::min(mark.x, box.width - 10), std::min(mark.y, box.height - 10)};
}

ZoomTyped TypeZoom(std::string_view text) {
  ZoomTyped typed{DigitsOnly(text), std::nullopt};
  // Four digits or more are not stored while typing, even "0050".
  if (!typed.digits.empty() && typed.digits.size() <= 3) {
    const int value = common::StrToIntDef(typed.digits, 0);
    if (value >= 10 && value <= 300) typed.store = value;
  }
  return typed;
}

int CompleteZoom(std::string_view digits) {
  // Nine digits fit an int, however long the text is. "5" ends as 10, "999" as 300.
  const std::string_view number = digits.substr(0, std::min<size_t>(digits.size(), 9));
  int value = number.empty() ? 0 : common::StrToIntDef(std::string(number), 0);
  if (value == 0) value = 100;
  return std::clamp(value, 10, 300);
}

std::vector<std::string> FontListEntries(const FontTable& fonts) {
  std::vector<std::string> entries{"Default"};
  for (int n = 1; n <= FontTable::Capacity; ++n) {
    const RFont& font = fonts[n];
    if (font.name.empty()) continue;
    entries.push_back(common::IntToStr(n) + " - " + font.name + " (" + common::IntToStr(font.size) + ")");
  }
  return entries;
}

// `entries` counts "Default" too, so a list of 4 accepts fonts 1 to 3.
int FontListPosition(int font, int entries) { return font >= 1 && font < entries ? font : 0; }

}  // namespace quendrel
