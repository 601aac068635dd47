/*
 * Checks how a script line is coloured: ColourScriptLine writes one style value per character into
 * a buffer that the caller sizes to the line. Styles turns those values into letters, so that an
 * expected result can be written under its line, character for character. The keyword lookup is
 * tested on its own as well.
 */
#include "editor/editors/script/scriptcolouring.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The styles of a line as one letter per character: . plain, K keyword, S sign, D digit,
// P placeholder, C comment, M comment mark, Q string.
std::string Styles(std::string_view line) {
  std::vector<uint8_t> styles(line.size(), 255);
  quendrel::ColourScriptLine(line, styles.data());
  std::string out;
  // The style value is the index into this string, so the order of the letters must follow the
  // numeric values of the styles.
  for (uint8_t s : styles) out += ".KSDPCMQ"[s];
  return out;
}

// Placeholders and comments are coloured even inside a string, which then goes on until its
// closing quote. A string, placeholder, comment or mark left open runs to the end of the line.
TEST(ScriptColouring, EachRuleOnALine) {
  struct Case {
    const char* line;
    const char* styles;
  };
  const Case cases[] = {
      {"walkto (self; 12)", "KKKKKK.S....S.DDS"},
      {"WalkTo(x)", "KKKKKKS.S"},
      {"setscreenchange(a)", "..............."
                             "S.S"},  // not a keyword, unlike the shortened form
      {"setscreenchang", "KKKKKKKKKKKKKK"},
      {"ifnot_bool leftactions", "KKKKKKKKKK.KKKKKKKKKKK"},
      {"sqrt movetext", "...........  "},
      {"lamp2 a+b", "....D.@S."},
      {"[who] x", "PPPPP.."},
      {"(* note &x% *) on", "CCCCCCCCMMMCCC.KK"},
      {"speech(self; \"hi [n] (*c*) there\")", "KKKKKKS....S.QQQQPPPQCCCCCQQQQQQQS"},
      {"\"open string", "QQQQQQQQQQQQ"},
      {"[open", "PPPPP"},
      {"(* open &mark", "CCCCCCCCMMMMM"},
      {"{ } < > - * /", "S.S.S.S.S.S.S"},
      {"", ""},
  };
  for (const Case& c : cases) {
    std::string expected = c.styles;
    // A blank or "@" in the expected styles also stands for plain.
    for (char& ch : expected)
      if (ch == ' ' || ch == '@') ch = '.';
    EXPECT_EQ(Styles(c.line), expected) << c.line;
  }
}

TEST(ScriptColouring, The158KeywordsInAnyLetterCase) {
  EXPECT_EQ(quendrel::ScriptKeywordCount(), 158);
  // The expected result is true for the listed words except "charsimclick".
  for (const char* word : {"on", "IF_BOOL", "ifnot_yobj", "stopsound", "charsimclick"})
    EXPECT_EQ(quendrel::IsScriptKeyword(word), std::string(word) != "charsimclick") << word;
  for (const char* word : {"setscreenchange", "realreturn", "showinv", "showinventory", "enablemenu", "particleview",
                           "movetext", "sqrt", "", "walk"})
    EXPECT_FALSE(quendrel::IsScriptKeyword(word)) << word;
}

}  // namespace
