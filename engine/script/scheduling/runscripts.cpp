// The interpreter's share of every logic step: each script source runs as far as its gates and
// its wait counter allow, in a fixed order, so that what one source changes is seen by the
// sources after it in the same step.
#include <string>

#include "engine/script/interpreter.h"
#include "engine/script/scheduling/cutsceneskip.h"
#include "engine/script/scheduling/pendingaction.h"
#include "engine/script/values/lookups.h"

namespace quenplay::script {

namespace {

void CountDown(int& counter) {
  if (counter > 0) --counter;
}

bool SomeoneTalking(const World& w) {
  if (w.speech.NarratorTime > 0) return true;
  const int last = w.RoomChars.HighestSlot();
  for (int i = 1; i <= last; ++i) {
    if (w.RoomChars[i].talkTime > 0) return true;
  }
  return false;
}

bool MinicutRuns(const World& w) { return w.CutMode.running && w.CutMode.minicut; }

// Loop 2 and the pausing functions give way to these.
bool Interrupting(const World& w) {
  return w.CutMode.running || w.TextMode.active || w.pointer.CharacterActionPending ||
         w.view.MenuRoomShown;
}

void RewindKept(World& world, int source) {
  world.script.ReadLine[source] = 0;
  world.script.ReadColumn[source] = 1;
}

// Runs the main script, a loop queue: fetch and run until "end", then rewind. `gate` is
// re-checked before every fetch.
template <typename Gate, typename Rewind>
void RunToEnd(Interpreter& in, std::string_view tag, RunSource source, Gate gate, Rewind rewind) {
  while (!in.StepEnded() && gate()) {
    const std::string command = in.NextScriptCommand(tag);
    in.world().script.CurrentLine = command;
    if (command == kEndMarker) {
      rewind();
      return;
    }
    if (!in.RunSourceCommand(command, source)) return;
    if (in.world().script.CurrentLine == kEndMarker) return;  // a break ended the source
  }
}

}  // namespace

void Interpreter::RunScripts() {
  World& w = world_;
  const World& read = world_;
  ScriptState& s = w.script;
  inStep_ = true;
  stepEnded_ = false;
  budget_.fill(0);
  struct StepEnd {
    bool& inStep;
    ~StepEnd() { inStep = false; }
  } stepEnd{inStep_};

  // 1. Timers: only in normal play.
  if (!read.TextMode.active && !read.CutMode.running && read.view.FadeState == "voll" &&
      !read.view.MenuRoomShown) {
    // A timer set by a command that fires here is visited in this pass when its slot comes
    // later, whether or not the slot was ever used before: the bound is read every time.
    for (int i = 1; i <= read.ScriptTimers.HighestSlot() && !stepEnded_; ++i) {
      if (read.ScriptTimers[i].command.empty() || read.ScriptTimers[i].steps <= 0) continue;
      if (--w.ScriptTimers[i].steps > 0) continue;
      const std::string command = read.ScriptTimers[i].command;
      RunSourceCommand(command, RunSource::Timer);
      w.ScriptTimers[i].command.clear();
    }
  }
  if (stepEnded_) return;

  // 2. Video end.
  if (w.view.VideoCountdown > 0 && --w.view.VideoCountdown == 1) {
    RunSourceCommand("stopavi()", RunSource::Video);
  }

  // 3, 4. The main script runs to its end within one step, unless a wait holds it.
  RunToEnd(
      *this, "mai", RunSource::MainScript,
      [&] {
        return s.MainScript != -1 && read.view.FadeState != "leer" && s.WaitMainScript == 0 &&
               !read.CutMode.running && !read.TextMode.active && !read.view.MenuRoomShown &&
               !read.EnterText.active;
      },
      [&] {
        s.MainScriptLine = 0;
        s.MainScriptColumn = 1;
      });
  if (stepEnded_) return;
  CountDown(s.WaitMainScript);

  // 5. A cutscene starts only after all speech of the moment it started has ended.
  Rcutmode& cut = w.CutMode;
  if (cut.running && !cut.minicut && !cut.idle && !read.EnterText.active) {
    cut.idle = !SomeoneTalking(read);
  }

  // 6. The cutscene.
  if (cut.running && s.WaitMain == 0 && cut.idle && !cut.minicut && !read.EnterText.active) {
    const int index = FindCutscene(read, cut.name);
    const auto runs = [&] { return cut.running && s.WaitMain == 0 && !read.EnterText.active; };
    std::string command = NextScriptCommand("cut", index);
    while (runs() && !stepEnded_) {
      if (!RunSourceCommand(command, RunSource::Cutscene)) break;
      if (!runs()) break;
      command = NextScriptCommand("cut", index);
    }
    if (stepEnded_) return;
    if (!cut.running) {
      EndSkippedCutscene(*this);
      w.pointer.LastHoverName = "aaaaaaaaaaaaaaaaaaaaaa";
      host_.PointerMoved(read.pointer.MouseX, read.pointer.MouseY);
    }
  }
  if (stepEnded_) return;

  // 7. The enter/exit queue runs completely; no wait holds it.
  if (!read.EnterExitQueue.empty()) {
    RunToEnd(*this, "obo", RunSource::EnterExit, [] { return true; }, [] {});
  }
  if (stepEnded_) return;

  // 8. Functions.
  // A function started by another one in this pass runs in it when its slot comes later: the
  // bound is read every time, so a slot never used before is no exception.
  for (int slot = 1; slot <= read.FunctionSlots.HighestSlot() && !stepEnded_; ++slot) {
    const Rfunction& f = read.FunctionSlots[slot];
    if (!f.name.empty() && !f.lines.empty() && f.wait == 0) RunFunctionSlot(slot);
    if (stepEnded_) return;
    CountDown(w.FunctionSlots[slot].wait);
    if (read.FunctionSlots[slot].pause && read.FunctionSlots[slot].ran && Interrupting(read)) {
      RewindKept(w, kSourceFunctionBase + slot);
    }
  }

  // 9. The main queue: outside text scenes and minicuts no wait holds it.
  const auto mainGate = [&] {
    return (s.WaitMain == 0 || (!read.TextMode.active && !MinicutRuns(read))) &&
           !read.EnterText.active;
  };
  bool queueEnded = false;
  if (!read.MainQueue.empty() && mainGate()) {
    std::string command = NextScriptCommand("obj");
    while (command != kEndMarker && mainGate()) {
      if (!RunSourceCommand(command, RunSource::MainQueue)) return;
      if (!mainGate()) break;
      command = NextScriptCommand("obj");
    }
    queueEnded = command == kEndMarker;
  }
  if (MinicutRuns(read) && (queueEnded || read.MainQueue.empty())) {
    cut.minicut = false;
    cut.running = false;
    EndSkippedCutscene(*this);
  }
  if (stepEnded_) return;
  CountDown(s.WaitMain);

  // 11. Loop 1 runs completely every step, also during cutscenes and text scenes.
  RunToEnd(
      *this, "ob2", RunSource::Loop1,
      [&] { return read.view.FadeState != "leer" && s.WaitLoop1 == 0; },
      [&] { RewindKept(w, kSourceLoop1); });
  if (stepEnded_) return;

  // 12. Loop 2 only in normal play; an interrupted loop 2 starts again from its top.
  RunToEnd(
      *this, "ob3", RunSource::Loop2,
      [&] {
        const bool may = read.view.FadeState != "leer" && s.WaitLoop2 == 0 &&
                         !Interrupting(read) && !read.EnterText.active;
        if (may) s.Loop2Ran = true;
        return may;
      },
      [&] { RewindKept(w, kSourceLoop2); });
  if (stepEnded_) return;
  if (s.Loop2Ran && Interrupting(read)) RewindKept(w, kSourceLoop2);

  // 13, 14.
  if (w.pointer.ResetCursorRequest) {
    w.MouseCursors.current = 1;
    w.pointer.ResetCursorRequest = false;
  }
  CountDown(s.WaitLoop1);
  CountDown(s.WaitLoop2);

  // 15. A click that asked to be repeated.
  if (w.pointer.NochmalRequest) {
    host_.RepeatClick();
    w.pointer.NochmalRequest = false;
  }

  // 16, 17.
  HandOverPendingAction(*this);
  if (read.pointer.LinkItem.empty()) w.pointer.LinkCursorItem = 0;
}

}  // namespace quenplay::script
