#pragma once
// The data of a character exchange file ("char.dat"), line by line:
//
//   "//Character " + name
//   text colour, walk speed
//   per action 1..36: width, height, foot point x and y, the 30 frames (image 1, image 2,
//                     "x1;y1;x2;y2;" + script), the action's speed
//   the 20 extra action names, each followed by ";"
//
// The entity file's no-zoom, real-left, memory-resident, ghost, walk-sound, font and start-zoom
// lines are not carried: an imported character starts with them cleared (no walk sound, the
// default font, start zoom 100).
#include <string>
#include <string_view>
#include <vector>

#include "editor/files/textlines.h"
#include "editor/model/project.h"

namespace quendrel {

std::string WriteCharacterData(const Rcharacter& character);

// Reads "char.dat" into a fresh record (its name stays empty: the stored name is not used).
// Without the extra-names line the names are "Extra 1".."Extra 16" and UI texts 410..413.
bool ReadCharacterData(std::string_view bytes, Rcharacter& character, ReadReport& report);

// The image uses of a character: per action, per frame, image 1 then image 2, each the path of
// the Images entry of its name.
std::vector<std::string> CharacterImagePaths(const Project& project, const Rcharacter& character);

}  // namespace quendrel
