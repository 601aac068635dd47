#pragma once
// Reader of the entity file (".002"). Blocks may come in any order; placed characters and
// object instances are kept only when the character or object they name (exactly, letter case
// included) was read before them, and the next one then takes the next slot. Tables fill from
// slot 1 in file order and stop at their capacity (a note says so; the rest is read and left
// out). A line between blocks that starts no block is passed over with a note.
#include <string>
#include <string_view>

#include "editor/files/textlines.h"
#include "editor/model/project.h"

namespace quendrel {

// Reads into a project fresh from allesneu, with the version of the settings file. Fills
// completion lists 12, 14, 15 and 16 (the script reader sorts them). Stops with report.error
// at a bad number or boolean or a block cut short by the end of the file.
bool ReadEntityFile(std::string_view bytes, const std::string& fileName, int version, Project& project,
                    ReadReport& report);

// The shapes a room gets before its own are read: inactive floor mirrors at 105 * k.
Rfxshape DefaultFxShape(int k);

}  // namespace quendrel
