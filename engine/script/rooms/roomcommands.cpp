/*
 * Binds the command words of room and object scripts to their handlers in the caller's table.
 */
#include "engine/script/rooms/roomcommands.h"

namespace quenplay::script {

void RegisterRoomCommands(HandlerTable& table) {
  // LoadRoomCommand writes "loadroom (...)" as its deferred command and tests for that prefix, so
  // this spelling must stay in step with it.
  SetHandlerByName(table, "loadroom", &LoadRoomCommand);
  SetHandlerByName(table, "unloadroom", &UnloadRoomCommand);
  SetHandlerByName(table, "setscreenchange", &SetScreenChangeCommand);
  SetHandlerByName(table, "setobj", &SetObjCommand);
  SetHandlerByName(table, "instobj", &InstObjCommand);
  SetHandlerByName(table, "moveobj", &MoveObjCommand);
  SetHandlerByName(table, "group", &GroupCommand);
  SetHandlerByName(table, "setobjlight", &SetObjLightCommand);
  SetHandlerByName(table, "setlight", &SetLightCommand);
  SetHandlerByName(table, "setpos", &SetPosCommand);
  SetHandlerByName(table, "scrollspeed", &ScrollSpeedCommand);
  SetHandlerByName(table, "setwalkmap", &SetWalkmapCommand);
  // Unlike its neighbours, this word is written with underscores.
  SetHandlerByName(table, "set_rect_walkmap", &SetRectWalkmapCommand);
  SetHandlerByName(table, "jiggle", &JiggleCommand);
  SetHandlerByName(table, "taskbar", &TaskbarCommand);
}

}  // namespace quenplay::script
