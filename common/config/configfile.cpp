/*
 * Reads and changes settings by scanning whole lines, with one matching rule shared by reading and
 * writing. ReadConfigValue loads the file anew on each call through ConfigValues, while a kept
 * ConfigValues answers from its copy and does not see later writes.
 */
#include "common/config/configfile.h"

#include <system_error>
#include <vector>

#include "common/file/atomicfile.h"
#include "common/text/lines.h"

namespace common {

namespace {
bool Matches(const std::string& line, const std::string& key) {
  // The line must start with the key, a blank and "=": a longer key never matches a shorter one.
  return line.size() >= key.size() + 2 && line.compare(0, key.size(), key) == 0 &&
         line[key.size()] == ' ' && line[key.size() + 1] == '=';
}
}  // namespace

ConfigValues::ConfigValues(const std::string& fileName, const std::filesystem::path& folder) {
  std::error_code ec;
  const std::filesystem::path file = folder / fileName;
  // A missing file, a folder or a failed read leaves no lines, so Get then answers "-1".
  if (!std::filesystem::is_regular_file(file, ec) || !ReadTextLines(file, lines_)) lines_.clear();
}

std::string ConfigValues::Get(const std::string& key) const {
  std::string result = "-1";
  // The scan runs on after a match, so the last one wins. For key "lang", "lang = de" gives the
  // text from position 7, "de"; "lang =" gives an empty text, not "-1".
  for (const auto& line : lines_)
    if (Matches(line, key)) result = line.size() > key.size() + 3 ? line.substr(key.size() + 3) : std::string();
  return result;
}

std::string ReadConfigValue(const std::string& fileName, const std::filesystem::path& folder,
                            const std::string& key) {
  return ConfigValues(fileName, folder).Get(key);
}

bool WriteConfigValue(const std::string& fileName, const std::filesystem::path& folder,
                      const std::string& key, const std::string& value, std::string* error) {
  std::filesystem::path file = folder / fileName;
  std::error_code ec;
  const std::string line = key + " = " + value;
  if (!std::filesystem::exists(file, ec)) {
    // Reports "created" only when the new file really was written.
    return WriteTextLines(file, {line}, error);
  }
  std::vector<std::string> lines;
  if (!ReadTextLines(file, lines, error)) return false;
  bool matched = false;
  for (auto& l : lines) {
    if (Matches(l, key)) {
      l = line;
      matched = true;
    }
  }
  if (!matched) lines.push_back(line);
  // A rewrite of an existing file returns false even when it succeeds; a failure shows only in
  // error.
  WriteTextLines(file, lines, error);
  return false;
}

}  // namespace common
