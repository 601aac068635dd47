// Texts in save lines: plain ones as they stand, unusual ones escaped so that they read back.
#include "engine/saves/savefields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(SaveFields, TextsReadBackExactlyAndPlainOnesStayPlain) {
  struct Case {
    std::string text;
    std::string written;  // empty: the text itself
  };
  const Case cases[] = {
      {"Hello world", ""},
      {"50% off", ""},
      {"caf\xE9 \xA6 \xAF", ""},  // CP-1252 bytes pass as they are
      {"", ""},
      {"a;b", "\"a%3Bb\""},
      {" leading", "\" leading\""},
      {"trailing ", "\"trailing \""},
      {"\"quoted\"", "\"\"quoted\"\""},
      {"\"", "\"\"\""},
      {"50%; off", "\"50%25%3B off\""},
      {"two\r\nlines", "\"two%0D%0Alines\""},
  };
  for (const Case& c : cases) {
    const std::string written = quenplay::SaveText(c.text);
    EXPECT_EQ(written, c.written.empty() ? c.text : c.written) << c.text;
    const std::string line = "i;" + written + ";" + written + ";5";
    std::vector<std::string> fields;
    quenplay::SplitSaveFields(line, fields);
    ASSERT_EQ(fields.size(), 4u) << c.text;
    EXPECT_EQ(fields[1], c.text);
    EXPECT_EQ(fields[2], c.text);
    EXPECT_EQ(fields[3], "5");
  }
}

// Fields are read as script arguments are: blanks trimmed, one quote dropped at each end.
TEST(SaveFields, FieldsReadAsArguments) {
  std::vector<std::string> fields;
  quenplay::SplitSaveFields("  a ; \"b\" ;\"c;;", fields);
  EXPECT_EQ(fields, (std::vector<std::string>{"a", "b", "c", "", ""}));
  quenplay::SplitSaveFields(";x;y", fields);  // a leading ";" opens the first field
  EXPECT_EQ(fields, (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(quenplay::ReadSaveField("\"100%\""), "100%");  // no hex digits: kept as it is
}

TEST(SaveFields, Numbers) {
  EXPECT_EQ(quenplay::SaveInt(" -12"), -12);
  EXPECT_FALSE(quenplay::SaveInt("12a"));
  EXPECT_FALSE(quenplay::SaveInt(""));
  EXPECT_EQ(quenplay::SaveBool("5"), true);
  EXPECT_EQ(quenplay::SaveBool("0"), false);
  EXPECT_FALSE(quenplay::SaveBool("yes"));
  EXPECT_EQ(quenplay::SaveColour("4294967295"), 0xFFFFFFFFu);
  EXPECT_EQ(quenplay::SaveColour("-1"), 0xFFFFFFFFu);
  EXPECT_FALSE(quenplay::SaveColour("4294967296"));
  EXPECT_EQ(quenplay::SaveReal("1,5"), 1.5);
  EXPECT_FALSE(quenplay::SaveReal("x"));
}

}  // namespace
