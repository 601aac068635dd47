#pragma once
// The commands that steer the running of scripts rather than the game world: waits and timers
// (waits.cpp), cutscenes, minicuts, the end of a skip and restart (cutscenes.cpp), functions and
// break (functions.cpp), and saving, loading, quitting and the script switch (flowcommands.cpp).
#include "engine/script/executor/commandtable.h"

namespace quenplay::script {

CommandResult WaitCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult MovieWaitCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult TimerCommand(Interpreter& interpreter, const CommandCall& call);

CommandResult StopSkipCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult CutsceneCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult MinicutCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult RestartCommand(Interpreter& interpreter, const CommandCall& call);

CommandResult FunctionCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult StopFunctionCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult BreakCommand(Interpreter& interpreter, const CommandCall& call);

CommandResult QuitCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult LoadGameCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult SaveGameCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult TurnItOffCommand(Interpreter& interpreter, const CommandCall& call);

void RegisterFlowCommands(HandlerTable& table);

}  // namespace quenplay::script
