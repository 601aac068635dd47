/*
 * Adds and removes translations in a project's language table, where slot 0 is the origin and ten
 * slots follow for translations. A name is cleaned before it is judged or stored, and the list of
 * language words is kept in step with the slots. Removal closes the gap, so the number of a later
 * language changes and must not be kept across the call.
 */
#include "editor/languages/translationslots.h"

#include <gtest/gtest.h>

namespace quendrel {
namespace {

using Kind = AddTranslationResult::Kind;

TEST(CleanLanguageName, AsARenameCleansNames) {
  // Trimming has to follow the removal of punctuation: the spaces in "{ Klingon }" are outer ones
  // only once the braces are gone. The literals are split after \xE7 because the following "a"
  // would otherwise be read as another hex digit.
  const std::pair<const char*, const char*> cases[] = {
      {"  Deutsch  ", "Deutsch"},
      {"Fran;\xE7" "ais", "Fran\xE7" "ais"},
      {"(Eng,lish)", "English"},
      {"\"{ Klingon }\"", "Klingon"},
      {" ; ( ) ", ""},
  };
  for (const auto& [raw, clean] : cases) EXPECT_EQ(CleanLanguageName(raw), clean) << raw;
}

TEST(AddTranslation, FirstFreeSlotGetsACopyOfTheOrigin) {
  Project p;
  RLang& o = p.Languages[0];
  o.speech = {"*NEU*Hello", "Bye"};
  o.voicespeech = {"hello.wav", " "};
  o.kommandos = {"look"};
  p.Languages[1].name = "Deutsch";
  p.Languages[2].showinfo = {"stale"};  // an unnamed slot's old texts do not survive
  p.Languages[3].name = "Italiano";

  std::string name = " Fran;\xE7" "ais ";
  // The name is changed in place, so the caller sees the cleaned spelling that was stored.
  const AddTranslationResult r = AddTranslation(p, name);

  EXPECT_EQ(r.kind, Kind::Added);
  EXPECT_EQ(r.slot, 2);
  EXPECT_EQ(name, "Fran\xE7" "ais");
  EXPECT_TRUE(p.ProjectModified);
  const RLang& added = p.Languages[2];
  EXPECT_EQ(added.name, name);
  // The lists are numbered from 1. The copy takes over the origin's marks as well, so its entries
  // count as new.
  for (int i = 1; i <= RLang::ListCount; ++i) EXPECT_EQ(added.List(i), o.List(i)) << "list " << i;
  EXPECT_EQ(p.CompletionLists[kLanguageWords].Items(), (std::vector<std::string>{name, "origin"}));
}

TEST(AddTranslation, RefusesEmptyDuplicateAndAFullTable) {
  Project p;
  p.Languages[1].name = "Deutsch";
  struct Case {
    const char* name;
    Kind kind;
  };
  // The flag is cleared in each round because a refused name sets it too. "(deutsch)" shows that
  // the comparison runs on the cleaned name and ignores case.
  for (const Case c : {Case{" ();", Kind::Empty}, Case{"DEUTSCH", Kind::Duplicate}, Case{"(deutsch)", Kind::Duplicate}}) {
    p.ProjectModified = false;
    std::string name = c.name;
    EXPECT_EQ(AddTranslation(p, name).kind, c.kind) << c.name;
    EXPECT_TRUE(p.ProjectModified);
  }
  for (int n = 2; n <= 10; ++n) {
    std::string name = std::string("L").append(std::to_string(n));
    ASSERT_EQ(AddTranslation(p, name).slot, n);
  }
  std::string eleventh = "Latein";
  EXPECT_EQ(AddTranslation(p, eleventh).kind, Kind::NoFreeSlot);
  // 0 means not found; that is unambiguous since slot 0 never holds a translation.
  EXPECT_EQ(p.Languages.FindTranslation("Latein"), 0);
  EXPECT_EQ(p.CompletionLists[kLanguageWords].Count(), 10);  // "origin" and nine added
}

TEST(RemoveTranslation, LaterLanguagesMoveDownWithTheirTexts) {
  Project p;
  for (const char* n : {"A", "B", "C"}) {
    std::string name = n;
    AddTranslation(p, name);
    // A new language starts as a copy of the origin, which is empty here. A text of its own lets
    // the checks below see whether names and texts move together.
    p.Languages[p.Languages.FindTranslation(n)].speech = {std::string("text ") + n};
  }
  p.ProjectModified = false;

  ASSERT_TRUE(RemoveTranslation(p, 1));

  EXPECT_TRUE(p.ProjectModified);
  EXPECT_EQ(p.Languages[1].name, "B");
  EXPECT_EQ(p.Languages[1].speech, Lines{"text B"});
  EXPECT_EQ(p.Languages[2].name, "C");
  EXPECT_EQ(p.Languages[2].speech, Lines{"text C"});
  // The slot left over at the end must be emptied, or the last language would appear twice.
  EXPECT_TRUE(p.Languages[3].name.empty());
  EXPECT_TRUE(p.Languages[3].speech.empty());
  EXPECT_FALSE(p.CompletionLists[kLanguageWords].Contains("A"));
  EXPECT_TRUE(p.CompletionLists[kLanguageWords].Contains("C"));

  p.ProjectModified = false;
  // After the removal above only slots 1 and 2 are named. Refused calls leave the flag alone.
  EXPECT_FALSE(RemoveTranslation(p, 3));  // unnamed
  EXPECT_FALSE(RemoveTranslation(p, 11));
  EXPECT_FALSE(p.ProjectModified);
  ASSERT_TRUE(RemoveTranslation(p, 2));  // the last one
  EXPECT_EQ(p.Languages.UsedTranslations(), 1);
}

}  // namespace
}  // namespace quendrel
