/*
 * Puts the project path back together from the arguments, then sorts it into one of four outcomes,
 * from which ErrorText picks the message.
 */
#include "editor/shell/commandline.h"

#include <system_error>

namespace quendrel {

std::string ProjectPathFromArguments(const std::vector<std::string>& args) {
  std::string path;
  // With "My", "Games/a.adv" and "-16bit" after the program name, the result is "My Games/a.adv".
  for (size_t i = 1; i < args.size() && i <= 9; ++i) {
    if (args[i].empty() || args[i] == "-16bit") continue;
    if (!path.empty()) path += ' ';
    path += args[i];
  }
  return path;
}

int CommandLineProject::ErrorText() const {
  switch (status) {
    case Status::NotAdv: return 151;
    case Status::Missing: return 116;
    default: return 0;
  }
}

CommandLineProject CheckCommandLineProject(const std::string& path, const std::filesystem::path& editorDir) {
  CommandLineProject result;
  result.path = path;
  if (path.empty()) return result;
  // The length test comes first, as size() - 4 would wrap round on a shorter path. "game.ADV" is
  // refused.
  if (path.size() < 4 || path.compare(path.size() - 4, 4, ".adv") != 0) {
    result.status = CommandLineProject::Status::NotAdv;
    return result;
  }
  const bool bare = path.find_first_of("/\\") == std::string::npos;
  std::filesystem::path file = bare ? editorDir / path : std::filesystem::path(path);
  std::error_code ec;
  // The error code keeps this from throwing, so a folder named "x.adv" or an unreadable location
  // also counts as Missing.
  if (!std::filesystem::is_regular_file(file, ec)) {
    result.status = CommandLineProject::Status::Missing;
    return result;
  }
  file = std::filesystem::absolute(file, ec).lexically_normal();
  result.status = CommandLineProject::Status::Open;
  result.file = file;
  result.folder = file.parent_path();
  return result;
}

}  // namespace quendrel
