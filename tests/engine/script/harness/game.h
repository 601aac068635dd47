#pragma once
// A scenario harness for the interpreter: a tiny game described in text, built into a World,
// stepped through RunScripts, acted on as the engine's input code would, and probed by name.
//
// Game text, one item per line ("|" lines belong to the last room, object, character, item or
// script named before them):
//   room <name> [double]                  a room (double: the fine walk-map)
//   object <name> in <room> at <x>,<y> [state <n>]
//   char <name> in <room> at <x>,<y> [focus]    position in room pixels
//   item <name> [state <n>]
//   script <name>                         a named script (cutscene, function, text scene)
//   main <name>                           the main script (a named script given before)
//   bool <name> <true|false>
//   verb <name> <shown text>              the next of the game's commands
//   num <name> <value>                    a number variable
//   string <name> <text>                  a string variable
//   timer <steps> <command>               a running script timer
//   function <script> [count] [pause]     a function slot running a named script
//   cutscene <script>                     the running cutscene (none runs otherwise)
//   enter <room>                          the room shown, as the room change shows it
//   rows                                  "|" lines after it are the text scene's level block
//   record <command>                      the command only names its line in the console
//                                          ("ran <line>")
//   start <script>                        the start cutscene of the game settings
//   | <line>                              a script line
//
// Actions (Act):
//   click <thing> / rightclick <thing>    the thing's block queued (thing: object, char, item)
//   verb <verb> <thing>                   the command's block kept as the pending action (or
//                                          the focus character's cant... blocks)
//   walkto <x>,<y>                        the focus character's walk target (cells)
//   arrive                                the focus character stands on its walk target
//   key <name> / keyup <name> / wheel <up|down>
//   row <n>                               the block of row n queued from the level block
//   choose <n>                            the player picks the n-th offered row
//   enter <room>                          the room change to that room
//   exec <line>                           a line run through ExecuteScriptCommand
//   step [n]                              n logic steps (TextSceneRows, then RunScripts)
//   set <field> <value>                   FadeState, DevMode, TextMode, FocusCharacter, SelfChar,
//                                          CharacterActionPending, MenuRoomShown,
//                                          talk <char> <steps>, cutscene <script>, nocutscene,
//                                          skipping 0|1, deferred music|room <line>,
//                                          PanelFade <level>, MultipleChoiceMode, EffectChannel
//                                          <k> <handle>
#include <memory>
#include <string>
#include <string_view>

#include "engine/script/interpreter.h"
#include "engine/script/scripthost.h"
#include "engine/world/world.h"

namespace quenplay::script::testing {

class Game {
 public:
  explicit Game(std::string_view description);

  World& world() { return *world_; }
  Interpreter& interpreter() { return *interpreter_; }
  RecordingScriptHost& host() { return host_; }

  void Step(int steps = 1);
  // One action per line; "step" lines step.
  void Act(std::string_view actions);
  // A named field ("num:x", "str:x", "real:x", "bool:x", "obj:door", "main", "loop1",
  // "enterexit", "pending", "command", "forced", "console", "calls", "WaitMain", "timer:1",
  // "function:1", "running", "rows", "scene", "flag:scene:level:row", "timers", "cut",
  // "Panel" ...).
  std::string Probe(std::string_view name) const;

 private:
  void Build(std::string_view description);
  void ActOne(std::string_view action);
  void EnterRoom(const std::string& name);
  const StringList* ScriptOf(const std::string& thing) const;

  std::unique_ptr<World> world_;
  RecordingScriptHost host_;
  std::unique_ptr<Interpreter> interpreter_;
};

}  // namespace quenplay::script::testing
