#pragma once
// Writer of the entity file (".002"): the cursor set, then every used item, object, character,
// placed character and room (with its effect shapes, inventory field, walkmap line and object
// instances), each kind in slot order.
#include <string>

#include "editor/model/project.h"

namespace quendrel {

std::string WriteEntityFile(const Project& project);

// The walkmap line of a room: two characters per cell ("1"/"0" blocked, then has-script),
// column 1..192 outer, row 1..96 inner; always 36864 characters.
std::string WalkmapLine(const Walkmap& walkmap);

inline constexpr int kWalkmapFileColumns = 192;
inline constexpr int kWalkmapFileRows = 96;

}  // namespace quendrel
