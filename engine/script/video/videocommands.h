#pragma once
// The video commands: playavi / playvideo show a video of the Movies table over the game (its
// file unpacked from movie.dat), stretched into a rectangle of the window, for its length
// rounded up to whole seconds (VideoCountdown, counted down by the scheduler, which runs
// stopavi one step before it ends); stopavi / stopvideo take it away. Flash movies cannot be
// played here: playswf behaves as if the movie ended at once, so nothing is shown and nothing
// waits. test (bring the video to the front) has nothing to do, the video is always in front.
#include "engine/script/executor/commandtable.h"

namespace quenplay::script {

CommandResult PlayAviCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult StopAviCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult PlaySwfCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult StopSwfCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult TestCommand(Interpreter& interpreter, const CommandCall& call);

void RegisterVideoCommands(HandlerTable& table);

}  // namespace quenplay::script
