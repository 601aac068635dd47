// The font window's rules: list entries, Add, Remove and the up/down swap over the project's
// font table, and the character set choices.
#include "editor/editors/fonts/fontlist.h"

#include <gtest/gtest.h>

namespace {

using quendrel::FontTable;
using quendrel::RFont;

// Fills the slots from 1 on with sizes that tell where a font came from: slot 1 gets 11, slot 2
// gets 12. The outline of 3 marks a filled record, to be told from a cleared one.
FontTable Fonts(std::initializer_list<const char*> names) {
  FontTable fonts;
  int slot = 1;
  for (const char* name : names) {
    RFont& f = *fonts.Edit(slot);
    f.name = name;
    f.size = 10 + slot++;
    f.outline = 3;
  }
  return fonts;
}

// Gives the list as the user reads it, "slot - name (size)", so one comparison covers order,
// numbering and size.
std::vector<std::string> Entries(const FontTable& fonts) {
  std::vector<std::string> out;
  for (int slot : quendrel::FontListSlots(fonts)) out.push_back(quendrel::FontListEntry(slot, fonts[slot]));
  return out;
}

TEST(FontList, AddOnAnEmptyListFillsSlotOneWithEverythingOff) {
  FontTable fonts;
  EXPECT_EQ(quendrel::AddFont(fonts), 1);
  EXPECT_EQ(Entries(fonts), std::vector<std::string>{"1 - Arial (12)"});
  const RFont& f = fonts[1];
  EXPECT_FALSE(f.bold || f.italic);
  EXPECT_EQ(f.outline + f.shadow + f.fill + f.fadeTime + f.charset, 0);
}

TEST(FontList, AddStopsAtNinetyNine) {
  FontTable fonts;
  for (int i = 1; i <= 99; ++i) ASSERT_EQ(quendrel::AddFont(fonts), i);
  // A full table gives 0, which is not a slot number, and the table stays as it is.
  EXPECT_EQ(quendrel::AddFont(fonts), 0);
  EXPECT_EQ(fonts.StoredSlots(), 99);
}

TEST(FontList, RemoveMovesTheFollowingFontsUp) {
  const struct {
    int remove;
    // The list index to select afterwards, counted from 0 while slots count from 1; -1 means no
    // selection.
    int selected;
    std::vector<std::string> entries;
  } cases[] = {
      {2, 1, {"1 - a (11)", "2 - c (13)", "3 - d (14)"}},  // the former font 3 is selected
      {4, 2, {"1 - a (11)", "2 - b (12)", "3 - c (13)"}},  // the new last entry
      {1, 0, {"1 - b (12)", "2 - c (13)", "3 - d (14)"}},
      {5, -1, {"1 - a (11)", "2 - b (12)", "3 - c (13)", "4 - d (14)"}},  // a free slot: nothing
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.remove);
    FontTable fonts = Fonts({"a", "b", "c", "d"});
    // Removing slot 2 selects index 1, the entry that moved into its place. Removing the last
    // slot, 4, selects index 2, as there is nothing behind it.
    EXPECT_EQ(quendrel::RemoveFont(fonts, c.remove), c.selected);
    EXPECT_EQ(Entries(fonts), c.entries);
    // Slot 5 is free, so removing it changes nothing and slot 4 stays in use.
    if (c.remove <= 4) {
      EXPECT_FALSE(fonts.Used(4));
      EXPECT_EQ(fonts[4].outline, 0);  // the freed slot holds nothing of the moved font
    }
    EXPECT_EQ(fonts[1].outline, 3);  // whole records move
  }
  FontTable one = Fonts({"a"});
  // With its only font gone, the list has nothing left to select.
  EXPECT_EQ(quendrel::RemoveFont(one, 1), -1);
  EXPECT_TRUE(quendrel::FontListSlots(one).empty());
}

TEST(FontList, UpAndDownSwapWithTheNeighbourButNotPastTheEnds) {
  const struct {
    int slot;
    bool up;
    // The slot the font is in afterwards; at either end it stays where it was.
    int now;
    const char* order;
  } cases[] = {
      {2, true, 1, "bac"}, {2, false, 3, "acb"}, {1, true, 1, "abc"}, {3, false, 3, "abc"},
  };
  for (const auto& c : cases) {
    FontTable fonts = Fonts({"a", "b", "c"});
    EXPECT_EQ(quendrel::MoveFont(fonts, c.slot, c.up), c.now) << c.slot << c.up;
    // The joined names show the order: moving slot 2 up turns "abc" into "bac".
    EXPECT_EQ(fonts[1].name + fonts[2].name + fonts[3].name, c.order);
    // The font that began in slot n has size 10 + n, so this shows that the whole record was
    // swapped and not just the name.
    EXPECT_EQ(fonts[c.now].size, 10 + c.slot);  // the size went along
  }
}

TEST(FontList, CharsetChoicesAndFaceNames) {
  EXPECT_EQ(quendrel::CharsetChoiceText(0), "Western");
  EXPECT_EQ(quendrel::CharsetChoiceText(12), "Symbol");
  // A font stores the index of its choice, which is not the Windows value: index 12 stands for
  // charset 2.
  EXPECT_EQ(quendrel::kCharsetChoices[2].windowsCharset, 204);
  EXPECT_EQ(quendrel::kCharsetChoices[12].windowsCharset, 2);
  // The drawing name ends at the first "="; with nothing before it, the name is empty.
  EXPECT_EQ(quendrel::DrawingFaceName("Courier=12"), "Courier");
  EXPECT_EQ(quendrel::DrawingFaceName("DejaVu Sans"), "DejaVu Sans");
  EXPECT_EQ(quendrel::DrawingFaceName("=ab"), "");
}

}  // namespace
