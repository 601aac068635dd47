// wait, moviewait and timer: holding the current source, pausing the whole step in real time,
// and delaying the next command of the current source.
#include <string>

#include "engine/script/executor/arguments.h"
#include "engine/script/flow/flowcommands.h"
#include "engine/script/interpreter.h"
#include "engine/script/values/lookups.h"

namespace quenplay::script {

namespace {

constexpr int kTimerSlots = 100;
constexpr double kSecondsPerDay = 86400.0;

bool Skipping(const World& w) { return w.CutMode.running && w.CutMode.skipping; }

// The first timer slot with no command; -1 when all are taken.
int FreeTimerSlot(const World& w) {
  for (int i = 1; i <= kTimerSlots; ++i) {
    if (!w.ScriptTimers.Created(i) || w.ScriptTimers[i].command.empty()) return i;
  }
  return -1;
}

// The next command of the source the running command comes from, taken out of it.
std::string TakeNextCommand(Interpreter& interpreter) {
  const World& w = interpreter.world();
  const ScriptState& s = w.script;
  if (s.InFunction) return interpreter.NextScriptCommand("obf" + std::to_string(s.FunctionSlot));
  if (s.InEnterExit) return interpreter.NextScriptCommand("obo");
  if (s.InLoop1) return interpreter.NextScriptCommand("ob2");
  if (s.InLoop2) return interpreter.NextScriptCommand("ob3");
  if (s.InMainScript) return interpreter.NextScriptCommand("mai");
  if (w.CutMode.running && !w.CutMode.minicut) {
    return interpreter.NextScriptCommand("cut", FindCutscene(w, w.CutMode.name));
  }
  return interpreter.NextScriptCommand("obj");
}

}  // namespace

CommandResult WaitCommand(Interpreter& interpreter, const CommandCall& call) {
  const World& w = interpreter.world();
  const ScriptState& s = w.script;
  // Outside cutscenes and text scenes a wait in a queued block has no effect.
  if (!w.CutMode.running && !w.TextMode.active && !s.InLoop1 && !s.InLoop2 && !s.InMainScript &&
      !s.InFunction) {
    return CommandResult::Continue;
  }
  if (const auto steps = SecondsArgument(interpreter, call.args)) SetTimedWait(interpreter, *steps);
  return CommandResult::Continue;
}

CommandResult MovieWaitCommand(Interpreter& interpreter, const CommandCall& call) {
  World& w = interpreter.world();
  if (Skipping(w)) return CommandResult::Continue;
  const auto seconds = SecondsValue(interpreter, call.args);
  if (!seconds) return CommandResult::Continue;
  ScriptState& s = w.script;
  s.MovieWait = true;
  s.MovieWaitEnd = interpreter.ClockDays() + *seconds / kSecondsPerDay;
  s.WaitMain = 2;
  s.WaitMainScript = 2;
  s.WaitLoop1 = 2;
  s.WaitLoop2 = 2;
  return CommandResult::Continue;
}

CommandResult TimerCommand(Interpreter& interpreter, const CommandCall& call) {
  // With every slot taken the command after the timer runs as usual.
  const int slot = FreeTimerSlot(interpreter.world());
  if (slot < 1) return CommandResult::Continue;
  const auto steps = SecondsArgument(interpreter, call.args);
  if (!steps) return CommandResult::Continue;
  std::string command = TakeNextCommand(interpreter);
  ScriptTimer& timer = interpreter.world().ScriptTimers[slot];
  timer.command = std::move(command);
  timer.steps = *steps;
  return CommandResult::Continue;
}

}  // namespace quenplay::script
