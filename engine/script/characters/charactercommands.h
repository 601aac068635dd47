/*
 * Handlers for the script commands that act on placed characters, all with one signature: they
 * read their arguments from the call, change the world the interpreter holds, and answer Continue
 * or EndChain. Some build on others through command text: a step is turned into a walkto line, and
 * a follow stores a lookto line in arriveCommand. Registration puts the handlers into the command
 * table, which ties them to their script words.
 */
#pragma once
// The commands that move, place, turn, animate and configure placed characters, and the one
// that picks the player's character.
#include "engine/script/executor/commandtable.h"

namespace quenplay::script {

// walkcommands.cpp
CommandResult WalkToCommand(Interpreter& interpreter, const CommandCall& call);  // and runto
CommandResult StepToCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult BeamToCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult FollowCommand(Interpreter& interpreter, const CommandCall& call);

// posecommands.cpp
CommandResult LookToCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult SetCharCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult SetFocusCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult RunSpeedCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult LoadCharCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult SwitchCharCommand(Interpreter& interpreter, const CommandCall& call);

// lookcommands.cpp
CommandResult CharZoomCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult StopZoomingCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult SetCharLightCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult SetWalkSoundCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult LinkCharCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult UnlinkCharCommand(Interpreter& interpreter, const CommandCall& call);

void RegisterCharacterCommands(HandlerTable& table);

}  // namespace quenplay::script
