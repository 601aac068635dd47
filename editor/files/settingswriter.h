#pragma once
// Writer of the project settings file (".001"): the game settings, fonts, the verbs and flags,
// the media and game trees and the four media tables, one value per line in a fixed order.
#include <string>

#include "editor/model/project.h"
#include "editor/tree/pooltrees.h"

namespace quendrel {

// The file's bytes (CP-1252, CR LF). The trees are written as they are: the save trims the
// media folders' trailing dots first (TrimFolderDots).
std::string WriteSettingsFile(const Project& project, const PoolTrees& trees);

}  // namespace quendrel
