#pragma once
// The main window's status bar counts: used slots (non-empty names) of each table.
#include <string>

#include "editor/model/project.h"

namespace quendrel {

// Panel 0, e.g. "IMAGES: 12 |SOUNDS: 3 |MUSIC: 2 |VIDEO: 0" (UI texts 6, 8, 7, 9). CP-1252.
std::string MediaCountsText(const Project& project);
// Panel 1, e.g. "Item: 3 |Object: 10 |Character: 2 |Script: 5 |Room: 4" (UI texts 32, 30, 31,
// 33, 29). CP-1252.
std::string EntityCountsText(const Project& project);

}  // namespace quendrel
