/*
 * Finds the folder of the last built game, tells by a marker file whether a game runs there, and
 * writes the open script into it as an update file.
 */
#include "editor/editors/script/liveupdate.h"

#include "common/file/atomicfile.h"
#include "platform/fs/diskname.h"
#include "platform/fs/storedpath.h"

namespace quendrel {

std::filesystem::path LiveGameFolder(std::string_view lastGameDir) {
  if (lastGameDir.empty()) return {};
  return platform::ToDiskName(lastGameDir);
}

bool GameRunsIn(std::string_view lastGameDir) {
  const std::filesystem::path folder = LiveGameFolder(lastGameDir);
  return !folder.empty() && platform::FindFileInFolder(folder, "ichlaufe.txt").has_value();
}

std::string ScriptUpdateBytes(std::string_view id, const Lines& lines) {
  // Adds up the exact final size, two bytes of line end per line, so the string is allocated once.
  size_t size = id.size() + 2;
  for (const std::string& line : lines) size += line.size() + 2;
  std::string bytes;
  bytes.reserve(size);
  bytes.append(id).append("\r\n");
  for (const std::string& line : lines) bytes.append(line).append("\r\n");
  return bytes;
}

// Does not ask GameRunsIn, so the file is written even when no game is running; `error` may be
// null.
bool WriteScriptUpdate(std::string_view lastGameDir, std::string_view id, const Lines& lines, std::string* error) {
  const std::filesystem::path folder = LiveGameFolder(lastGameDir);
  if (folder.empty()) {
    if (error) *error = "No game has been built.";
    return false;
  }
  return common::ReplaceFile(folder / "updatescript.txt", ScriptUpdateBytes(id, lines), error);
}

}  // namespace quendrel
