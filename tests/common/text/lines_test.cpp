#include "common/text/lines.h"

#include <gtest/gtest.h>

#include "common/text/lowercase.h"

namespace {

using Lines = std::vector<std::string>;

TEST(SplitLines, LineEndings) {
  const struct { const char* bytes; Lines want; } cases[] = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\rb\nc", {"a", "b", "c"}},   // a lone CR or LF ends a line, a last line needs no end
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"\n", {""}},
      {"", {}},
      {"a\n\rb", {"a", "", "b"}},     // LF then CR: two endings
  };
  for (const auto& c : cases) EXPECT_EQ(common::SplitLines(c.bytes), c.want) << c.bytes;
}

TEST(JoinLines, CrLfAfterEveryLine) {
  EXPECT_EQ(common::JoinLines({"a", "", "b"}), "a\r\n\r\nb\r\n");
  EXPECT_EQ(common::JoinLines({}), "");
}

TEST(LowerCase, Cp1252Letters) {
  EXPECT_EQ(common::LowerCase("ABC xyz \xC4\xD6\xDC \xD7 \x8A\x8C\x8E\x9F"), "abc xyz \xE4\xF6\xFC \xD7 \x9A\x9C\x9E\xFF");
  EXPECT_TRUE(common::SameText("Door", "dOOR"));
  EXPECT_FALSE(common::SameText("Door", "Doors"));
}

}  // namespace
