#pragma once
// Key-value settings files: one "key = value" line per setting, CR LF, lines kept in the order
// their keys were first written. Used for the editor's config.ini and the engine's strings.sav
// and nums.sav. Paths are resolved against the given folder; the current folder never changes.
#include <filesystem>
#include <string>
#include <vector>

namespace common {

// The value of the last line that begins with key + " =" (everything after key + " = "), or
// "-1" when the file or the key is missing or the file cannot be read.
std::string ReadConfigValue(const std::string& fileName, const std::filesystem::path& folder,
                            const std::string& key);

// The file read once, for a caller that wants many keys: Get(key) is what ReadConfigValue gives
// for the file as it was when it was read.
class ConfigValues {
public:
  ConfigValues(const std::string& fileName, const std::filesystem::path& folder);
  std::string Get(const std::string& key) const;

private:
  std::vector<std::string> lines_;
};

// Sets key to value: every line beginning with key + " =" is replaced by key + " = " + value,
// or the line is appended when none matched. The file is replaced atomically. Returns true when
// the file had to be created (and was). On failure `error` (when given) receives the message and the old
// file stays as it was.
bool WriteConfigValue(const std::string& fileName, const std::filesystem::path& folder,
                      const std::string& key, const std::string& value, std::string* error = nullptr);

}  // namespace common
