#pragma once
// The commands of the 1000 text slots: textout, textalign, bindtext, movetext, texthide,
// hidealltext, showalltext. A slot number outside 1..1000 makes a command do nothing; the logic
// step fades, moves and re-expands the slots, the draw passes show them.
#include "engine/script/executor/commandtable.h"

namespace quenplay::script {

CommandResult TextOutCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult TextAlignCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult BindTextCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult MoveTextCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult TextHideCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult HideAllTextCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult ShowAllTextCommand(Interpreter& interpreter, const CommandCall& call);

void RegisterTextSlotCommands(HandlerTable& table);

}  // namespace quenplay::script
