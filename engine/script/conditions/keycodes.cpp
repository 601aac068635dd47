/*
 * Translates the name of a key into its Windows virtual-key code by rule for letters, digits and
 * F1 to F9, and by table for the rest.
 */
#include "engine/script/conditions/keycodes.h"

namespace quenplay::script {

int KeyCodeOfName(std::string_view name) {
  if (name.size() == 1) {
    const char c = name[0];
    // For digits and upper-case letters the virtual-key code equals the ASCII code, so 'A' gives
    // 65.
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) return c;
    return -1;
  }
  static constexpr struct {
    std::string_view name;
    int code;
  } kNames[] = {
      {"ESC", 27},   {"SPACE", 32}, {"UP", 38},   {"DOWN", 40},      {"RIGHT", 39},
      {"LEFT", 37},  {"ENTER", 13}, {"CTRL", 17}, {"STRG", 17},      {"ALT", 18},
      {"SHIFT", 16}, {"BACKSPACE", 8}, {"F10", 121},
  };
  for (const auto& key : kNames) {
    if (key.name == name) return key.code;
  }
  if (name.size() == 2 && name[0] == 'F' && name[1] >= '1' && name[1] <= '9') {
    // "F3" gives 112 + 2 = 114; F10 has three characters and sits in the table.
    return 112 + (name[1] - '1');
  }
  return -1;
}

}  // namespace quenplay::script
