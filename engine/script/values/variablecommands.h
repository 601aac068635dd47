#pragma once
// The commands that write variables: setbool, setnum, randomnum, sqrt, setstring.
#include "engine/script/executor/commandtable.h"

namespace quenplay::script {

CommandResult SetBoolCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult SetNumCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult RandomNumCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult SqrtCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult SetStringCommand(Interpreter& interpreter, const CommandCall& call);

void RegisterVariableCommands(HandlerTable& table);

}  // namespace quenplay::script
