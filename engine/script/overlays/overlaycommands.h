#pragma once
// The overlay rooms and simulated clicks: a sub-room or the coin interface shown over the
// current room with a fade and their enter and exit blocks, the coin popped up at the pointer,
// a verb chosen on it, and clicks on room objects, characters and items made by a script.
// The logic step runs the fades and the closing commands; the interface pass draws the
// overlays.
#include "engine/script/executor/commandtable.h"

namespace quenplay::script {

// overlaycommands.cpp
CommandResult SubRoomCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult CoinSubCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult ReturnCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult CoinReturnCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult RealReturnCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult RealCoinReturnCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult PopupCoinCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult CommandCommand(Interpreter& interpreter, const CommandCall& call);

// simclick.cpp
CommandResult SimClickCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult CharSimClickCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult ItemSimClickCommand(Interpreter& interpreter, const CommandCall& call);

void RegisterOverlayCommands(HandlerTable& table);

}  // namespace quenplay::script
