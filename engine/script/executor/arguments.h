#pragma once
// The argument conventions every command handler shares, and the timed wait.
#include <optional>
#include <string>
#include <string_view>

#include "engine/script/executor/commandtable.h"

namespace quenplay::script {

class Interpreter;

// Argument n expanded (integer numbers) and lower-cased: how world names are given.
std::string NameArgument(Interpreter& interpreter, const CommandCall& call, int n);

// A number argument: the expression's value converted to a 32-bit integer; empty optional when
// the expression fails or its value is no integer (a "<" or ">" form, too large). The handler
// stops there. A handler with a relative base sets CurrentValue before calling it.
std::optional<int> NumberArgument(Interpreter& interpreter, std::string_view text);

// A seconds argument as logic steps: the expanded text (real numbers) read as whole seconds and
// up to three decimals after its last "." or ",", times 50, rounded. Empty optional when it is
// no number.
std::optional<int> SecondsArgument(Interpreter& interpreter, std::string_view text);
// The same text as seconds, before they become steps.
std::optional<double> SecondsValue(Interpreter& interpreter, std::string_view text);

// A character argument: the placed character named by argument n ("self" is SelfChar's
// character or else the focus character), searched in 1..RoomCharCount.
struct CharacterArg {
  bool stop = false;  // "self" with no self and no focus: the handler stops the chain
  int index = -1;     // RoomChars index; -1 names nobody (the handler does nothing)
};
CharacterArg CharacterArgument(Interpreter& interpreter, const CommandCall& call, int n);

// The 1-based walk-map cell of a pixel coordinate, and the pixel middle of a cell, for a cell
// size (CurrentCellSize). A size of 0 or less gives cell 1 and pixel 0.
int CellOfPosition(double pixels, double cellSize);
int CellMiddle(int cell, double cellSize);

// Holds the source the current command runs from for n steps (or -1: until the walking
// character stands): the running function's wait, else the loop's or main script's counter,
// else WaitMain.
void SetTimedWait(Interpreter& interpreter, int steps);

}  // namespace quenplay::script
