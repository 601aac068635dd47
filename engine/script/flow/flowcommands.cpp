#include "engine/script/flow/flowcommands.h"

#include <string>

#include "common/text/lowercase.h"
#include "engine/script/executor/arguments.h"
#include "engine/script/interpreter.h"

namespace quenplay::script {

namespace {

// The slot of savegame and loadgame: the argument text lower-cased and evaluated.
std::optional<int> SlotArgument(Interpreter& interpreter, const CommandCall& call) {
  return NumberArgument(interpreter, common::LowerCase(call.args));
}

}  // namespace

CommandResult QuitCommand(Interpreter& interpreter, const CommandCall&) {
  // Every line beginning with "quit" closes the game; no later test of the chain is made.
  interpreter.host().Quit();
  return CommandResult::EndChain;
}

CommandResult LoadGameCommand(Interpreter& interpreter, const CommandCall& call) {
  if (const auto slot = SlotArgument(interpreter, call)) interpreter.host().LoadGame(*slot);
  return CommandResult::Continue;
}

CommandResult SaveGameCommand(Interpreter& interpreter, const CommandCall& call) {
  if (const auto slot = SlotArgument(interpreter, call)) interpreter.host().SaveGame(*slot);
  return CommandResult::Continue;
}

CommandResult TurnItOffCommand(Interpreter& interpreter, const CommandCall&) {
  // Once set, only a line typed in the developer console (run outside the step) clears it.
  bool& runSwitch = interpreter.world().script.RunSwitch;
  runSwitch = !runSwitch;
  return CommandResult::Continue;
}

void RegisterFlowCommands(HandlerTable& table) {
  SetHandlerByName(table, "wait", &WaitCommand);
  SetHandlerByName(table, "moviewait", &MovieWaitCommand);
  SetHandlerByName(table, "timer", &TimerCommand);
  SetHandlerByName(table, "stopskip", &StopSkipCommand);
  SetHandlerByName(table, "cutscene", &CutsceneCommand);
  SetHandlerByName(table, "minicut", &MinicutCommand);
  SetHandlerByName(table, "restart", &RestartCommand);
  SetHandlerByName(table, "function", &FunctionCommand);
  SetHandlerByName(table, "stopfunction", &StopFunctionCommand);
  SetHandlerByName(table, "break", &BreakCommand);
  SetHandlerByName(table, "quit", &QuitCommand);
  SetHandlerByName(table, "loadgame", &LoadGameCommand);
  SetHandlerByName(table, "savegame", &SaveGameCommand);
  SetHandlerByName(table, "turnitoff", &TurnItOffCommand);
}

}  // namespace quenplay::script
