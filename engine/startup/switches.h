#pragma once
// The engine's command-line switches. Only the first six arguments are looked at; each is
// compared whole ("-file:" + name is the loader's, see GameArchiveName).
#include <string>
#include <vector>

namespace quenplay {

inline constexpr int kSwitchArgumentCount = 6;

struct Switches {
  bool config = false;     // "-config": the configuration dialog runs instead of the game
  bool devMode = false;    // "-devmode": developer mode, in a window
  bool window = false;     // "-window"
  bool lowColour = false;  // "-lowcolor": the low bit depth (16 bits in full screen)
  bool noVsync = false;    // "-novsync"
  bool noEax = false;      // "-noeax": sound without reverb
};

// `arguments` are those after the program name.
Switches ParseSwitches(const std::vector<std::string>& arguments);

}  // namespace quenplay
