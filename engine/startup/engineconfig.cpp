/*
 * Reads and writes the lines of the config file and turns them, or the command line switches, into
 * settings. Meaning depends on position alone, so the readers and ConfigLines must agree on the
 * line order. ApplyConfigLines and ApplySwitches change a RunSettings in place, while
 * ReadDialogConfig fills an EngineConfig that ConfigLines can turn back into lines.
 */
#include "engine/startup/engineconfig.h"

#include <system_error>

#include "common/text/lines.h"
#include "common/text/numbers.h"
#include "platform/fs/storedpath.h"

namespace quenplay {

namespace {

// Lines count from 1, and 0 must not be passed because number - 1 would wrap around. Null means
// the file is shorter.
const std::string* Line(const std::vector<std::string>& lines, std::size_t number) {
  return lines.size() >= number ? &lines[number - 1] : nullptr;
}

// A missing or unreadable line keeps the value the flag already has, which is how the defaults of
// EngineConfig survive.
void ReadFlag(const std::vector<std::string>& lines, std::size_t number, bool& flag) {
  if (const std::string* line = Line(lines, number)) {
    if (auto value = common::StrToBool(*line)) flag = *value;
  }
}

}  // namespace

// Each line can push its setting one way only, and just on an exact match; any other text leaves
// it alone. ApplySwitches pushes the shared settings the same way, so the order of the two calls
// does not change the result.
void ApplyConfigLines(const std::vector<std::string>& lines, RunSettings& settings) {
  auto is = [&lines](std::size_t number, const char* value) {
    const std::string* line = Line(lines, number);
    return line != nullptr && *line == value;
  };
  if (is(1, "0")) settings.window = true;
  if (is(2, "-1")) settings.devMode = true;
  if (is(3, "0")) settings.vsync = false;
  if (is(4, "0")) settings.noEax = true;
}

void ApplySwitches(const Switches& switches, RunSettings& settings) {
  // Developer mode also forces the window.
  if (switches.devMode) settings.devMode = settings.window = true;
  if (switches.window) settings.window = true;
  if (switches.lowColour) settings.lowColour = true;
  if (switches.noVsync) settings.vsync = false;
  if (switches.noEax) settings.noEax = true;
}

EngineConfig ReadDialogConfig(const std::vector<std::string>& lines) {
  EngineConfig config;
  if (const std::string* line = Line(lines, 1)) {
    // Any integer but 0 becomes 1, so "7" gives screen 1; text that is no integer keeps the
    // default.
    if (auto value = common::StrToInt(*line)) config.screen = *value == 0 ? 0 : 1;
  }
  ReadFlag(lines, 2, config.devMode);
  ReadFlag(lines, 3, config.vsync);
  ReadFlag(lines, 4, config.eax);
  ReadFlag(lines, 5, config.devOptionHidden);
  return config;
}

std::vector<std::string> ConfigLines(const EngineConfig& config) {
  return {std::to_string(config.screen), common::BoolToStr(config.devMode),
          common::BoolToStr(config.vsync), common::BoolToStr(config.eax),
          common::BoolToStr(config.devOptionHidden)};
}

std::filesystem::path ConfigFilePath(const std::filesystem::path& gameFolder) {
  return platform::ResolveStoredPath("data\\config.cfg", gameFolder).path;
}

bool ReadConfigFile(const std::filesystem::path& file, std::vector<std::string>& lines) {
  std::error_code ec;
  // With the error code, a missing file or a failed query gives false instead of an exception, and
  // lines stays untouched.
  if (!std::filesystem::is_regular_file(file, ec)) return false;
  return common::ReadTextLines(file, lines);
}

bool WriteConfigFile(const std::filesystem::path& file, const EngineConfig& config,
                     std::string* error) {
  return common::WriteTextLines(file, ConfigLines(config), error);
}

}  // namespace quenplay
