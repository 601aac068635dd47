#pragma once
// Where save games live: slot n in the game's saves folder as "save." + the number padded with
// zeros to three digits ("save.003", "save.010", "save.0100" for slot 100), slot 99 - the
// restart snapshot - as "restart.sav" in data/temp. Names are made from the slot number only,
// so no script argument reaches outside the two folders.
#include <filesystem>
#include <optional>
#include <string>

namespace quenplay {

inline constexpr int kRestartSlot = 99;

// "save.003" for slot 3, "restart.sav" for slot 99; empty for a negative slot.
std::string SaveFileName(int slot);

// The saves folder and data/temp of a game folder (each found ignoring letter case, or where
// it would be).
std::filesystem::path SavesFolder(const std::filesystem::path& gameFolder);
std::filesystem::path TempFolder(const std::filesystem::path& gameFolder);

// The file a save of the slot is written to; empty for a negative slot or without a game folder.
std::filesystem::path SaveFilePath(const std::filesystem::path& gameFolder, int slot);
// The slot's file when it exists (its name matched ignoring letter case).
std::optional<std::filesystem::path> FindSaveFile(const std::filesystem::path& gameFolder,
                                                  int slot);

}  // namespace quenplay
