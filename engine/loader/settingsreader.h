#pragma once
// game.001: the game settings, fonts, flags, verbs and media name tables.
#include <string>

#include "engine/loader/gametextreader.h"

namespace quenplay {

struct World;

// Reads game.001 into the world: FileVersion, the game-setting globals, the font fade times and
// FontCount, GameBools, Commands, Images, Sounds, Music and Movies with their counts. The first
// three characters of line 1 (the version text) go to versionText. Failures stay in the reader.
void ReadGameSettings(GameTextReader& reader, World& world, std::string& versionText);

}  // namespace quenplay
