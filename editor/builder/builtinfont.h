#pragma once
// The built-in font of every game, "font.dat": the engine's developer console, info pages and
// built-in menu draw with it. It comes from the install's data folder and the builder copies it
// into each game; this makes it with the game-font renderer:
//   font.dat        zip, deflated (level 9): fontsta.bm1, fontsta.al1, ..., then fontdata.sta
//   fontsta.bm<p>   colour page p, fontsta.al<p> alpha page p (as the game fonts' pages)
//   fontdata.sta    the metrics, as a game font's
#include <filesystem>
#include <string>

#include "editor/model/entities.h"

namespace quendrel {

// The face and style of the built-in font.
RFont BuiltInFontDefinition();

// Draws the built-in font and writes font.dat at `file` (replacing an older one whole).
bool WriteBuiltInFontArchive(const std::filesystem::path& file, std::string* error = nullptr);

}  // namespace quendrel
