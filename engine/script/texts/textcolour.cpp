#include "engine/script/texts/textcolour.h"

#include "engine/script/executor/arguments.h"

namespace quenplay::script {

std::optional<std::uint32_t> ColourArguments(Interpreter& interpreter, const CommandCall& call,
                                             int first) {
  int part[3] = {};
  for (int k = 0; k < 3; ++k) {
    const auto value = NumberArgument(interpreter, call.Arg(first + k));
    if (!value) return std::nullopt;
    part[k] = *value;
  }
  // Parts outside 0..255 run over into the next one, as the packing always did.
  return static_cast<std::uint32_t>(part[0]) + 256U * static_cast<std::uint32_t>(part[1]) +
         65536U * static_cast<std::uint32_t>(part[2]);
}

bool GameFontLoaded(const World& world, int n) { return n >= 1 && n <= world.FontCount; }

}  // namespace quenplay::script
