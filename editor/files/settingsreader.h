#pragma once
// Reader of the project settings file (".001"). Lines are taken by position; the version on
// line 1 decides which optional lines are present (common/text/versiongate.h) and is used for
// the other three files too.
#include <filesystem>
#include <string>
#include <string_view>

#include "editor/files/textlines.h"
#include "editor/model/project.h"
#include "editor/tree/pooltrees.h"

namespace quendrel {

// Reads into a project fresh from allesneu and its trees. Fills the game settings, fonts, verbs,
// flags, trees, the media tables and the completion lists 2, 6..11. A bad number or boolean, a
// missing section end line or a file that ends early stops the reading with report.error set;
// the project is then half-filled and must be thrown away. `version` receives the file version.
// After a successful reading the caller closes the room window when GameWidth is not 640.
// The game icon's path is kept only when it names an existing file (found as stored paths are,
// relative to `projectDir`).
bool ReadSettingsFile(std::string_view bytes, const std::string& fileName, const std::filesystem::path& projectDir,
                      Project& project, PoolTrees& trees, int& version, ReadReport& report);

}  // namespace quendrel
