// simclick, charsimclick and itemsimclick: a script clicks a room object, a placed character or
// an item with the command selected now, as the player would: the thing's click block is queued
// and the block of the command becomes the pending action, or, when the thing has none and a
// character has the focus, that character's "cant" + command block, else its cantall block.
// No walk is started: the pending action runs once the focus character stands on the walk
// target it has (at once when no character has the focus). With no command selected (walking)
// there is only the click block, as for the player's click.
#include <string>

#include "engine/script/characters/characterhelpers.h"
#include "engine/script/executor/arguments.h"
#include "engine/script/interpreter.h"
#include "engine/script/overlays/overlaycommands.h"
#include "engine/script/values/lookups.h"

namespace quenplay::script {

namespace {

void SimulateClick(Interpreter& interpreter, const StringList& script) {
  const World& w = interpreter.world();
  const std::string command = w.pointer.CurrentCommand;
  interpreter.QueueScriptBlock(script, "click", 0, "on");
  if (command.empty()) return;
  interpreter.QueueScriptBlock(script, command, 1, "on");
  if (w.view.FocusCharacter == kNoFocus || !w.script.PendingAction.empty()) return;
  const int focus = FindRoomCharAnySlot(w, w.view.FocusCharacter);
  if (focus < 1) return;
  const StringList& own = w.RoomChars[focus].script;
  interpreter.QueueScriptBlock(own, "cant" + command, 1, "on");
  if (w.script.PendingAction.empty()) interpreter.QueueScriptBlock(own, "cantall", 1, "on");
}

}  // namespace

CommandResult SimClickCommand(Interpreter& interpreter, const CommandCall& call) {
  const World& w = interpreter.world();
  const RoomObjectRef object = FindRoomObject(w, NameArgument(interpreter, call, 1));
  if (object.found()) SimulateClick(interpreter, w.Rooms[object.room].objects[object.slot].script);
  return CommandResult::Continue;
}

CommandResult CharSimClickCommand(Interpreter& interpreter, const CommandCall& call) {
  const World& w = interpreter.world();
  const int placed = FindCharacterInCount(w, NameArgument(interpreter, call, 1));
  if (placed >= 1) SimulateClick(interpreter, w.RoomChars[placed].script);
  return CommandResult::Continue;
}

CommandResult ItemSimClickCommand(Interpreter& interpreter, const CommandCall& call) {
  const World& w = interpreter.world();
  const int item = FindItem(w, NameArgument(interpreter, call, 1));
  if (item >= 1) SimulateClick(interpreter, w.Items[item].script);
  return CommandResult::Continue;
}

}  // namespace quenplay::script
