// function, stopfunction and break: starting and stopping function slots, and ending the source
// the running command comes from.
#include <string>

#include "common/text/lowercase.h"
#include "engine/script/executor/arguments.h"
#include "engine/script/flow/flowcommands.h"
#include "engine/script/interpreter.h"
#include "engine/script/values/lookups.h"

namespace quenplay::script {

namespace {

// The first slot that runs this script or is free (a free slot before the running one comes
// first, so one script can run in two slots); -1 when none.
int SlotFor(const World& w, const std::string& name) {
  for (int slot = 1; slot <= kFunctionSlots; ++slot) {
    if (!w.FunctionSlots.Created(slot)) return slot;
    const std::string& held = w.FunctionSlots[slot].name;
    if (held.empty() || held == name) return slot;
  }
  return -1;
}

void Rewind(ScriptState& s, int source) {
  s.ReadLine[source] = 0;
  s.ReadColumn[source] = 1;
}

// Runs left of a function: empty keeps 1; "*", "inf..." and "loop2" are endless; anything else
// is evaluated. Empty optional when the evaluation fails.
std::optional<int> RunCount(Interpreter& interpreter, const std::string& text) {
  if (text.empty()) return 1;
  if (text == "*" || text.starts_with("inf") || text == "loop2") return -1;
  return NumberArgument(interpreter, text);
}

}  // namespace

CommandResult FunctionCommand(Interpreter& interpreter, const CommandCall& call) {
  World& w = interpreter.world();
  const World& read = w;
  const std::string name = NameArgument(interpreter, call, 1);
  const int slot = SlotFor(read, name);
  if (slot < 1) return CommandResult::Continue;
  const std::string countText = common::LowerCase(call.Arg(2));
  // The count is read before the slot changes: a count that cannot be evaluated leaves the slot
  // as it was instead of giving it the new name over the lines of the script it ran before.
  const auto count = RunCount(interpreter, countText);
  if (!count) return CommandResult::Continue;
  ScriptState& s = w.script;
  Rfunction& f = w.FunctionSlots[slot];
  f.name = name;
  f.wait = 0;
  Rewind(s, kSourceFunctionBase + slot);
  f.count = *count;
  f.pause = countText == "loop2";
  f.ran = false;
  f.lines.clear();
  const int script = FindCutscene(read, name);
  if (script < 1) {
    f.name.clear();
    return CommandResult::Continue;
  }
  f.lines = read.Cutscenes[script].script;
  if (f.lines.empty()) return CommandResult::Continue;
  // The function runs at once, inside this command, until "end", a break or a wait; what is
  // left runs in the function pass of later steps.
  const std::string line = s.CurrentLine;
  const int running = s.FunctionSlot;
  interpreter.RunFunctionSlot(slot, false);
  s.FunctionSlot = running;
  s.CurrentLine = line;
  return CommandResult::Continue;
}

CommandResult StopFunctionCommand(Interpreter& interpreter, const CommandCall& call) {
  World& w = interpreter.world();
  const World& read = w;
  const std::string name = NameArgument(interpreter, call, 1);
  if (name.empty()) return CommandResult::Continue;
  const int last = read.FunctionSlots.HighestSlot();
  for (int slot = 1; slot <= last; ++slot) {
    if (read.FunctionSlots[slot].name != name) continue;
    Rfunction& f = w.FunctionSlots[slot];
    f.name.clear();
    f.lines.clear();
    f.wait = 0;
    Rewind(w.script, kSourceFunctionBase + slot);
    return CommandResult::Continue;
  }
  return CommandResult::Continue;
}

CommandResult BreakCommand(Interpreter& interpreter, const CommandCall&) {
  World& w = interpreter.world();
  ScriptState& s = w.script;
  if (s.InFunction) {
    if (!w.FunctionSlots.InRange(s.FunctionSlot)) return CommandResult::Continue;
    Rewind(s, kSourceFunctionBase + s.FunctionSlot);
    // This run counts once: the scheduler sees the break, not an "end".
    Rfunction& f = w.FunctionSlots[s.FunctionSlot];
    if (f.count > 0) --f.count;
    if (f.count == 0) f.name.clear();
    s.CurrentLine = std::string(kEndMarker);
  } else if (s.InLoop1 || s.InLoop2) {
    if (s.InLoop1) Rewind(s, kSourceLoop1);
    if (s.InLoop2) Rewind(s, kSourceLoop2);
    s.CurrentLine = std::string(kEndMarker);
  } else if (s.InMainScript) {
    s.MainScriptLine = 0;
    s.MainScriptColumn = 1;
    s.CurrentLine = std::string(kEndMarker);
  } else if (s.InEnterExit) {
    w.EnterExitQueue.clear();
    // A block queued later is read from its first character.
    s.ReadColumn[kSourceEnterExit] = 1;
  } else if (s.InCutscene) {
    w.CutMode.running = false;
  } else {
    // The main queue, a fired timer or a console line: every queued block goes.
    w.MainQueue.clear();
    s.ReadColumn[kSourceMainQueue] = 1;
  }
  return CommandResult::Continue;
}

}  // namespace quenplay::script
