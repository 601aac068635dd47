#pragma once
// Argument helpers the text commands share: colours given as three numbers, and game fonts.
#include <cstdint>
#include <optional>

#include "engine/script/executor/commandtable.h"
#include "engine/world/world.h"

namespace quenplay::script {

// The colour of arguments first, first + 1 and first + 2 (red, green, blue, each evaluated) as
// red + 256 x green + 65536 x blue; empty optional when one of them is no number (the command
// stops there).
std::optional<std::uint32_t> ColourArguments(Interpreter& interpreter, const CommandCall& call,
                                             int first);

// Whether n names one of the game's fonts (1..FontCount).
bool GameFontLoaded(const World& world, int n);

}  // namespace quenplay::script
