/*
 * Keeps the menu's ten slot names and the lines of saves.ini in step, line n holding the name of
 * slot n.
 */
#include "engine/menu/slotnames.h"

#include <vector>

#include "common/text/lines.h"
#include "platform/fs/storedpath.h"

namespace quenplay {

std::string DefaultSlotName(int slot) { return "save" + std::to_string(slot); }

bool ReadSlotNames(const std::filesystem::path& savesFolder,
                   FixedArray<std::string, 1, kMenuSlots>& names) {
  // Defaults go in before any return, so names is completely set even when the result is false.
  for (int n = 1; n <= kMenuSlots; ++n) names[n] = DefaultSlotName(n);
  const auto file = platform::FindFileInFolder(savesFolder, "saves.ini");
  std::vector<std::string> lines;
  if (!file || !common::ReadTextLines(*file, lines)) return false;
  // Lines count from 0 and slots from 1. Lines after the tenth are ignored, and an empty line
  // gives an empty name.
  for (int n = 1; n <= kMenuSlots && n <= static_cast<int>(lines.size()); ++n) {
    names[n] = lines[static_cast<std::size_t>(n - 1)];
  }
  return true;
}

bool WriteSlotNames(const std::filesystem::path& savesFolder,
                    const FixedArray<std::string, 1, kMenuSlots>& names, std::string* error) {
  std::vector<std::string> lines;
  for (int n = 1; n <= kMenuSlots; ++n) lines.push_back(names[n]);
  // A file that is found is replaced under its own path; the plain name serves to create a new
  // one.
  const auto existing = platform::FindFileInFolder(savesFolder, "saves.ini");
  return common::WriteTextLines(existing ? *existing : savesFolder / "saves.ini", lines, error);
}

bool IsSlotNameCharacter(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == ' ';
}

}  // namespace quenplay
