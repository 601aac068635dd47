#pragma once
// The commands that set how texts are shown: showinfo (the hover label), infotextcolor,
// offtextcolor, setfont, textspeed, textenabled and setlanguage.
#include "engine/script/executor/commandtable.h"

namespace quenplay::script {

CommandResult ShowInfoCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult InfoTextColorCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult OffTextColorCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult SetFontCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult TextSpeedCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult TextEnabledCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult SetLanguageCommand(Interpreter& interpreter, const CommandCall& call);

void RegisterTextSettingCommands(HandlerTable& table);

}  // namespace quenplay::script
