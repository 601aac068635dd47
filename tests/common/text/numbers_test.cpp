/*
 * Pins the conversions between text and int32, bool and double, and the rounding of doubles,
 * against tables of exact results. Text that cannot be converted has to give an empty optional,
 * and the failing row's input is printed with the mismatch.
 */
#include "common/text/numbers.h"

#include <gtest/gtest.h>

namespace {

// Hexadecimal digits after $ fill all 32 bits, so $FFFFFFFF reads as -1, while the decimal
// 2147483648, one above INT32_MAX, is refused. Leading blanks pass, a trailing blank does not.
TEST(StrToInt, TableOfCases) {
  const struct { const char* text; std::optional<int32_t> want; } cases[] = {
      {"12", 12}, {"-7", -7}, {"+3", 3}, {"  5", 5}, {"5 ", std::nullopt}, {"", std::nullopt},
      {"abc", std::nullopt}, {"1.5", std::nullopt}, {"$FF", 255}, {"0x10", 16},
      {"2147483647", 2147483647}, {"2147483648", std::nullopt}, {"-2147483648", INT32_MIN},
      {"$FFFFFFFF", -1}, {"-", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(common::StrToInt(c.text), c.want) << c.text;
  EXPECT_EQ(common::StrToIntDef("x", 9), 9);
}

TEST(StrToBool, NumbersAndWords) {
  const struct { const char* text; std::optional<bool> want; } cases[] = {
      {"-1", true}, {"0", false}, {"1", true}, {"TRUE", true}, {"false", false}, {"yes", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(common::StrToBool(c.text), c.want) << c.text;
  EXPECT_EQ(common::BoolToStr(true), "-1");
  EXPECT_EQ(common::BoolToStr(false), "0");
}

TEST(FloatText, GeneralFormatRoundTrip) {
  const struct { double v; const char* text; } cases[] = {
      {1.0, "1"}, {0.66, "0.66"}, {1.25, "1.25"}, {-2.5, "-2.5"}, {0.0, "0"}, {1e20, "1E20"},
      {1e-5, "1E-5"}, {123456789012345.0, "123456789012345"}, {0.1, "0.1"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(common::FloatToStr(c.v), c.text);
    // Compared without a tolerance: the printed text has to give back the very same double.
    EXPECT_EQ(common::StrToFloat(c.text), c.v) << c.text;
  }
  // Unlike StrToInt, the float reader accepts a trailing blank.
  EXPECT_EQ(common::StrToFloat(" 1.5 "), 1.5);
  EXPECT_EQ(common::StrToFloat("1,5"), std::nullopt);
  EXPECT_EQ(common::StrToFloat(""), std::nullopt);
}

TEST(Round, HalvesToEven) {
  const struct { double v; int64_t want; } cases[] = {
      {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {-2.6, -3},
  };
  for (const auto& c : cases) EXPECT_EQ(common::Round(c.v), c.want) << c.v;
  EXPECT_EQ(common::Trunc(-2.7), -2);
  EXPECT_EQ(common::Trunc(2.7), 2);
}

}  // namespace
