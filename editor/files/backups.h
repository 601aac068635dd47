#pragma once
// Dated backup copies of the project container, made by every save while the game settings'
// "Create Backups" is checked: <backups>/<yyyy> <Mon>/<dd>/<project name> <ttt>.adv, where ttt
// is the thousandths of the day (so the name changes every 86.4 seconds and a second save within
// the same thousandth replaces the first copy). The backups folder is chosen by the caller (the
// editor's own folder when writable, else the user's configuration folder).
#include <chrono>
#include <filesystem>
#include <string>

namespace quendrel {

struct LocalTime {
  int year = 2000;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  double dayFraction = 0;  // time of day as a fraction of the day, 0 <= f < 1
};

LocalTime LocalTimeOf(std::chrono::system_clock::time_point when);

// The three digits of the day fraction after "0." in its 15-digit decimal text, padded with
// zeros ("0.5" -> "500", midnight -> "000").
std::string DayThousandths(double dayFraction);

// The backup's path below `backupsDir` for a project name (CP-1252) at a time.
std::filesystem::path BackupPath(const std::filesystem::path& backupsDir, const std::string& projectName,
                                 const LocalTime& time);

// Copies the container to its backup path, making the folders that are missing and replacing a
// copy of the same name; the copy keeps the container's file date. False with a message.
bool MakeBackup(const std::filesystem::path& container, const std::filesystem::path& backupsDir,
                const std::string& projectName, const LocalTime& time, std::string* error = nullptr);

}  // namespace quendrel
