/*
 * Holds the rules for a font table that is kept without gaps: list rows count from 0, table slots
 * from 1, and FontListSlots links the two. Adding fills the first free slot, removing closes the
 * gap, and moving swaps two neighbours.
 */
#include "editor/editors/fonts/fontlist.h"

#include <utility>

#include "editor/texts/uitexts.h"

namespace quendrel {

// A font's charset field stores the position in this table, not the Windows number, so reordering
// the entries would change what stored fonts mean.
const std::array<CharsetChoice, 13> kCharsetChoices = {{
    {390, 1},    // Western: DEFAULT_CHARSET
    {391, 238},  // East european: EASTEUROPE_CHARSET
    {392, 204},  // Russian: RUSSIAN_CHARSET
    {393, 161},  // Greek: GREEK_CHARSET
    {394, 162},  // Turkish: TURKISH_CHARSET
    {395, 178},  // Arabic: ARABIC_CHARSET
    {396, 177},  // Hebrew: HEBREW_CHARSET
    {397, 163},  // Vietnamese: VIETNAMESE_CHARSET
    {398, 222},  // Thai: THAI_CHARSET
    {399, 186},  // Baltic: BALTIC_CHARSET
    {400, 128},  // Japanese ShiftJIS: SHIFTJIS_CHARSET
    {401, 255},  // Dos OEM: OEM_CHARSET
    {0, 2},      // Symbol: SYMBOL_CHARSET
}};

std::string CharsetChoiceText(int position) {
  if (position < 0 || position >= static_cast<int>(kCharsetChoices.size())) return {};
  const int text = kCharsetChoices[static_cast<size_t>(position)].uiText;
  return text == 0 ? std::string("Symbol") : GetLangText(text);
}

std::string FontListEntry(int slot, const RFont& font) {
  return std::to_string(slot) + " - " + font.name + " (" + std::to_string(font.size) + ")";
}

std::vector<int> FontListSlots(const FontTable& fonts) {
  std::vector<int> slots;
  for (int s = 1; s <= FontTable::Capacity; ++s)
    if (fonts.Used(s)) slots.push_back(s);
  return slots;
}

int AddFont(FontTable& fonts) {
  for (int s = 1; s <= FontTable::Capacity; ++s) {
    if (fonts.Used(s)) continue;
    RFont font;
    font.name = "Arial";
    font.size = 12;
    *fonts.Edit(s) = font;
    return s;
  }
  return 0;
}

int RemoveFont(FontTable& fonts, int slot) {
  if (!fonts.Used(slot)) return -1;
  // The row is looked up before the table shifts; the search ends because the slot is known to be
  // used.
  const std::vector<int> before = FontListSlots(fonts);
  int position = 0;
  while (before[static_cast<size_t>(position)] != slot) ++position;
  fonts.Edit(slot)->name.clear();
  int last = slot;
  // With slots 1 to 4 used, removing 2 copies 3 to 2 and 4 to 3, then frees 4. The row stays 1;
  // removing slot 4 instead gives row 3, which is cut to 2.
  for (int s = slot + 1; s <= FontTable::Capacity && fonts.Used(s); ++s) {
    *fonts.Edit(s - 1) = fonts[s];
    last = s;
  }
  fonts.Free(last);
  const int count = static_cast<int>(FontListSlots(fonts).size());
  if (count == 0) return -1;
  return position < count ? position : count - 1;
}

int MoveFont(FontTable& fonts, int slot, bool up) {
  if (!fonts.Used(slot)) return slot;
  const int other = up ? slot - 1 : slot + 1;
  // The range test comes first, so Used is not asked about slot 0 or one past the capacity.
  if (!FontTable::InRange(other) || !fonts.Used(other)) return slot;
  std::swap(*fonts.Edit(slot), *fonts.Edit(other));
  return other;
}

std::string DrawingFaceName(std::string_view name) {
  // "Arial=xy" has its "=" at index 5 of 8 and becomes "Arial".
  if (name.size() >= 3 && name[name.size() - 3] == '=') name.remove_suffix(3);
  return std::string(name);
}

}  // namespace quendrel
