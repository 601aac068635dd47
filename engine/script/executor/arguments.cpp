/*
 * Turns the raw text of a command's arguments into names, numbers, logic steps, characters and
 * walk-map cells, and stores timed waits. The parsers expand or evaluate text through the
 * interpreter first and convert afterwards, so a failed conversion comes back as an empty
 * optional. SecondsArgument builds on SecondsValue, and CharacterArgument on NameArgument.
 */
#include "engine/script/executor/arguments.h"

#include "common/text/lowercase.h"
#include "common/text/numbers.h"
#include "engine/script/interpreter.h"

namespace quenplay::script {

std::string NameArgument(Interpreter& interpreter, const CommandCall& call, int n) {
  return common::LowerCase(interpreter.ExpandText(call.Arg(n), false));
}

std::optional<int> NumberArgument(Interpreter& interpreter, std::string_view text) {
  const auto value = interpreter.EvalExpression(text);
  if (!value) return std::nullopt;
  return common::StrToInt(*value);
}

std::optional<double> SecondsValue(Interpreter& interpreter, std::string_view text) {
  const std::string t = interpreter.ExpandText(text, true);
  const std::size_t p = t.find_last_of(".,");
  double seconds = 0.0;
  if (p == std::string::npos) {
    const auto whole = common::StrToInt(t);
    if (!whole) return std::nullopt;
    seconds = *whole;
  } else {
    const auto whole = common::StrToInt(std::string_view(t).substr(0, p));
    if (!whole) return std::nullopt;
    seconds = *whole;
    // Each decimal counts a tenth of the one before: "1.24" gives 1 + 0.2 + 0.04, which
    // SecondsArgument turns into 62 steps. Characters after the third decimal are not looked at.
    double scale = 0.1;
    for (std::size_t k = p + 1; k < t.size() && k <= p + 3; ++k, scale /= 10.0) {
      if (t[k] < '0' || t[k] > '9') return std::nullopt;
      seconds += scale * (t[k] - '0');
    }
  }
  return seconds;
}

std::optional<int> SecondsArgument(Interpreter& interpreter, std::string_view text) {
  const auto seconds = SecondsValue(interpreter, text);
  if (!seconds) return std::nullopt;
  const int64_t steps = common::Round(*seconds * 50.0);
  // The range is checked on 64 bits because the cast to int could not hold a larger step count.
  if (steps > INT32_MAX || steps < INT32_MIN) return std::nullopt;
  return static_cast<int>(steps);
}

CharacterArg CharacterArgument(Interpreter& interpreter, const CommandCall& call, int n) {
  const World& w = interpreter.world();
  std::string name = NameArgument(interpreter, call, n);
  if (name == "self") {
    const int self = w.script.SelfChar;
    name = self != -1 ? w.RoomChars[self].name : w.view.FocusCharacter;
  }
  if (name == kNoFocus) return CharacterArg{true, -1};
  // Bounded by both the count and the highest slot; among equal names the lowest index wins.
  const int last = std::min(w.RoomCharCount, w.RoomChars.HighestSlot());
  for (int i = 1; i <= last; ++i) {
    if (!name.empty() && w.RoomChars[i].name == name) return CharacterArg{false, i};
  }
  return CharacterArg{};
}

int CellOfPosition(double pixels, double cellSize) {
  if (cellSize <= 0.0) return 1;
  // With 20-pixel cells, pixel 45 gives 2 + 1 = cell 3, whose CellMiddle is 60 - 10 = 50.
  return static_cast<int>(common::Trunc(pixels / cellSize)) + 1;
}

int CellMiddle(int cell, double cellSize) {
  if (cellSize <= 0.0) return 0;
  return static_cast<int>(common::Round(cell * cellSize - cellSize / 2.0));
}

void SetTimedWait(Interpreter& interpreter, int steps) {
  ScriptState& s = interpreter.world().script;
  if (!s.InLoop1 && !s.InLoop2 && !s.InMainScript && !s.InFunction) s.WaitMain = steps;
  // A function's wait goes to its own slot and leaves the loop and main script counters untouched;
  // with a slot out of range nothing is stored.
  if (s.InFunction) {
    if (interpreter.world().FunctionSlots.InRange(s.FunctionSlot)) {
      interpreter.world().FunctionSlots[s.FunctionSlot].wait = steps;
    }
    return;
  }
  if (s.InLoop1) s.WaitLoop1 = steps;
  if (s.InLoop2) s.WaitLoop2 = steps;
  if (s.InMainScript) s.WaitMainScript = steps;
}

}  // namespace quenplay::script
