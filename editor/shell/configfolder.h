#pragma once
// Where the editor keeps config.ini and its backups: its own folder when that is writable, else
// the user's config folder ($XDG_CONFIG_HOME/quendrel, or ~/.config/quendrel), made when missing.
#include <filesystem>

namespace quendrel {

std::filesystem::path ConfigFolder(const std::filesystem::path& editorDir);

}  // namespace quendrel
