/*
 * Tests splitting of semicolon-separated lines, text in parentheses, path parts and semicolon
 * escaping. The tables print their input on failure, so that the failing row can be found.
 */
#include "common/text/fields.h"

#include <gtest/gtest.h>

namespace {

struct FieldCase { const char* line; int n; const char* want; };

// Fields count from 1 and keep their blanks. Number 0, an empty field and one past the end give
// the same empty text, so a caller cannot tell them apart.
TEST(GetField, TableOfCases) {
  const FieldCase cases[] = {
      {"a;b;c", 1, "a"}, {"a;b;c", 3, "c"}, {"a;b;c", 4, ""}, {";b", 1, ""}, {";b", 2, "b"},
      {" a ; b", 2, " b"}, {"a;;c", 2, ""}, {"", 1, ""}, {"abc", 1, "abc"}, {"a;b;", 3, ""},
      {"a;b", 0, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(common::GetField(c.line, c.n), c.want) << c.line << " #" << c.n;
    EXPECT_EQ(common::FieldView(c.line, c.n), c.want) << c.line << " #" << c.n;
  }
}

// The line is split before quotes are looked at: a quoted a;b becomes one piece with an opening
// quote and one with a closing quote, and each loses its single quote.
TEST(GetArgument, TableOfCases) {
  const FieldCase cases[] = {
      {"a;;b", 1, "a"}, {"a;;b", 2, ""}, {"a;;b", 3, "b"},
      {";a", 1, "a"},                       // a leading ";" is skipped
      {"x;y", 3, ""},                       // beyond the last argument
      {"  hello  ", 1, "hello"},            // blanks only, tabs stay
      {"\tx\t", 1, "\tx\t"},
      {"   ", 1, ""},
      {"\"\"two\"\"", 1, "\"two\""},        // one quote each end goes
      {"\" padded \"", 1, " padded "},      // blanks inside the quotes stay
      {"\"a;b\"", 1, "a"}, {"\"a;b\"", 2, "b"},  // ";" inside quotes still separates
      {"\"open", 1, "open"}, {"close\"", 1, "close"},
  };
  for (const auto& c : cases) EXPECT_EQ(common::GetArgument(c.line, c.n), c.want) << c.line << " #" << c.n;
}

struct TextCase { const char* in; const char* want; };

// The text runs from the first "(" to the next ")", or to the end when none closes it.
TEST(TextInParens, TableOfCases) {
  const TextCase cases[] = {
      {"say(hello", "hello"}, {"say", ""}, {"a(b)c(d)", "b"}, {"f( x ; y )", " x ; y "}, {"()", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(common::TextInParens(c.in), c.want) << c.in;
}

// Without a separator both parts are empty, even the name of a plain "x.adv".
TEST(PathParts, BothSeparators) {
  const struct { const char* path; const char* name; const char* folder; } cases[] = {
      {"C:\\x.adv", "x.adv", "C:"}, {"x.adv", "", ""}, {"C:\\Games\\x\\door.png", "door.png", "C:\\Games\\x"},
      {"/home/a/b.adv", "b.adv", "/home/a"}, {"mixed\\dir/f.txt", "f.txt", "mixed\\dir"}, {"dir\\", "", "dir"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(common::FileNamePart(c.path), c.name) << c.path;
    EXPECT_EQ(common::FolderPart(c.path), c.folder) << c.path;
  }
}

TEST(Semicolons, EscapeRoundTripAndForeignByte) {
  // The literals are split because the "b" after \xAF would be read as another hex digit.
  EXPECT_EQ(common::EscapeSemicolons("a;b;"), "a\xAF" "b\xAF");
  EXPECT_EQ(common::UnescapeSemicolons(common::EscapeSemicolons("set(x;1);go()")), "set(x;1);go()");
  // A script that already held the byte 0xAF reads back with ";" in its place.
  EXPECT_EQ(common::UnescapeSemicolons("a\xAF" "b"), "a;b");
  EXPECT_EQ(common::CommaToPoint("1,25;2,5"), "1.25;2.5");
}

}  // namespace
