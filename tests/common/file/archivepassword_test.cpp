/*
 * Tests a code that writes each password character as its byte value times a multiplier, in three
 * decimal digits. The tests cover the number range, the layout and the input that both directions
 * refuse.
 */
#include "common/file/archivepassword.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// 48 is "0" and 122 is "z", the lowest and highest codes among digits and letters. Multipliers
// from 3 to 8 pass: 48 * 3 = 144 and 122 * 8 = 976.
TEST(ArchivePassword, EveryCodeGivesThreeDigits) {
  for (int m : common::kArchivePasswordMultipliers) {
    EXPECT_GE(48 * m, 100) << m;
    EXPECT_LE(122 * m, 999) << m;
  }
}

TEST(ArchivePassword, RoundTripAndLayout) {
  const std::string password = "09AZaz12345678901xyZ";
  const std::string line = common::EncodeArchivePassword(password);
  ASSERT_EQ(line.size(), 60U);
  // "0" (48) x 7 in group 1, "x" (120) x 5 in group 4.
  EXPECT_EQ(line.substr(0, 3), "336");
  // The "x" is character 17 counted from 0, so its digits start at 17 * 3 = 51.
  EXPECT_EQ(line.substr(51, 3), "600");
  std::string back;
  ASSERT_TRUE(common::DecodeArchivePassword(line + "  ", back));
  EXPECT_EQ(back, password);
}

TEST(ArchivePassword, RejectsWhatTheEncoderNeverWrites) {
  const std::string good = common::EncodeArchivePassword("abcdefghijABCDEFGHIJ");
  std::string notMultiple = good;
  // "a" gives 97 * 7 = 679; the 9 goes down to stay a digit, and 678 is no multiple of 7.
  notMultiple[2] = static_cast<char>(notMultiple[2] == '9' ? '8' : notMultiple[2] + 1);
  const struct {
    const char* what;
    std::string line;
  } cases[] = {
      {"empty", ""},
      {"short", good.substr(0, 57)},
      {"long", good + "000"},
      {"letter", std::string("x").append(good, 1)},
      {"not a multiple", notMultiple},
      {"outside the alphabet", std::string("280").append(good, 3)},  // 280 / 7 = 40 "("
  };
  for (const auto& c : cases) {
    std::string out = "unchanged";
    EXPECT_FALSE(common::DecodeArchivePassword(c.line, out)) << c.what;
    EXPECT_EQ(out, "unchanged") << c.what;
  }
  EXPECT_EQ(common::EncodeArchivePassword("short"), "");
  EXPECT_EQ(common::EncodeArchivePassword("abcdefghijABCDEFGHI!"), "");
}

}  // namespace
