// Running commands taken from a script source: the run flags, CurrentLine and the per-step
// command budget that ends a runaway script instead of hanging the game.
#include <string>

#include "engine/script/interpreter.h"

namespace quenplay::script {

namespace {

// Budget slot of a source: the read-position numbers (1 main queue, 2 loop 1, 3 loop 2, 5 the
// enter/exit queue, 6..105 the function slots), 4 the main script, 106 the cutscene, 107 the
// timers, 108 the video end.
int BudgetSlot(RunSource source, int functionSlot) {
  switch (source) {
    case RunSource::MainQueue: return kSourceMainQueue;
    case RunSource::Loop1: return kSourceLoop1;
    case RunSource::Loop2: return kSourceLoop2;
    case RunSource::MainScript: return 4;
    case RunSource::EnterExit: return kSourceEnterExit;
    case RunSource::Function:
      // Each function slot has its own budget: function slot 3 counts in 8. A number outside the
      // range falls back to 0.
      return functionSlot >= 1 && functionSlot <= kFunctionSlots
                 ? kSourceFunctionBase + functionSlot
                 : 0;
    case RunSource::Cutscene: return 106;
    case RunSource::Timer: return 107;
    case RunSource::Video: return 108;
  }
  return 0;
}

std::string SourceName(RunSource source, int functionSlot) {
  switch (source) {
    case RunSource::MainQueue: return "the main queue";
    case RunSource::Loop1: return "loop1";
    case RunSource::Loop2: return "loop2";
    case RunSource::MainScript: return "the main script";
    case RunSource::EnterExit: return "the enter/exit queue";
    case RunSource::Function: return "function slot " + std::to_string(functionSlot);
    case RunSource::Cutscene: return "the cutscene";
    case RunSource::Timer: return "the timers";
    case RunSource::Video: return "the video end";
  }
  return {};
}

bool* RunFlag(ScriptState& s, RunSource source) {
  switch (source) {
    case RunSource::MainScript: return &s.InMainScript;
    case RunSource::Cutscene: return &s.InCutscene;
    case RunSource::EnterExit: return &s.InEnterExit;
    case RunSource::Function: return &s.InFunction;
    case RunSource::Loop1: return &s.InLoop1;
    case RunSource::Loop2: return &s.InLoop2;
    // The main queue, the timers and the video end have no flag, so callers must expect null.
    default: return nullptr;
  }
}

bool FunctionInterrupted(const World& w) {
  // An open text entry also holds a pausing function.
  return w.CutMode.running || w.TextMode.active || w.pointer.CharacterActionPending ||
         w.view.MenuRoomShown || w.EnterText.active;
}

}  // namespace

// False tells the caller to fetch nothing more, because the step has ended.
bool Interpreter::RunSourceCommand(std::string_view line, RunSource source, int functionSlot) {
  if (stepEnded_) return false;
  int& used = budget_[static_cast<std::size_t>(BudgetSlot(source, functionSlot))];
  // The count covers the whole step, since RunScripts zeroes it only at the start. Exactly
  // kCommandBudget commands may run; the next one ends the step unexecuted.
  if (++used > kCommandBudget) {
    EndStep("Script stopped: more than " + std::to_string(kCommandBudget) + " commands from " +
            SourceName(source, functionSlot) + " in one logic step");
    return false;
  }
  ScriptState& s = world_.script;
  // A break overwrites CurrentLine with the end marker, which the calling loops test afterwards,
  // so it has to be set before the command runs.
  s.CurrentLine.assign(line);
  bool* flag = RunFlag(s, source);
  // The old values are put back rather than cleared, so a source run from within another leaves
  // the outer one's flag and function slot intact.
  const bool oldFlag = flag != nullptr && *flag;
  const int oldSlot = s.FunctionSlot;
  if (flag != nullptr) *flag = true;
  if (source == RunSource::Function) s.FunctionSlot = functionSlot;
  ExecuteScriptCommand(line);
  if (flag != nullptr) *flag = oldFlag;
  if (source == RunSource::Function) s.FunctionSlot = oldSlot;
  return !stepEnded_;
}

void Interpreter::RunFunctionSlot(int slot, bool honourPause) {
  const World& read = world_;
  if (!read.FunctionSlots.Created(slot)) return;
  const std::string tag = "obf" + std::to_string(slot);
  std::string command = NextScriptCommand(tag);
  while (command != kEndMarker) {
    const Rfunction& f = read.FunctionSlots[slot];
    // Tested again before every command, since the one before may have started a cutscene or a
    // text scene. Without honourPause only the wait counter holds the function.
    if (f.wait != 0 || (honourPause && f.pause && FunctionInterrupted(read))) return;
    // RunScripts rewinds an interrupted pausing function only when this is set.
    world_.FunctionSlots[slot].ran = true;
    if (!RunSourceCommand(command, RunSource::Function, slot)) return;
    // A break has ended this run of the function.
    if (read.script.CurrentLine == kEndMarker) return;
    // Leaving before the next fetch keeps the command after a wait unread until the function
    // resumes.
    if (read.FunctionSlots[slot].wait != 0) return;
    command = NextScriptCommand(tag);
  }
  Rfunction& f = world_.FunctionSlots[slot];
  // Reached only at the end of the text. A count of 2 becomes 1, then 0 on the next full run,
  // where clearing the name stops RunScripts from starting the slot again. A negative count never
  // changes, so the function repeats without limit.
  if (f.count > 0) --f.count;
  if (f.count == 0) f.name.clear();
}

}  // namespace quenplay::script
