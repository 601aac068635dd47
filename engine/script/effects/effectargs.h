#pragma once
// How the effect and particle commands read their arguments: expressions (an empty one is 0),
// number texts (placeholders expanded, then a plain integer), words (lower-cased), and the
// alpha values the effect state keeps in the top byte of a colour.
#include <cstdint>
#include <optional>
#include <string>

#include "common/text/lowercase.h"
#include "common/text/numbers.h"
#include "engine/script/executor/arguments.h"
#include "engine/script/interpreter.h"

namespace quenplay::script {

class EffectArgs {
 public:
  EffectArgs(Interpreter& interpreter, const CommandCall& call)
      : interpreter_(interpreter), call_(call) {}

  // Argument n through the expression evaluator; nothing when it is no integer.
  std::optional<int> Expression(int n) { return NumberArgument(interpreter_, call_.Arg(n)); }
  // Argument n with its placeholders expanded, as a plain integer; nothing when it is none.
  std::optional<int> Text(int n) {
    return common::StrToInt(interpreter_.ExpandText(call_.Arg(n), false));
  }
  std::string Word(int n) const { return common::LowerCase(call_.Arg(n)); }
  std::string Raw(int n) const { return call_.Arg(n); }

 private:
  Interpreter& interpreter_;
  const CommandCall& call_;
};

// An alpha value shifted into the top byte of a colour, wrapping as a 32-bit value does.
inline std::uint32_t AlphaOf(std::int64_t alpha) {
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(alpha) << 24);
}

// A percentage of the full alpha 254 (the overlays) or 255, rounded.
inline std::int64_t PercentOf(int percent, double full) { return common::Round(percent * full); }

// 0 .. n-1 from the host's generator; 0 when n is 1 or less.
inline int RandomBelow(Interpreter& interpreter, int n) {
  return n <= 1 ? 0 : interpreter.host().Random(n);
}

}  // namespace quenplay::script
