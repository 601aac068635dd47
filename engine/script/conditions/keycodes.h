#pragma once
// Key names of the key conditions.
#include <string_view>

namespace quenplay::script {

// The virtual-key code a key name stands for (upper-case: "A", "7", "SPACE", "F3", "STRG"...);
// -1 for a text that names no key.
int KeyCodeOfName(std::string_view name);

}  // namespace quenplay::script
