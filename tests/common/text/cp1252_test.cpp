/*
 * Tests conversion between single-byte text and UTF-8, both in memory and through line files:
 * bytes have to survive the round trip, and what cannot be converted becomes a replacement
 * character.
 */
#include "common/text/cp1252.h"

#include <gtest/gtest.h>

#include "common/text/lines.h"
#include "tests/support/tempdir.h"

namespace {

// Bytes without a printable character count too: 0x81 has to become U+0081 and come back.
TEST(Cp1252, EveryByteSurvivesUtf8RoundTrip) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  std::string utf8 = common::Cp1252ToUtf8(all);
  EXPECT_EQ(common::Utf8ToCp1252(utf8), all);
}

TEST(Cp1252, KnownMappings) {
  const struct { unsigned char byte; const char* utf8; } cases[] = {
      {0x80, "\u20AC"}, {0x9F, "\u0178"}, {0xE4, "\u00E4"}, {0xDF, "\u00DF"},
      {0xAF, "\u00AF"}, {0xA6, "\u00A6"}, {0x8A, "\u0160"}, {0x81, "\u0081"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(common::Cp1252ToUtf8(std::string(1, static_cast<char>(c.byte))), c.utf8) << int(c.byte);
    EXPECT_EQ(common::Utf8ToCp1252(c.utf8), std::string(1, static_cast<char>(c.byte))) << int(c.byte);
  }
}

TEST(Cp1252, UnmappableAndMalformedBecomeReplacement) {
  // A three-byte character gives one "?", not three.
  EXPECT_EQ(common::Utf8ToCp1252("a\u4E2Db"), "a?b");
  // A lead byte cut off at the end also gives one.
  EXPECT_EQ(common::Utf8ToCp1252("a\xC3"), "a?");
  EXPECT_EQ(common::Utf8ToCp1252("\xFF" "x", '_'), "_x");
}

TEST(Cp1252, EveryByteSurvivesFileRoundTrip) {
  // Each byte but CR and LF on a line of its own, written as CR LF lines and read back.
  std::vector<std::string> lines;
  // CR and LF are left out because they would end the line they stand on.
  for (int b = 0; b < 256; ++b)
    if (b != '\r' && b != '\n') lines.emplace_back(1, static_cast<char>(b));
  testsupport::TempDir dir;
  ASSERT_TRUE(common::WriteTextLines(dir / "all.txt", lines));
  std::vector<std::string> back;
  ASSERT_TRUE(common::ReadTextLines(dir / "all.txt", back));
  EXPECT_EQ(back, lines);
}

}  // namespace
