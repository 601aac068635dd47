#pragma once
// The script interpreter: one object over the engine's World and the ScriptHost that stands for
// the rest of the engine. Everything the engine calls goes through it:
//
//  - the logic step calls RunScripts once per step (after the text-scene rows step);
//  - the pointer, key and room-change code hands event blocks to QueueScriptBlock, and the room
//    change fills the loop queues' brace caches with ScanLoopBlocks;
//  - the world step, the developer console, save games and shutdown run single lines with
//    ExecuteScriptCommand, and the world step keeps shown texts current with ExpandText.
//
// The interpreter keeps no game state of its own: read positions, queues, variables, waits and
// run flags live in the World, so a save game or a test sees them there. What it keeps is the
// handler table and the per-step command budget that stops runaway scripts.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/script/executor/commandtable.h"
#include "engine/script/scripthost.h"
#include "engine/world/world.h"
#include "platform/canvas/frametimer.h"

namespace quenplay::script {

// What NextScriptCommand returns when a source has no further command: the word end in double
// quotes.
inline constexpr std::string_view kEndMarker = "\"end\"";
// The index the scheduler passes to NextScriptCommand for every source but "cut".
inline constexpr int kNoCutsceneIndex = 4999;

enum class ConditionOutcome { NotCondition, True, False };

// The script sources a command can be run from, for the run flags and the command budget.
enum class RunSource {
  MainScript,
  Cutscene,
  EnterExit,
  Function,
  MainQueue,
  Loop1,
  Loop2,
  Timer,
  Video
};

// Commands one source may run in one logic step before the step is ended as a runaway.
inline constexpr int kCommandBudget = 10000;
// Nested command executions (a command running a command ...) before the step is ended.
inline constexpr int kMaxNesting = 40;

class Interpreter {
 public:
  Interpreter(World& world, ScriptHost& host);
  Interpreter(const Interpreter&) = delete;
  Interpreter& operator=(const Interpreter&) = delete;

  World& world() { return world_; }
  const World& world() const { return world_; }
  ScriptHost& host() { return host_; }

  // --- The engine's entry points ---------------------------------------------------------

  // One scheduling pass of the logic step: timers, video end, main script, cutscene, enter/exit
  // queue, functions, main queue, loop 1, loop 2, then the pending action.
  void RunScripts();
  // The text scene's rows step, run by the logic step right before RunScripts: builds the rows
  // of the current level when they are due and ends a scene that has nothing to offer.
  void TextSceneRows();
  // The player picks the offered row at `position` (1-based, as the panel lists them) while the
  // scene waits for a choice: its block is queued and the panel fades out. Nothing otherwise.
  void ChooseTextSceneRow(int position);
  // Runs one command line at once; unknown commands do nothing.
  void ExecuteScriptCommand(std::string_view line);
  // Finds the block of `event` under `keyword` in a script and queues it (mode 0) or keeps it in
  // PendingAction / PendingRowBlock (mode 1).
  void QueueScriptBlock(const StringList& script, std::string_view event, int mode,
                        std::string_view keyword);
  // Fills the brace cache of Loop1Queue (kind 1) or Loop2Queue (kind 2) from the queue's block
  // line, and keeps the text it was made from.
  void ScanLoopBlocks(int kind, std::string_view text);
  // The next command of a source ("obj", "obo", "ob2", "ob3", "obf" + slot, "cut", "mai"), with
  // conditions evaluated and false ones skipped, or kEndMarker.
  std::string NextScriptCommand(std::string_view tag, int index = kNoCutsceneIndex);

  // --- Values ----------------------------------------------------------------------------

  // The text with every placeholder [name] replaced by its value.
  std::string ExpandText(std::string_view text, bool realNumbers = false);
  // The inner expansion of a placeholder whose name holds placeholders.
  std::string ExpandPlaceholders(std::string_view text, bool realNumbers = false);
  // The argument's value as decimal integer text, a leading "<" or ">" kept; empty optional on
  // an evaluation error (no number, division by zero): the asking command stops.
  std::optional<std::string> EvalExpression(std::string_view text);
  // A text id "|#nnnnn#|" swapped for the current language's text of that kind; other texts
  // unchanged; empty optional when the id names no line.
  std::optional<std::string> LanguageText(std::string_view text, std::string_view kind);
  // 1 year, 2 month, 3 day of today (0 before 2001); other parts 0.
  int CalendarPart(int part);
  // 1 hour, 2 minute, 3 second of the time of day; other parts 0.
  int ClockPart(int part);
  // Whether the lower-case command is a condition and whether it holds (side effects included).
  ConditionOutcome TestCondition(std::string_view command, std::string_view args);
  // The GameVars entry with that name; -1 none. Variables are looked up many times a step, so
  // the slot found is remembered and checked again on the next lookup (names are unique: every
  // command creates a name only when it finds none).
  int FindVariable(std::string_view name);

  // --- For command handlers and the scheduler ---------------------------------------------

  // Runs a command taken from a source: CurrentLine := line and the source's run flag is set
  // while it executes. Charges the source's budget; false when the step was ended. The line
  // must not be CurrentLine itself (a break changes CurrentLine while the line runs).
  bool RunSourceCommand(std::string_view line, RunSource source, int functionSlot = 0);
  // Runs function slot `slot` from its read position until "end", a wait, a break or (for a
  // pausing slot, unless `honourPause` is false) an interruption; at "end" its count goes down
  // and the slot is freed at 0. The function command starts a function so, pause or not.
  void RunFunctionSlot(int slot, bool honourPause = true);
  // True once a runaway ended the current step: every source stops.
  bool StepEnded() const { return stepEnded_; }
  // Ends the step with a console line.
  void EndStep(const std::string& reason);

  // The clock of the logic step's gates, which a real-time pause (moviewait) is measured on;
  // until one is given, a steady clock. Must outlive the interpreter.
  void SetClock(const platform::Clock* clock) { clock_ = clock; }
  // That clock's reading in days, as the logic step compares it with MovieWaitEnd.
  double ClockDays() const;

  // Replaces the handler of a command (and of its twin); unknown names change nothing.
  void SetHandler(std::string_view name, CommandHandler handler);
  CommandHandler Handler(int handler) const { return handlers_[static_cast<std::size_t>(handler)]; }

 private:
  friend class NestingGuard;

  World& world_;
  ScriptHost& host_;
  const platform::Clock* clock_ = nullptr;
  std::array<CommandHandler, kHandlerCount> handlers_{};
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const {
      return std::hash<std::string_view>{}(name);
    }
  };
  std::unordered_map<std::string, int, NameHash, std::equal_to<>> variableSlots_;
  // Commands run per source in the current step: read-position numbers 1..105, 4 the main
  // script, 106 the cutscene, 107 timers, 108 the video end.
  std::array<int, 110> budget_{};
  bool inStep_ = false;
  bool stepEnded_ = false;
  int depth_ = 0;
};

}  // namespace quenplay::script
