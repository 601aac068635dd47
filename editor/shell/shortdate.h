#pragma once
// The editor's one way of writing a date as text, "mm_dd_yyyy": month and day with two digits,
// the year with four ("03_07_2026" for 7 March 2026).
#include <ctime>
#include <string>

namespace quendrel {

std::string ShortDateText(int year, int month, int day);
// The local date of a moment.
std::string ShortDateText(std::time_t when);

}  // namespace quendrel
