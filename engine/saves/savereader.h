#pragma once
// The save-game reader: a whole file into fresh tables (SaveGameData), every line and number
// checked, before anything of the running game changes. A file that ends early, holds a field
// that must be a number and is not, an unknown section, or a walk map of neither layout is
// refused with a message naming the line. The game is only read: its names decide which
// entries of the file are kept.
#include <string>
#include <string_view>

#include "engine/saves/savedata.h"

namespace quenplay {

struct World;

// `bytes` must outlive `data` (its walk maps are views into them).
bool ReadSaveGame(std::string_view bytes, const World& world, SaveGameData& data,
                  std::string& error);

// Whether a save read this way was made by this game: at least half of the rooms it names are
// rooms of the game (a game without rooms takes any save without rooms). A save of another
// game is refused with a message.
bool SaveBelongsToGame(const SaveGameData& data, const World& world, std::string& error);

}  // namespace quenplay
