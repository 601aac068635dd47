#pragma once
// The checks that come before a build: every media file present, the text-scene background
// and the loading picture in the image pool, a game font, a start cutscene that names a script,
// and the rooms that the task bar, the coin interface and the custom menu need.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "editor/model/project.h"

namespace quendrel {

// The message of a file that does not exist: UI text 115, the path, UI text 116
// ("The File ... is not existent.").
std::string MissingFileMessage(std::string_view path);

// The image whose name equals `name` lower-cased; 0 when none.
int FindImageByName(const Project& project, std::string_view name);

// Runs the checks in their order and gives the message of the first that fails; nothing when
// the project can be built. Stored media paths are looked up as the project's media are
// (letter case ignored; relative ones against `projectDir`).
std::optional<std::string> CheckProjectForBuild(const Project& project, const std::filesystem::path& projectDir);

// Whether `executable` (absolute) can be a game's executable, checked before anything is
// written: it needs a file name, must not be a folder, and neither its folder nor the data
// folder beside it may be a file. The message of the first that fails, for the user; a folder
// that does not exist yet passes.
std::optional<std::string> CheckGameTarget(const std::filesystem::path& executable);

}  // namespace quendrel
