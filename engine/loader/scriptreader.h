#pragma once
// game.003: the scripts of named scripts, items, placed characters, rooms, placed objects and
// walk-map cells.
#include <string_view>

#include "engine/loader/gametextreader.h"

namespace quenplay {

struct World;

// Reads game.003 after game.002. Only exact block headers start a block: "//Cutscene ",
// "//Item ", "//Character ", "//Room " followed by a name, "//Object " followed by
// instance ";" room, "//Walkmap #" followed by column and row as three digits each and the room,
// or the older "//Walkmap " with two digits each. Any other line, also one that begins with "//",
// belongs to the script it stands in. Empty lines are dropped and comments stripped. A header
// whose name is unknown gives its script to the entry of the previous block of that kind; a
// walk-map header outside the grid is a failure.
void ReadScripts(GameTextReader& reader, World& world);

// True for a line that starts a block of game.003.
bool IsScriptHeader(std::string_view line);

}  // namespace quenplay
