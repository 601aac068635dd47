/*
 * Checks ShortDateText with a plain date and with a time value.
 */
#include "editor/shell/shortdate.h"

#include <gtest/gtest.h>

namespace quendrel {
namespace {

TEST(ShortDateText, MonthDayYearWithUnderscores) {
  EXPECT_EQ(ShortDateText(2026, 3, 7), "03_07_2026");
  EXPECT_EQ(ShortDateText(1999, 12, 31), "12_31_1999");
  std::tm tm{};
  // Years count from 1900 and months from 0, so 1 is February.
  tm.tm_year = 2024 - 1900;
  tm.tm_mon = 1;
  tm.tm_mday = 29;
  tm.tm_hour = 12;
  tm.tm_isdst = -1;
  EXPECT_EQ(ShortDateText(std::mktime(&tm)), "02_29_2024");
}

}  // namespace
}  // namespace quendrel
