/*
 * Checks how AddLanguage trims the caller's string, chooses a slot in the project's language table
 * and reports the outcome as a kind. Both cases start from a fresh Project with slot 1 already
 * named, then read the effect from the result, the project and the caller's string.
 */
#include "editor/shell/languageentry.h"

#include <gtest/gtest.h>

namespace {

using quendrel::AddLanguage;
using quendrel::LanguageEntryResult;
using Kind = quendrel::LanguageEntryResult::Kind;

TEST(AddLanguage, TakesTheFirstFreeSlotWithACopyOfTheOriginTexts) {
  quendrel::Project p;
  // Slot 0 is the source of the copy, so it needs texts of its own for the comparisons below to
  // mean anything.
  p.Languages[0].speech = {"Hello", "Bye"};
  p.Languages[0].kommandos = {"look"};
  p.Languages[1].name = "Deutsch";
  p.Languages[2].speech = {"stale"};  // an unnamed slot's old text does not survive

  std::string name = "  Fran ais  ";
  const LanguageEntryResult r = AddLanguage(p, name);
  EXPECT_EQ(r.kind, Kind::Added);
  EXPECT_EQ(r.slot, 2);
  EXPECT_EQ(name, "Fran ais");
  EXPECT_TRUE(p.ProjectModified);
  EXPECT_EQ(p.Languages[2].name, "Fran ais");
  EXPECT_EQ(p.Languages[2].speech, p.Languages[0].speech);
  EXPECT_EQ(p.Languages[2].kommandos, p.Languages[0].kommandos);
  EXPECT_TRUE(p.CompletionLists[quendrel::kLanguageWords].Contains("Fran ais"));
  EXPECT_EQ(p.CompletionLists[quendrel::kLanguageWords].Items().front(), "Fran ais");  // sorted
}

TEST(AddLanguage, RefusesEmptyDuplicateAndFull) {
  quendrel::Project p;
  p.Languages[1].name = "Deutsch";
  std::string blank = "   ";
  EXPECT_EQ(AddLanguage(p, blank).kind, Kind::Empty);
  EXPECT_TRUE(p.ProjectModified);  // every use counts as a change
  std::string dup = "DEUTSCH";
  EXPECT_EQ(AddLanguage(p, dup).kind, Kind::Duplicate);
  // Slot 1 is taken already, so naming 2 to 10 leaves no slot free; FindTranslation then gives 0
  // for the refused name.
  for (int s = 2; s <= 10; ++s) p.Languages[s].name = "L" + std::to_string(s);
  std::string more = "Italiano";
  EXPECT_EQ(AddLanguage(p, more).kind, Kind::NoFreeSlot);
  EXPECT_EQ(p.Languages.FindTranslation("Italiano"), 0);
}

}  // namespace
