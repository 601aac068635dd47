// stopskip, cutscene, minicut and restart: the cutscene state CutMode.
#include <string>
#include <utility>

#include "common/text/lowercase.h"
#include "engine/script/executor/arguments.h"
#include "engine/script/flow/flowcommands.h"
#include "engine/script/interpreter.h"
#include "engine/script/values/lookups.h"
#include "platform/audio/audiodevice.h"

namespace quenplay::script {

namespace {

constexpr int kRestartSlot = 99;  // the snapshot taken at start-up

// A new cutscene or minicut from its top, with nothing held back from an earlier skip.
void StartFromTop(Rcutmode& cut) {
  cut.skipping = false;
  cut.deferredMusic.clear();
  cut.deferredRoom.clear();
  cut.line = 0;
  cut.column = 1;
  cut.idle = false;
  cut.running = true;
}

bool DontHide(const CommandCall& call, int n) {
  return common::LowerCase(call.Arg(n)) == "donthide";
}

}  // namespace

CommandResult StopSkipCommand(Interpreter& interpreter, const CommandCall&) {
  World& w = interpreter.world();
  Rcutmode& cut = w.CutMode;
  if (!cut.skipping) return CommandResult::Continue;
  cut.skipping = false;
  w.step.TimerSpeed = 50.0;
  // The skip is over, so these run now instead of being held back again.
  const std::string music = std::exchange(cut.deferredMusic, {});
  const std::string room = std::exchange(cut.deferredRoom, {});
  if (!music.empty()) interpreter.ExecuteScriptCommand(music);
  if (!room.empty()) interpreter.ExecuteScriptCommand(room);
  interpreter.ExecuteScriptCommand("wait(0.5)");
  return CommandResult::Continue;
}

CommandResult CutsceneCommand(Interpreter& interpreter, const CommandCall& call) {
  World& w = interpreter.world();
  if (w.TextMode.active) return CommandResult::Continue;
  interpreter.ExecuteScriptCommand("stopskip()");
  const std::string name = NameArgument(interpreter, call, 1);
  if (FindCutscene(w, name) < 1) return CommandResult::Continue;
  w.script.HideInterface = !DontHide(call, 2);
  Rcutmode& cut = w.CutMode;
  cut.minicut = false;
  cut.name = name;
  StartFromTop(cut);
  // The new cutscene starts in a later step, once all speech has ended.
  w.script.WaitMain = 1;
  w.script.PendingAction.clear();
  return CommandResult::Continue;
}

CommandResult MinicutCommand(Interpreter& interpreter, const CommandCall& call) {
  World& w = interpreter.world();
  w.script.HideInterface = !DontHide(call, 1);
  StartFromTop(w.CutMode);
  w.CutMode.minicut = true;
  w.script.WaitMain = 1;
  return CommandResult::Continue;
}

CommandResult RestartCommand(Interpreter& interpreter, const CommandCall&) {
  World& w = interpreter.world();
  interpreter.ExecuteScriptCommand("stopmusic()");
  const World& read = w;
  if (platform::AudioDevice* audio = interpreter.host().Audio()) {
    for (int k = 1; k <= 5; ++k) {
      const SoundHandle stream = read.sound.EffectChannels[k].stream;
      if (stream) audio->Stop(stream);
    }
  }
  interpreter.host().LoadGame(kRestartSlot);
  Rcutmode& cut = w.CutMode;
  StartFromTop(cut);
  // A restart from inside a minicut starts the start cutscene as a cutscene, not as a minicut
  // that would end as soon as the cleared main queue is seen.
  cut.minicut = false;
  cut.name = read.game.StartCutscene;
  w.script.ReadColumn[kSourceMainQueue] = 1;
  w.script.ReadColumn[kSourceLoop1] = 1;
  w.MainQueue.clear();
  w.script.WaitMain = 3;
  return CommandResult::Continue;
}

}  // namespace quenplay::script
