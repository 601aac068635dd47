/*
 * Binds the script words of the character commands to the functions that carry them out, by
 * filling entries of a handler table.
 */
#include "engine/script/characters/charactercommands.h"

namespace quenplay::script {

// Handlers are attached by name and no name occurs twice, so the order of the calls does not
// matter. runto has no line here: WalkToCommand tells it from walkto by the matched text.
void RegisterCharacterCommands(HandlerTable& table) {
  SetHandlerByName(table, "walkto", &WalkToCommand);
  SetHandlerByName(table, "stepto", &StepToCommand);
  SetHandlerByName(table, "beamto", &BeamToCommand);
  SetHandlerByName(table, "follow", &FollowCommand);
  SetHandlerByName(table, "lookto", &LookToCommand);
  SetHandlerByName(table, "setchar", &SetCharCommand);
  SetHandlerByName(table, "setfocus", &SetFocusCommand);
  SetHandlerByName(table, "runspeed", &RunSpeedCommand);
  SetHandlerByName(table, "loadchar", &LoadCharCommand);
  SetHandlerByName(table, "switchchar", &SwitchCharCommand);
  SetHandlerByName(table, "charzoom", &CharZoomCommand);
  SetHandlerByName(table, "stopzooming", &StopZoomingCommand);
  SetHandlerByName(table, "setcharlight", &SetCharLightCommand);
  SetHandlerByName(table, "setwalksound", &SetWalkSoundCommand);
  SetHandlerByName(table, "linkchar", &LinkCharCommand);
  SetHandlerByName(table, "unlinkchar", &UnlinkCharCommand);
}

}  // namespace quenplay::script
