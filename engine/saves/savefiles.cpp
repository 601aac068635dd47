/*
 * Maps a slot number to a file name and then to a path in one of two folders, the restart slot
 * going to its own. SaveFilePath gives a path even when the file does not exist yet, while
 * FindSaveFile answers only for a file that is there.
 */
#include "engine/saves/savefiles.h"

#include "platform/fs/storedpath.h"

namespace quenplay {

std::string SaveFileName(int slot) {
  if (slot < 0) return {};
  if (slot == kRestartSlot) return "restart.sav";
  return (slot <= 9 ? "save.00" : "save.0") + std::to_string(slot);
}

std::filesystem::path SavesFolder(const std::filesystem::path& gameFolder) {
  return platform::ResolveStoredPath("saves", gameFolder).path;
}

std::filesystem::path TempFolder(const std::filesystem::path& gameFolder) {
  return platform::ResolveStoredPath("data\\temp", gameFolder).path;
}

std::filesystem::path SaveFilePath(const std::filesystem::path& gameFolder, int slot) {
  const std::string name = SaveFileName(slot);
  if (name.empty() || gameFolder.empty()) return {};
  const std::filesystem::path folder =
      slot == kRestartSlot ? TempFolder(gameFolder) : SavesFolder(gameFolder);
  // An existing file whose name differs only in letter case is reused, so a save replaces it
  // instead of adding a second file beside it.
  if (auto found = platform::FindFileInFolder(folder, name)) return *found;
  return folder / name;
}

std::optional<std::filesystem::path> FindSaveFile(const std::filesystem::path& gameFolder,
                                                  int slot) {
  const std::string name = SaveFileName(slot);
  if (name.empty() || gameFolder.empty()) return std::nullopt;
  const std::filesystem::path folder =
      slot == kRestartSlot ? TempFolder(gameFolder) : SavesFolder(gameFolder);
  return platform::FindFileInFolder(folder, name);
}

}  // namespace quenplay
