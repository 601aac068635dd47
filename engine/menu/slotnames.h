#pragma once
// saves.ini: the ten slot names of the built-in menu, one a line, in the game's saves folder.
#include <filesystem>
#include <string>

#include "engine/world/tables.h"

namespace quenplay {

inline constexpr int kMenuSlots = 10;
inline constexpr std::size_t kSlotNameLength = 15;

// The default name of a slot: "save" + its number.
std::string DefaultSlotName(int slot);

// Reads the ten names of the file; false when it cannot be read. Lines the file does not have
// keep their default names.
bool ReadSlotNames(const std::filesystem::path& savesFolder,
                   FixedArray<std::string, 1, kMenuSlots>& names);
// Replaces the file with the ten names (through a temporary file); false with the reason.
bool WriteSlotNames(const std::filesystem::path& savesFolder,
                    const FixedArray<std::string, 1, kMenuSlots>& names, std::string* error);

// Whether a typed character may go into a slot name: letters, digits and the blank.
bool IsSlotNameCharacter(char c);

}  // namespace quenplay
