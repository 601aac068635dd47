#pragma once
// The sound and music commands: one-shot sounds on the ten places of the sound history
// (playsound, stopsound), looping sounds on the five loop channels (loopsound, loopstop), music
// in the two music slots that the logic step cross-fades (playmusic, stopmusic, fadespeed,
// musicvolume), the voice volume (speechvolume) and the reverb environment (seteax). Streams
// come from the sound cache through the ScriptHost; music files from data/temp, where start-up
// unpacked music.dat. Every channel plays at its base rate scaled to the timer speed.
#include "engine/script/executor/commandtable.h"

namespace quenplay::script {

CommandResult PlaySoundCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult StopSoundCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult LoopSoundCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult LoopStopCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult PlayMusicCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult StopMusicCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult FadeSpeedCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult MusicVolumeCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult SpeechVolumeCommand(Interpreter& interpreter, const CommandCall& call);
CommandResult SetEaxCommand(Interpreter& interpreter, const CommandCall& call);

void RegisterSoundCommands(HandlerTable& table);

}  // namespace quenplay::script
