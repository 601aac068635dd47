#pragma once
// The font window's rules over the project's game fonts (`Fonts`, 99 slots used from slot 1
// without gaps): the list entries, adding, removing and moving a font and the character set
// choices (the fade time's label is the game settings' FadeTimeText, editor/shell/gamesetuprules.h). A font is referred to elsewhere (a character's font, scripts)
// by its position; removing or moving a font leaves those numbers as they are.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "editor/model/project.h"

namespace quendrel {

// "n - name (size)".
std::string FontListEntry(int slot, const RFont& font);
// The used slots 1..99 in slot order: list entry k (from 0) shows the k-th of them.
std::vector<int> FontListSlots(const FontTable& fonts);

// A new font in the first free slot: "Arial", size 12, everything else 0. The slot, or 0 when
// all 99 are used.
int AddFont(FontTable& fonts);
// Removes the font in `slot`: the used slots after it move up one place each, up to the first
// free slot or slot 99, and the last one that moved is freed. The list entry to select
// afterwards: the same position, the last entry when the removed font was the last, -1 when
// none is left. Nothing happens (and -1) for a free slot.
int RemoveFont(FontTable& fonts, int slot);
// Swaps the font with the one before it (`up`) or after it. The slot the font is in afterwards:
// the same one for the first font going up, the last going down, or a free slot.
int MoveFont(FontTable& fonts, int slot, bool up);

// The character set list: by position 0..12, the UI text shown (0: the fixed text "Symbol")
// and the Windows character set the font is drawn with.
struct CharsetChoice {
  int uiText;
  int windowsCharset;
};
extern const std::array<CharsetChoice, 13> kCharsetChoices;
std::string CharsetChoiceText(int position);

// The face a font is drawn with: a name whose third character from the end is "=" loses its
// last three characters.
std::string DrawingFaceName(std::string_view name);

}  // namespace quendrel
