#pragma once
// The commands that take the pointer and the built-in menu from the player and give them back,
// and pre-select a verb cursor: enablemenu, enablemouse, showmouse, instmouse. They set flags
// and cursor state that the pointer and key handlers and the cursor drawing obey.
#include "engine/script/executor/commandtable.h"

namespace quenplay::script {

CommandResult EnableMenuCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult EnableMouseCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult ShowMouseCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult InstMouseCommand(Interpreter& interpreter, const CommandCall& call);

void RegisterPointerCommands(HandlerTable& table);

}  // namespace quenplay::script
