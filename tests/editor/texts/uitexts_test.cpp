/*
 * Checks the numbered user interface texts in English and German. SetLanguage selects a table by
 * an exact code, and Get returns the entry in CP-1252, counted from 1. The source tables are
 * UTF-8, so one case converts each entry back and compares it with its source. Sample texts fix
 * the wording under known numbers, and the last case covers the shared instance that GetLangText
 * reads.
 */
#include "editor/texts/uitexts.h"

#include <gtest/gtest.h>

#include "common/text/cp1252.h"
#include "editor/texts/uitexttables.h"

namespace {

using quendrel::UiTexts;

// Uses an instance of its own, so the shared language stays untouched, and returns a copy that
// outlives it.
std::string English(int n) {
  UiTexts texts;
  texts.SetLanguage("EN");
  return texts.Get(n);
}

std::string German(int n) {
  UiTexts texts;
  texts.SetLanguage("DE");
  return texts.Get(n);
}

TEST(UiTexts, EnglishTextsAsTheWindowsShowThem) {
  const struct { int n; const char* text; } cases[] = {
      {1, "1) CHARACTER"},
      {52, "Coomands and Bools"},  // spelt as the menu has always shown it
      {100, "New Project"},
      {102, "?"},
      {107, "\" : amount of  {  is not the same as the amount of  } "},  // trailing blank
      {108, "Cutscene \""},
      {116, "is not existent."},
      {181, "Please restart Quendrel!"},
      {186, " / Item)"},
      {210, "Room (none)"},
      {215, "\" from your room?"},
      {269, "Project name : Not allowed chars."},
      {270, "You have to enter a project name!"},
      {271, "Start Script : The chars ( ) { } ; \" , are not allowed!"},
      {272, "Taskbar Room : The chars ( ) { } ; \" , are not allowed!"},
      {273, "Custommenu Room : The chars ( ) { } ; \" , are not allowed!"},
      {274, "For creating a high resolution game i recommend a desktop resolution higher than 1024x768!!"},
      {349, "Stand front"},
      {364, "Pickup right"},
      {365, "Confirmation"},
      {366, "Error"},
      {367, "Information"},
      {410, "Extra 17 (Stand Left)"},
      {481, "Strength :               less <---> more"},
      {483, "  Double Walkmap"},
      {515, "Speed 0=Immediatly 9=Slow  OR Time in ms"},
      {556, "Scriptline for Frame "},
      {562, "Script Eraser (!)"},
  };
  for (const auto& c : cases) EXPECT_EQ(English(c.n), c.text) << c.n;
}

TEST(UiTexts, GermanTextsAreCp1252) {
  // Umlauts are written as their single CP-1252 byte. A hex escape runs on over following hex
  // digits, so a letter from A to F after it would need a split literal; N and U end it here.
  const struct { int n; const char* text; } cases[] = {
      {1, "1) CHARACTER"},  // the same in both languages
      {2, "2) SKRIPTE"},
      {3, "3) GEGENST\xC4NDE"},
      {4, "4) OBJEKTE"},
      {5, "5) R\xC4UME"},
      {6, "BILDER"},
      {7, "MUSIK"},
      {8, "SOUNDS"},
      {9, "VIDEO"},
      {50, "Toolbar aus"},
      {51, "Toolbar ein"},
      {366, "Fehler"},
  };
  for (const auto& c : cases) EXPECT_EQ(German(c.n), c.text) << c.n;
}

TEST(UiTexts, EveryEntryIsAOneLineCp1252Text) {
  // The fixed extent makes the compiler reject a table whose number of entries differs from
  // kUiTextCount.
  const struct { const char* language; std::span<const std::string_view, quendrel::kUiTextCount> source; } tables[] = {
      {"EN", quendrel::EnglishUiTextsUtf8()},
      {"DE", quendrel::GermanUiTextsUtf8()},
  };
  for (const auto& t : tables) {
    UiTexts texts;
    texts.SetLanguage(t.language);
    for (int n = 1; n <= static_cast<int>(quendrel::kUiTextCount); ++n) {
      const std::string& text = texts.Get(n);
      EXPECT_FALSE(text.empty()) << t.language << " " << n;
      // Where char is signed, bytes from 0x80 up would be negative and fail the lower bound, hence
      // unsigned char.
      for (unsigned char b : text) {
        // No control characters (so no CR or LF) and none of the five bytes that CP-1252 leaves undefined.
        EXPECT_TRUE(b >= 0x20 && b != 0x7F && b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D)
            << t.language << " " << n << " byte " << int(b);
      }
      // Every character of the source had its CP-1252 byte: nothing was replaced.
      EXPECT_EQ(common::Cp1252ToUtf8(text), t.source[n - 1]) << t.language << " " << n;
    }
  }
}

TEST(UiTexts, LanguageSelectsTheTable) {
  UiTexts texts;
  // A new instance starts in English without a call to SetLanguage.
  EXPECT_EQ(texts.Language(), "EN");
  EXPECT_EQ(texts.Get(366), "Error");
  texts.SetLanguage("DE");
  EXPECT_EQ(texts.Language(), "DE");
  EXPECT_EQ(texts.Get(366), "Fehler");
  texts.SetLanguage("EN");
  EXPECT_EQ(texts.Get(366), "Error");

  // An unknown code is kept as given but selects no table, so even text 1 is empty. Case and
  // blanks count: neither de nor DE with a trailing blank is German.
  for (const char* other : {"", "de", "en", "FR", "-1", "DE "}) {
    texts.SetLanguage(other);
    EXPECT_EQ(texts.Language(), other);
    EXPECT_EQ(texts.Get(366), "") << other;
    EXPECT_EQ(texts.Get(1), "") << other;
  }
}

TEST(UiTexts, NumbersOutsideTheTablesAreEmpty) {
  for (const char* language : {"EN", "DE"}) {
    UiTexts texts;
    texts.SetLanguage(language);
    // 562 is the last entry, so 563 is the first number past the end, and 0 is the one just before
    // the start.
    for (int n : {-1, 0, 563, 1000}) EXPECT_EQ(texts.Get(n), "") << language << " " << n;
  }
}

TEST(UiTexts, GetLangTextFollowsTheSharedInstance) {
  // The shared instance outlives this test, so its language is put back at the end for whatever
  // runs next in the same process.
  const std::string saved = quendrel::AppUiTexts().Language();
  quendrel::AppUiTexts().SetLanguage("DE");
  EXPECT_EQ(quendrel::GetLangText(50), "Toolbar aus");
  quendrel::AppUiTexts().SetLanguage("EN");
  EXPECT_EQ(quendrel::GetLangText(50), "Toolbar off");
  quendrel::AppUiTexts().SetLanguage("XX");
  EXPECT_EQ(quendrel::GetLangText(50), "");
  quendrel::AppUiTexts().SetLanguage(saved);
}

}  // namespace
