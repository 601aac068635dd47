#pragma once
// The files start-up makes in the game folder and shutdown removes again.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quenplay {

class MediaArchives;
struct Rkonsole;

// The empty file that tells the editor a game runs in this folder (live test).
inline constexpr char kRunningMarker[] = "ichlaufe.txt";
inline constexpr int kSaveSlotNames = 10;

// The splash picture: of data/loading.bmp, .gif, .jpg, .tga and .png the last that exists.
std::optional<std::filesystem::path> FindSplashPicture(const std::filesystem::path& gameFolder);

// The game archive that the arguments name ("-file:") is in the data folder; false with the
// message of the error box when it is not.
bool CheckGameArchive(const std::filesystem::path& gameFolder,
                      const std::vector<std::string>& arguments, std::string& message);

// The saves folder, made when missing, with saves.ini (ten lines "save1" .. "save10") written
// when that is missing. False with the reason when either cannot be made.
bool MakeSavesFolder(const std::filesystem::path& gameFolder, std::string* error = nullptr);

bool WriteRunningMarker(const std::filesystem::path& gameFolder, std::string* error = nullptr);
void RemoveRunningMarker(const std::filesystem::path& gameFolder);

// Unpacks every member of data/music.dat into the unpacking folder. Members whose names are
// not bare file names are skipped with a console line; a game without music.dat unpacks
// nothing.
void UnpackMusic(MediaArchives& archives, std::string_view password, Rkonsole& console);

}  // namespace quenplay
