/*
 * Copies the project container to a path made from the project name and a local time. The clock
 * time is split into a date and a fraction of the day, these give the folders and the file name,
 * and the copy is then written there and given the container's date.
 */
#include "editor/files/backups.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <system_error>

#include "common/file/atomicfile.h"
#include "common/text/lines.h"
#include "common/text/numbers.h"
#include "platform/fs/diskname.h"

namespace quendrel {

namespace {

constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::string TwoDigits(int v) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d", v);
  return buf;
}

}  // namespace

LocalTime LocalTimeOf(std::chrono::system_clock::time_point when) {
  const std::time_t t = std::chrono::system_clock::to_time_t(when);
  std::tm tm{};
  localtime_r(&t, &tm);
  // The part of a second that time_t cannot hold.
  const auto subSecond = when - std::chrono::system_clock::from_time_t(t);
  const double seconds = tm.tm_hour * 3600.0 + tm.tm_min * 60.0 + tm.tm_sec +
                         std::chrono::duration<double>(subSecond).count();
  LocalTime lt;
  lt.year = tm.tm_year + 1900;
  lt.month = tm.tm_mon + 1;
  lt.day = tm.tm_mday;
  // 18:00:00 gives 64800 / 86400 = 0.75. The cap matters in a leap second, where the sum can pass
  // 86400.
  lt.dayFraction = std::fmin(seconds / 86400.0, 1.0);
  return lt;
}

// Cuts the decimal text and does not round: 0.1239 gives "123", 0.75 gives "750".
std::string DayThousandths(double dayFraction) {
  const std::string text = common::FloatToStr(dayFraction);
  std::string digits;
  // Tiny fractions come out with an exponent ("1E-5"): their thousandths are 000.
  if (text.rfind("0.", 0) == 0 && text.find('E') == std::string::npos) digits = text.substr(2, 3);
  else if (text == "1") digits = "999";  // rounded up from the last moment of the day
  digits.resize(3, '0');
  return digits;
}

std::filesystem::path BackupPath(const std::filesystem::path& backupsDir, const std::string& projectName,
                                 const LocalTime& time) {
  // Keeps the index inside kMonths; a month out of range is filed under "Jan".
  const int month = time.month >= 1 && time.month <= 12 ? time.month : 1;
  return backupsDir / (std::to_string(time.year) + " " + kMonths[month - 1]) / TwoDigits(time.day) /
         platform::ToDiskName(projectName + " " + DayThousandths(time.dayFraction) + ".adv");
}

bool MakeBackup(const std::filesystem::path& container, const std::filesystem::path& backupsDir,
                const std::string& projectName, const LocalTime& time, std::string* error) {
  const std::filesystem::path target = BackupPath(backupsDir, projectName, time);
  std::error_code ec;
  std::filesystem::create_directories(target.parent_path(), ec);
  if (ec) {
    if (error) *error = "Cannot make the backup folder " + target.parent_path().string() + ": " + ec.message();
    return false;
  }
  std::string bytes;
  // The container is read in full first, so when it cannot be read an earlier copy of the same
  // name stays as it was.
  if (!common::ReadFileBytes(container, bytes, error) || !common::ReplaceFile(target, bytes, error)) return false;
  const auto date = std::filesystem::last_write_time(container, ec);
  if (!ec) std::filesystem::last_write_time(target, date, ec);
  // Catches a failure to read the date as well as one to set it. The copy is already in place by
  // then, although the result is false.
  if (ec) {
    if (error) *error = "Cannot date the backup " + target.string() + ": " + ec.message();
    return false;
  }
  return true;
}

}  // namespace quendrel
