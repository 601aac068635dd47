/*
 * Looks up and prepares what a run needs in the game folder: the splash picture, the archive
 * check, the saves folder, the running marker and the unpacked music. The functions keep no state
 * between calls and find stored names through the platform's path lookups. Failures come back as
 * false with a reason, except in UnpackMusic, which writes them to the console and lets the caller
 * go on.
 */
#include "engine/startup/gamefolder.h"

#include <system_error>

#include "common/file/atomicfile.h"
#include "common/text/lines.h"
#include "engine/loader/gameloader.h"
#include "engine/media/mediaarchives.h"
#include "engine/world/console.h"
#include "platform/fs/barename.h"
#include "platform/fs/storedpath.h"

namespace quenplay {

namespace {

// Stores the reason only when the caller passed a string, and returns false so that a failing step
// can report and leave in one statement.
bool Fail(std::string* error, const std::string& message) {
  if (error) *error = message;
  return false;
}

}  // namespace

std::optional<std::filesystem::path> FindSplashPicture(const std::filesystem::path& gameFolder) {
  static constexpr const char* kNames[] = {"loading.bmp", "loading.gif", "loading.jpg",
                                           "loading.tga", "loading.png"};
  const platform::ResolvedPath data = platform::ResolveStoredPath("data", gameFolder);
  if (!data.found) return std::nullopt;
  std::optional<std::filesystem::path> picture;
  // There is no break on a hit, so a later name replaces an earlier one: with loading.bmp and
  // loading.png both present, the .png is returned.
  for (const char* name : kNames) {
    if (auto file = platform::FindFileInFolder(data.path, name)) picture = file;
  }
  return picture;
}

bool CheckGameArchive(const std::filesystem::path& gameFolder,
                      const std::vector<std::string>& arguments, std::string& message) {
  const std::string name = GameArchiveName(arguments);
  // The message is set before the checks so that each early return already carries it; only
  // success clears it.
  message = "data\\" + name + " could not be found!";
  // Must come before the path is built: a name with folder parts is refused here and never joined
  // to "data\\".
  if (!platform::IsBareFileName(name)) return false;
  const platform::ResolvedPath file = platform::ResolveStoredPath("data\\" + name, gameFolder);
  std::error_code ec;
  if (!file.found || !std::filesystem::is_regular_file(file.path, ec)) return false;
  message.clear();
  return true;
}

bool MakeSavesFolder(const std::filesystem::path& gameFolder, std::string* error) {
  const platform::ResolvedPath saves = platform::ResolveStoredPath("saves", gameFolder);
  std::error_code ec;
  if (!std::filesystem::is_directory(saves.path, ec)) {
    // create_directory makes one level only, so the game folder itself must exist. It also resets
    // ec, so an error left by the is_directory test does not count.
    std::filesystem::create_directory(saves.path, ec);
    if (ec) return Fail(error, saves.path.string() + ": " + ec.message());
  }
  // An existing saves.ini is left untouched, which keeps the slot names already in it.
  if (platform::FindFileInFolder(saves.path, "saves.ini")) return true;
  std::vector<std::string> names;
  for (int slot = 1; slot <= kSaveSlotNames; ++slot) names.push_back("save" + std::to_string(slot));
  return common::WriteTextLines(saves.path / "saves.ini", names, error);
}

bool WriteRunningMarker(const std::filesystem::path& gameFolder, std::string* error) {
  return common::ReplaceFile(gameFolder / kRunningMarker, "", error);
}

void RemoveRunningMarker(const std::filesystem::path& gameFolder) {
  std::error_code ec;
  // The error code overload does not throw on a file system error, and a marker that is already
  // gone is no error.
  std::filesystem::remove(gameFolder / kRunningMarker, ec);
}

void UnpackMusic(MediaArchives& archives, std::string_view password, Rkonsole& console) {
  if (!platform::FindFileInFolder(archives.dataFolder(), "music.dat")) return;
  std::string error;
  const platform::ArchiveReader* music = archives.Archive("music.dat", &error);
  std::vector<std::string> skipped;
  if (music != nullptr) {
    std::error_code ec;
    std::filesystem::create_directories(archives.tempFolder(), ec);
    // Text in error after this point means failure, so a successful extraction clears it. Skipped
    // members are listed below in either case.
    if (music->ExtractAll(archives.tempFolder(), password, &skipped, &error)) error.clear();
  }
  for (const std::string& line : skipped) AddConsoleLine(console, StatusLine(line));
  if (!error.empty()) AddConsoleLine(console, StatusLine("data\\music.dat: " + error));
}

}  // namespace quenplay
