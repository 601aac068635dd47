#pragma once
// entertext: opens the one-line text prompt (EnterText) in which the player types into a string
// variable. The keyboard handlers edit the variable while the prompt is open; the logic step
// keeps the prompt's shown text current and the interface pass draws it.
#include "engine/script/executor/commandtable.h"

namespace quenplay::script {

CommandResult EnterTextCommand(Interpreter& interpreter, const CommandCall& call);

void RegisterEnterTextCommand(HandlerTable& table);

}  // namespace quenplay::script
