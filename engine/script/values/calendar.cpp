#include <chrono>

#include "common/text/numbers.h"
#include "engine/script/interpreter.h"

namespace quenplay::script {

namespace {

// Day number of a date with 2001-01-01 as day 1.
long DayNumber(const LocalTime& now) {
  using namespace std::chrono;
  const year_month_day date{year{now.year}, month{static_cast<unsigned>(now.month)},
                            day{static_cast<unsigned>(now.day)}};
  const year_month_day first{year{2001}, month{1}, day{1}};
  return (sys_days{date} - sys_days{first}).count() + 1;
}

}  // namespace

// The calendar walks years and months with every fourth year a leap year; that is exact for the
// years the games are played in.
int Interpreter::CalendarPart(int part) {
  if (part < 1 || part > 3) return 0;
  long d = DayNumber(host_.Now());
  if (d < 1) return 0;
  int y = 2001;
  while ((y % 4 == 0 ? 366 : 365) < d) {
    d -= y % 4 == 0 ? 366 : 365;
    ++y;
  }
  if (part == 1) return y;
  static constexpr int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int m = 1;
  for (;;) {
    const int length = m == 2 && y % 4 == 0 ? 29 : kMonthDays[m - 1];
    if (m == 12 || length >= d) break;
    d -= length;
    ++m;
  }
  return part == 2 ? m : static_cast<int>(d);
}

int Interpreter::ClockPart(int part) {
  const long s = static_cast<long>(common::Round(host_.Now().secondsOfDay));
  const long hour = (s / 60) / 60;
  const long minute = s / 60 - 60 * hour;
  const long second = s - 3600 * hour - 60 * minute;
  switch (part) {
    case 1: return static_cast<int>(hour);
    case 2: return static_cast<int>(minute);
    case 3: return static_cast<int>(second);
    default: return 0;
  }
}

}  // namespace quenplay::script
