/*
 * Checks the language file text in both directions. One test writes a project with
 * WriteLanguageFile, reads the bytes back and writes them again; the other feeds hand-built texts
 * to ReadLanguageFile. Each reading starts from a FreshProject, where slot 0 of Languages is the
 * origin and translations fill the slots from 1 upwards.
 */
#include "editor/files/languagefile.h"

#include <gtest/gtest.h>

#include "editor/files/projecttexts.h"

namespace {

using namespace quendrel;

// Builds nine blocks in fixed order. With texts = 0 only the headers come out, which still
// introduces the language to the reader.
std::string Section(const std::string& language, int texts) {
  const char* lists[] = {"speech", "voicespeech", "offspeech", "voiceoffspeech", "showinfo", "textout", "setstring",
                         "row", "kommandos"};
  std::string out;
  for (const char* list : lists) {
    out += "*/*" + language + ";" + list + "\r\n";
    for (int i = 1; i <= texts; ++i) out += language + " " + list + " " + std::to_string(i) + "\r\n";
  }
  return out;
}

TEST(LanguageFile, WritesAndReadsOriginAndTranslations) {
  Project p;
  p.Languages[0].speech = {"Hallo", ""};
  p.Languages[0].kommandos = {"Schau"};
  p.Languages[3].name = "English";  // written in slot order, read into slots 1, 2, ...
  p.Languages[3].speech = {"Hello", ""};
  const std::string bytes = WriteLanguageFile(p);
  EXPECT_EQ(bytes.substr(0, 36), "*/*origin;speech\r\nHallo\r\n\r\n*/*origin");
  Project back = FreshProject(Project{}, "Castle");
  ReadReport report;
  ASSERT_TRUE(ReadLanguageFile(bytes, "Castle.004", back, report));
  EXPECT_EQ(back.Languages[0].speech, (Lines{"Hallo", ""}));
  EXPECT_EQ(back.Languages[0].kommandos, Lines{"Schau"});
  EXPECT_EQ(back.Languages[1].name, "English");
  EXPECT_EQ(back.Languages[1].speech, (Lines{"Hello", ""}));
  EXPECT_EQ(WriteLanguageFile(back), bytes);
}

TEST(LanguageFile, ShortFilesAndTooManyLanguages) {
  const struct { std::string bytes; std::string origin3, last; int languages; size_t notes; } cases[] = {
      {"", "", "", 0, 0},
      // Ends in the middle of the third list: the rest stay empty.
      {"*/*origin;speech\r\na\r\n*/*origin;voicespeech\r\n*/*origin;offspeech\r\nc1\r\nc2", "c1|c2", "", 0, 0},
      {Section("origin", 1) + Section("L1", 2) + Section("L2", 0), "origin offspeech 1", "L2", 2, 0},
      {[] {
         // Ten translations fit. L11 and L12 leave one note each, not one for each of their nine
         // lists.
         std::string s = Section("origin", 1);
         for (int i = 1; i <= 12; ++i) s += Section("L" + std::to_string(i), 1);
         return s;
       }(),
       "origin offspeech 1", "L10", 10, 2},
  };
  for (const auto& c : cases) {
    Project p = FreshProject(Project{}, "Castle");
    ReadReport report;
    ASSERT_TRUE(ReadLanguageFile(c.bytes, "Castle.004", p, report));
    std::string origin3;
    for (const std::string& l : p.Languages[0].offspeech) origin3 += (origin3.empty() ? "" : "|") + l;
    EXPECT_EQ(origin3, c.origin3);
    EXPECT_EQ(p.Languages.UsedTranslations(), c.languages);
    EXPECT_EQ(c.languages ? p.Languages[c.languages].name : "", c.last);
    EXPECT_EQ(report.notes.size(), c.notes);
    // The extra word is the origin, which is listed even after an empty file.
    EXPECT_EQ(p.CompletionLists[kLanguageWords].Count(), c.languages + 1);
  }
}

}  // namespace
