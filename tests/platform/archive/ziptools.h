#pragma once
// Small helpers for the archive tests: running the common zip tools and handling file dates.
#include <sys/stat.h>
#include <utime.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

namespace ziptest {

inline std::string Quote(const std::filesystem::path& p) {
  std::string out = "'";
  for (char c : p.string()) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

inline bool HaveTool(const std::string& tool) {
  return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// Runs a shell command quietly; true when it exits with 0.
inline bool Run(const std::string& command) {
  return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

// A local date and time, as zip dates are kept (even seconds: zip dates have 2-second steps).
inline std::time_t LocalTime(int year, int month, int day, int hour, int minute, int second) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  tm.tm_isdst = -1;
  return std::mktime(&tm);
}

inline void SetFileTime(const std::filesystem::path& file, std::time_t t) {
  utimbuf times{t, t};
  utime(file.c_str(), &times);
}

inline std::time_t FileTime(const std::filesystem::path& file) {
  struct stat st{};
  return ::stat(file.c_str(), &st) == 0 ? st.st_mtime : 0;
}

}  // namespace ziptest
