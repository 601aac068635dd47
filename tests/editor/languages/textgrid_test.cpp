/*
 * Checks how the translation grid reads from the language table and writes back to it. Reading is
 * not passive: TakeTextGridRows moves the marks of new entries out of the table and into the rows,
 * so a second call gives other rows than the first. Writing goes to one entry at a time and
 * reports through its result whether that entry exists.
 */
#include "editor/languages/textgrid.h"

#include <gtest/gtest.h>

namespace quendrel {
namespace {

LanguageTable Languages() {
  LanguageTable l;
  l[0].speech = {"*NEU*Hello", "Bye"};
  l[0].voicespeech = {"hello.wav", " "};
  l[0].showinfo = {"*NEU*Door"};
  l[1].name = "Deutsch";
  l[1].speech = {"*NEU*Hallo", "Tschuess"};
  l[1].voicespeech = {"hallo.wav", " "};
  l[1].showinfo = {"*NEU*Door"};
  return l;
}

TEST(TextGrid, RowsShowOriginBesideTranslationAndTakeTheNewMarks) {
  LanguageTable l = Languages();
  // Both languages are stripped by this one call, as the checks on l[0] and l[1] below show.
  const std::vector<TextGridRow> speech = TakeTextGridRows(l, kSpeechTab, 1);
  ASSERT_EQ(speech.size(), 2u);
  EXPECT_EQ(speech[0].originVoice, "hello.wav");
  EXPECT_EQ(speech[0].originText, "Hello");
  EXPECT_EQ(speech[0].mark, "X");
  EXPECT_EQ(speech[0].translatedVoice, "hallo.wav");
  EXPECT_EQ(speech[0].translatedText, "Hallo");
  EXPECT_EQ(speech[1].mark, "");
  EXPECT_EQ(l[0].speech, (Lines{"Hello", "Bye"}));
  EXPECT_EQ(l[1].speech, (Lines{"Hallo", "Tschuess"}));
  // Shown once, the entries are no longer new.
  EXPECT_EQ(TakeTextGridRows(l, kSpeechTab, 1)[0].mark, "");

  // Without a language only the origin shows (and loses its marks); kinds without speech files
  // show " " in their file columns.
  const std::vector<TextGridRow> info = TakeTextGridRows(l, 2, 0);
  ASSERT_EQ(info.size(), 1u);
  EXPECT_EQ(info[0].originVoice, " ");
  EXPECT_EQ(info[0].translatedText, "");
  EXPECT_EQ(l[0].showinfo, Lines{"Door"});
  EXPECT_EQ(l[1].showinfo, Lines{"*NEU*Door"});
}

TEST(TextGrid, RowCountHasRoomForEveryEntry) {
  // One row goes to the heading, with at least 20 rows in all: 19 entries just fit, 20 need 21.
  for (const auto& [entries, rows] : {std::pair{0, 20}, {19, 20}, {20, 21}, {25, 26}})
    EXPECT_EQ(TextGridRowCount(static_cast<size_t>(entries)), rows) << entries;
}

TEST(TextGrid, TranslationsAreWrittenOnlyIntoRowsThatExist) {
  LanguageTable l = Languages();
  EXPECT_TRUE(SetTranslatedText(l, kSpeechTab, 1, 1, "Ciao"));
  // An empty text is stored as " ", never as an empty string, and the old mark goes with the old
  // text.
  EXPECT_TRUE(SetTranslatedText(l, kSpeechTab, 1, 0, ""));
  EXPECT_TRUE(SetTranslatedVoice(l, kSpeechTab, 1, 1, "ciao.wav"));
  EXPECT_EQ(l[1].speech, (Lines{" ", "Ciao"}));
  EXPECT_EQ(l[1].voicespeech, (Lines{"hallo.wav", "ciao.wav"}));

  // The table has two entries, so row 2 is the first one past the end.
  EXPECT_FALSE(SetTranslatedText(l, kSpeechTab, 1, 2, "beyond"));
  EXPECT_FALSE(SetTranslatedText(l, kSpeechTab, 1, -1, "before"));
  EXPECT_FALSE(SetTranslatedText(l, kSpeechTab, 2, 0, "unnamed slot"));
  EXPECT_FALSE(SetTranslatedVoice(l, 2, 1, 0, "showinfo has no files"));
  EXPECT_EQ(l[1].showinfo, Lines{"*NEU*Door"});
}

}  // namespace
}  // namespace quendrel
