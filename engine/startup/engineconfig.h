#pragma once
// data/config.cfg: the player's settings, five lines written by the configuration dialog.
//   1  screen: "0" window, "1" full screen
//   2  developer mode, 3  V-Sync, 4  reverb sound ("Hardware EAX Sound"): "-1" / "0"
//   5  the dialog hides its developer-mode controls: "-1" / "0" (the game does not read it)
#include <filesystem>
#include <string>
#include <vector>

#include "engine/startup/switches.h"

namespace quenplay {

// What the dialog shows and writes.
struct EngineConfig {
  int screen = 1;  // 0 window, 1 full screen
  bool devMode = false;
  bool vsync = true;
  bool eax = true;
  bool devOptionHidden = false;
};

// How a game run is set up, from config.cfg and then the switches.
struct RunSettings {
  bool window = false;  // runs in a window instead of full screen
  bool devMode = false;
  bool vsync = true;
  bool noEax = false;
  bool lowColour = false;
};

// Start-up's reading of lines 1..4: "0" on line 1 gives a window, "-1" on line 2 developer
// mode, "0" on line 3 V-Sync off, "0" on line 4 sound without reverb. Other values and missing
// lines change nothing.
void ApplyConfigLines(const std::vector<std::string>& lines, RunSettings& settings);
// The switches after the file: "-devmode" developer mode in a window, "-window", "-lowcolor",
// "-novsync", "-noeax".
void ApplySwitches(const Switches& switches, RunSettings& settings);

// The dialog's reading: line 1 the screen, lines 2..4 the flags as numbers or true/false words,
// line 5, when present, whether the developer-mode controls are hidden. A line that does not
// read keeps the preset.
EngineConfig ReadDialogConfig(const std::vector<std::string>& lines);
// The five lines the dialog writes.
std::vector<std::string> ConfigLines(const EngineConfig& config);

// config.cfg of a game folder: in its data folder (found ignoring letter case), also when the
// file does not exist yet.
std::filesystem::path ConfigFilePath(const std::filesystem::path& gameFolder);
// The lines of the file; false when it does not exist or cannot be read.
bool ReadConfigFile(const std::filesystem::path& file, std::vector<std::string>& lines);
// Replaces the file with the five lines (CR LF); the old file stays when the write fails.
bool WriteConfigFile(const std::filesystem::path& file, const EngineConfig& config,
                     std::string* error = nullptr);

}  // namespace quenplay
