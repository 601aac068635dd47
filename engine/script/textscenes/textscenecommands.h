#pragma once
// The text-scene commands: textscene, textscenestyle, activate, deactivate, gotolevel and
// endscene. The rows step and the choice of a row are the interpreter's TextSceneRows and
// ChooseTextSceneRow (textscenerows.cpp).
#include <string>
#include <string_view>

#include "engine/script/executor/commandtable.h"

namespace quenplay::script {

CommandResult TextSceneCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult TextSceneStyleCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult ActivateCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult DeactivateCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult GotoLevelCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult EndSceneCommand(Interpreter& interpreter, const CommandCall& call);

void RegisterTextSceneCommands(HandlerTable& table);

// A row text that is a text id ("|#" + five digits + "#|") becomes the current language's row
// text of that number; any other text, and an id that names no row, stays as it is.
std::string RowLanguageText(const Interpreter& interpreter, std::string_view text);

}  // namespace quenplay::script
