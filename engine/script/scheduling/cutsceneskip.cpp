/*
 * Ends a skip run by restoring the timer speed and then running the deferred commands, music
 * before room.
 */
#include "engine/script/scheduling/cutsceneskip.h"

#include <string>
#include <utility>

#include "engine/script/interpreter.h"

namespace quenplay::script {

void EndSkippedCutscene(Interpreter& interpreter) {
  World& w = interpreter.world();
  if (!w.CutMode.skipping) return;
  w.step.TimerSpeed = 50.0;
  // Both are emptied before either runs, so neither text can be picked up twice.
  const std::string music = std::exchange(w.CutMode.deferredMusic, {});
  const std::string room = std::exchange(w.CutMode.deferredRoom, {});
  if (!music.empty()) interpreter.ExecuteScriptCommand(music);
  if (!room.empty()) interpreter.ExecuteScriptCommand(room);
}

}  // namespace quenplay::script
