/*
 * Turns the leading command-line arguments into flags by comparing each with a fixed table of
 * texts.
 */
#include "engine/startup/switches.h"

#include <algorithm>

namespace quenplay {

Switches ParseSwitches(const std::vector<std::string>& arguments) {
  struct Entry {
    const char* text;
    bool Switches::*flag;
  };
  static constexpr Entry kSwitches[] = {
      {"-config", &Switches::config},     {"-devmode", &Switches::devMode},
      {"-window", &Switches::window},     {"-lowcolor", &Switches::lowColour},
      {"-novsync", &Switches::noVsync},   {"-noeax", &Switches::noEax},
  };
  Switches found;
  const std::size_t count =
      std::min<std::size_t>(arguments.size(), static_cast<std::size_t>(kSwitchArgumentCount));
  for (std::size_t i = 0; i < count; ++i) {
    for (const Entry& entry : kSwitches) {
      // The comparison is exact and case-sensitive: "-Window" sets nothing, unknown arguments are
      // ignored, and a repeated switch has no further effect.
      if (arguments[i] == entry.text) found.*entry.flag = true;
    }
  }
  return found;
}

}  // namespace quenplay
