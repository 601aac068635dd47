/*
 * Formats dates with zero padding, from numbers or from a moment converted to local time.
 */
#include "editor/shell/shortdate.h"

#include <cstdio>

namespace quendrel {

std::string ShortDateText(int year, int month, int day) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d_%02d_%04d", month, day, year);
  return text;
}

std::string ShortDateText(std::time_t when) {
  std::tm tm{};
  localtime_r(&when, &tm);
  // tm counts years from 1900 and months from 0: 126 and 2 become 2026 and 3.
  return ShortDateText(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
}

}  // namespace quendrel
