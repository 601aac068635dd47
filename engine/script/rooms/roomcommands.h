#pragma once
// The room and object commands: room changes with their transitions, the states, moves, groups
// and tints of room objects, the room light, the view, walk maps, the screen shake and the task
// bar. The logic step's room change, moves, tints, scrolling and shake carry on from what they
// set.
#include "engine/script/executor/commandtable.h"

namespace quenplay::script {

// roomchangecommands.cpp
CommandResult LoadRoomCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult UnloadRoomCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult SetScreenChangeCommand(Interpreter& interpreter, const CommandCall& call);

// objectcommands.cpp
CommandResult SetObjCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult InstObjCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult MoveObjCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult GroupCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult SetObjLightCommand(Interpreter& interpreter, const CommandCall& call);

// viewcommands.cpp
CommandResult SetLightCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult SetPosCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult ScrollSpeedCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult SetWalkmapCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult SetRectWalkmapCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult JiggleCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult TaskbarCommand(Interpreter& interpreter, const CommandCall& call);

void RegisterRoomCommands(HandlerTable& table);

}  // namespace quenplay::script
