/*
 * Each command turns its argument into flags or cursor state in the world and returns at once, so
 * the effect shows when other code next reads that state. The switches compare the whole argument
 * text in lower case, whereas instmouse evaluates its argument as a number and ignores one it
 * cannot use.
 */
#include "engine/script/pointer/pointercommands.h"

#include "common/text/lowercase.h"
#include "engine/script/executor/arguments.h"
#include "engine/script/interpreter.h"

namespace quenplay::script {

// Anything but "false" enables the menu, even an empty argument; the two mouse switches below need
// an exact "true".
CommandResult EnableMenuCommand(Interpreter& interpreter, const CommandCall& call) {
  interpreter.world().menu.MenuEnabled = common::LowerCase(call.args) != "false";
  return CommandResult::Continue;
}

CommandResult EnableMouseCommand(Interpreter& interpreter, const CommandCall& call) {
  PointerState& pointer = interpreter.world().pointer;
  const bool on = common::LowerCase(call.args) == "true";
  pointer.MouseDisabled = !on;
  pointer.PointerShown = on;
  return CommandResult::Continue;
}

// Changes only the drawing of the pointer; MouseDisabled keeps its value.
CommandResult ShowMouseCommand(Interpreter& interpreter, const CommandCall& call) {
  interpreter.world().pointer.PointerShown = common::LowerCase(call.args) == "true";
  return CommandResult::Continue;
}

CommandResult InstMouseCommand(Interpreter& interpreter, const CommandCall& call) {
  const auto n = NumberArgument(interpreter, call.args);
  if (!n || *n < 1 || *n > 8) return CommandResult::Continue;
  World& world = interpreter.world();
  Rmouse& mouse = world.MouseCursors;
  // Only a right-button setup that returns to a verb cursor has use for it.
  if (!mouse.rightKeepsCommand && !(mouse.rightSelectsSecond && mouse.rightMode == 1)) {
    return CommandResult::Continue;
  }
  mouse.instantSlot = *n;
  PointerState& pointer = world.pointer;
  // A verb being used goes back to the new slot after the running action.
  if (!pointer.CurrentCommand.empty()) return CommandResult::Continue;
  // Verb slots start at 2, so argument 1 selects slot 2.
  mouse.current = *n + 1;
  const int c = mouse.command[*n + 1];
  const World& read = world;
  // Codes 3 to 22 map to Commands 1 to 20; any other code leaves no command selected.
  pointer.CurrentCommand = c >= 3 && c - 2 <= 20 ? read.Commands[c - 2].name : std::string();
  pointer.ResetCursorRequest = false;
  return CommandResult::Continue;
}

void RegisterPointerCommands(HandlerTable& table) {
  SetHandlerByName(table, "enablemenu", &EnableMenuCommand);
  SetHandlerByName(table, "enablemouse", &EnableMouseCommand);
  SetHandlerByName(table, "showmouse", &ShowMouseCommand);
  SetHandlerByName(table, "instmouse", &InstMouseCommand);
}

}  // namespace quenplay::script
