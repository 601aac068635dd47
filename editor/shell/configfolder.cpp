/*
 * Picks the first usable folder in a fixed order: the editor's own, XDG_CONFIG_HOME when absolute,
 * HOME, and last the temporary folder.
 */
#include "editor/shell/configfolder.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace quendrel {

std::filesystem::path ConfigFolder(const std::filesystem::path& editorDir) {
  // Creating files in a folder needs search permission as well as write permission.
  if (!editorDir.empty() && ::access(editorDir.c_str(), W_OK | X_OK) == 0) return editorDir;
  std::filesystem::path base;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/')
    base = xdg;
  else if (const char* home = std::getenv("HOME"); home && *home)
    base = std::filesystem::path(home) / ".config";
  else
    base = std::filesystem::temp_directory_path();
  std::filesystem::path folder = base / "quendrel";
  std::error_code ec;
  // A failure is not reported here; the path is returned all the same.
  std::filesystem::create_directories(folder, ec);
  return folder;
}

}  // namespace quendrel
