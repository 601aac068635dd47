/*
 * Carries out script commands that write the GameBools and GameVars tables. A handler resolves the
 * name to a slot, evaluates the second argument if it has one, and writes only when both
 * succeeded. Number expressions pass through shared script state: CurrentValue must be set before
 * NumberArgument runs, and LastExpression is read after it. A variable holds an integer, a real
 * and a text side by side, and isString tells which side was written last.
 */
#include "engine/script/values/variablecommands.h"

#include <cmath>
#include <utility>

#include "common/text/lowercase.h"
#include "common/text/numbers.h"
#include "engine/script/executor/arguments.h"
#include "engine/script/interpreter.h"
#include "engine/script/values/lookups.h"
#include "engine/script/values/variables.h"

namespace quenplay::script {

CommandResult SetBoolCommand(Interpreter& interpreter, const CommandCall& call) {
  World& world = interpreter.world();
  const std::string name = NameArgument(interpreter, call, 1);
  const std::string value = common::LowerCase(call.Arg(2));
  // An empty name marks a free slot, so it must not be stored as the name of a used one.
  if (name.empty()) return CommandResult::Continue;
  int slot = FindGameBool(world, name);
  if (slot < 1) {
    slot = FirstFreeSlot(std::as_const(world).GameBools);
    if (slot < 1) return CommandResult::Continue;
    // The slot may lie one past the highest existing one; naming it is what takes it out of the
    // free slots.
    world.GameBools[slot].name = name;
  }
  // Only "true" in any case and "1" set the flag; other text, an empty argument included, clears
  // it.
  world.GameBools[slot].value = value == "true" || value == "1";
  return CommandResult::Continue;
}

namespace {

// setnum on "mousex" / "mousey" moves the system pointer: a relative expression counts from
// where the pointer is, an absolute one from the game window's client edge.
void MovePointer(Interpreter& interpreter, const CommandCall& call, bool x) {
  ScriptHost& host = interpreter.host();
  const IntPoint pointer = host.SystemPointer();
  // This has to precede NumberArgument, which takes CurrentValue as the base of a relative
  // expression.
  interpreter.world().script.CurrentValue = x ? pointer.x : pointer.y;
  const std::string expression = call.Arg(2);
  const bool relative = !expression.empty() && (expression[0] == '+' || expression[0] == '-' ||
                                                expression[0] == '*' || expression[0] == '/');
  // With the pointer at x 300 and the client edge at 100, "+20" gives 320 and needs no origin,
  // while "20" gives 20 + 100 = 120. A leading minus counts as relative, so "-5" means five to the
  // left.
  const IntPoint origin = relative ? IntPoint{} : host.ClientOrigin();
  const auto value = NumberArgument(interpreter, expression);
  if (!value) return;
  if (x) {
    host.MoveSystemPointer(*value + origin.x, pointer.y);
  } else {
    host.MoveSystemPointer(pointer.x, *value + origin.y);
  }
}

}  // namespace

CommandResult SetNumCommand(Interpreter& interpreter, const CommandCall& call) {
  World& world = interpreter.world();
  const std::string name = NameArgument(interpreter, call, 1);
  if (name == "mousex" || name == "mousey") {
    MovePointer(interpreter, call, name == "mousex");
    return CommandResult::Continue;
  }
  // A new name gets its slot here, before the expression is evaluated, so it stays created even
  // when the evaluation fails.
  const int slot = RecentFirstVariable(interpreter, name);
  if (slot < 1) return CommandResult::Continue;
  // The base is the real and not the rounded integer, so repeated relative changes keep their
  // fractions.
  world.script.CurrentValue = world.GameVars[slot].real;
  const auto value = NumberArgument(interpreter, call.Arg(2));
  if (!value) return CommandResult::Continue;
  Rgameint& var = world.GameVars[slot];
  var.value = *value;
  // NumberArgument returns only the integer; the unrounded result has to be taken from
  // LastExpression before another expression is evaluated.
  var.real = world.script.LastExpression;
  var.isString = false;
  return CommandResult::Continue;
}

CommandResult RandomNumCommand(Interpreter& interpreter, const CommandCall& call) {
  World& world = interpreter.world();
  const int slot = RecentFirstVariable(interpreter, NameArgument(interpreter, call, 1));
  if (slot < 1) return CommandResult::Continue;
  // A relative maximum such as "+6" counts from 0 and not from what an earlier command left in
  // CurrentValue.
  world.script.CurrentValue = 0.0;
  const auto maximum = NumberArgument(interpreter, call.Arg(2));
  if (!maximum) return CommandResult::Continue;
  // A maximum of 0 or below gives 1, as a maximum of 1 does.
  const int value = *maximum >= 1 ? 1 + interpreter.host().Random(*maximum) : 1;
  Rgameint& var = world.GameVars[slot];
  var.value = value;
  var.real = value;
  var.isString = false;
  return CommandResult::Continue;
}

// Searches GameVars itself instead of using the shared lookups: an unknown name creates nothing,
// RecentVars stays as it is, and string entries are passed over, so a number entry further back
// with the same name is still found.
CommandResult SqrtCommand(Interpreter& interpreter, const CommandCall& call) {
  World& world = interpreter.world();
  const std::string name = NameArgument(interpreter, call, 1);
  const World& read = world;
  const int last = read.GameVars.HighestSlot();
  for (int i = 1; i <= last; ++i) {
    const Rgameint& var = read.GameVars[i];
    if (var.name != name || var.isString || name.empty()) continue;
    // The square root of a negative number is an evaluation error: nothing changes.
    if (var.real < 0.0) return CommandResult::Continue;
    const double root = std::sqrt(var.real);
    Rgameint& target = world.GameVars[i];
    target.real = root;
    // The integer is rounded, not cut off: a real of 7 becomes 2.6458 with the integer 3.
    target.value = static_cast<int>(common::Round(root));
    return CommandResult::Continue;
  }
  return CommandResult::Continue;
}

CommandResult SetStringCommand(Interpreter& interpreter, const CommandCall& call) {
  World& world = interpreter.world();
  const int slot = PlainVariable(interpreter, NameArgument(interpreter, call, 1));
  if (slot < 1) return CommandResult::Continue;
  // The id is replaced by its language line first, so that the expansion below works on that line
  // and not on the id.
  const auto text = interpreter.LanguageText(call.Arg(2), "setstring");
  if (!text) return CommandResult::Continue;
  std::string expanded = interpreter.ExpandText(*text, false);
  Rgameint& var = world.GameVars[slot];
  // The expansion is complete before the old text is overwritten. The integer and the real keep
  // their former values.
  var.text = std::move(expanded);
  var.isString = true;
  return CommandResult::Continue;
}

void RegisterVariableCommands(HandlerTable& table) {
  SetHandlerByName(table, "setbool", &SetBoolCommand);
  SetHandlerByName(table, "setnum", &SetNumCommand);
  SetHandlerByName(table, "randomnum", &RandomNumCommand);
  SetHandlerByName(table, "sqrt", &SqrtCommand);
  SetHandlerByName(table, "setstring", &SetStringCommand);
}

}  // namespace quenplay::script
