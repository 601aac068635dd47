#pragma once
// game.002: the cursors and the entity blocks (items, objects, characters, placed characters,
// rooms with walk maps, effect shapes and placed objects).
#include "engine/loader/gametextreader.h"

namespace quenplay {

struct World;

// Reads game.002 with the version of game.001 (world.game.FileVersion) and the settings read
// from it. Afterwards every placed character has its walk target cell. Failures stay in the
// reader.
void ReadEntities(GameTextReader& reader, World& world);

// The walk-map line's two layouts: shorter than this many characters the old 96 x 48 grid.
inline constexpr std::size_t kLargeWalkmapLine = 15001;

}  // namespace quenplay
