/*
 * Keeps a clicked action waiting until the focus character arrives, then appends it to the main
 * queue. PendingTarget carries the state from call to call: while its x is -1 no target is noted,
 * and the first call with an action stores the character's walk target and the action line. Later
 * calls compare with it: a changed target drops the action, arrival hands it over, and both end in
 * FinishAction. A call without an action resets the target.
 */
#include "engine/script/scheduling/pendingaction.h"

#include <string>

#include "common/text/numbers.h"
#include "engine/script/executor/arguments.h"
#include "engine/script/interpreter.h"
#include "engine/script/values/lookups.h"

namespace quenplay::script {

namespace {

// The name of the verb of a cursor slot; empty for walk and loading.
std::string CursorCommandName(const World& w, int cursor) {
  // Codes from 3 up lie two above their verb slot: code 3 is Commands[1], code 5 is Commands[3].
  const int code = w.MouseCursors.command[cursor];
  return code >= 3 ? w.Commands[code - 2].name : std::string();
}

std::string ShownCommandText(const World& w, const std::string& name) {
  for (int i = 1; i <= 20; ++i) {
    if (w.Commands[i].name == name) return w.Commands[i].text;
  }
  return {};
}

// Drops the label's first character; substr(1) would throw on an empty label.
std::string AfterFlag(const std::string& label) { return label.empty() ? label : label.substr(1); }

// The action was handed over or dropped: the hover state is rebuilt and the command selection
// returns to its default.
void FinishAction(World& w) {
  PointerState& p = w.pointer;
  // Must precede the clearing of HoverLabel, which is the only source of this value.
  if (!w.view.CoinOpen) p.LastTargetLabel = p.HoverLabel;
  p.HoverLabel.clear();
  w.script.PendingAction.clear();
  p.LastHoverName = "none";
  p.PreviousCommand = p.CurrentCommand;
  Rmouse& m = w.MouseCursors;
  const World& read = w;
  if (m.rightMode == 1 && m.rightSelectsSecond) {
    m.current = m.instantSlot + 1;
    p.CurrentCommand = CursorCommandName(read, m.current);
  }
  if (m.rightMode != 1) {
    p.CurrentCommand.clear();
  } else if (p.CurrentCommand == "link" ||
             (p.CurrentCommand == "givelink" && !m.rightSelectsSecond)) {
    p.CurrentCommand = CursorCommandName(read, m.current);
  }
}

void HandOver(World& w) {
  // Queued first, because FinishAction empties PendingAction.
  w.MainQueue.push_back(w.script.PendingAction);
  FinishAction(w);
}

}  // namespace

void HandOverPendingAction(Interpreter& interpreter) {
  World& w = interpreter.world();
  const World& read = w;
  ScriptState& s = w.script;
  PointerState& p = w.pointer;
  if (s.PendingAction.empty()) {
    p.ForcedActionLine.clear();
    p.CharacterActionPending = false;
    s.PendingTarget = IntPoint{-1, -1};
    // The link item stays while a link verb is selected or the main queue still holds commands.
    if (!p.LinkItem.empty() && p.CurrentCommand != "link" && p.CurrentCommand != "givelink" &&
        w.MainQueue.empty()) {
      p.LinkItem.clear();
      p.LinkItemText.clear();
    }
    return;
  }
  if (read.view.FocusCharacter == kNoFocus) {
    HandOver(w);
    return;
  }
  // A focus character that is not placed leaves the action waiting.
  const int c = FindRoomCharAnySlot(read, read.view.FocusCharacter);
  if (c < 1) return;
  const Rroomchar& ch = read.RoomChars[c];
  const IntPoint target{ch.walkTargetX, ch.walkTargetY};
  // A character already standing on its target passes the arrival test below in this same call.
  if (s.PendingTarget.x == -1) {
    s.PendingTarget = target;
    p.ForcedActionLine = ShownCommandText(read, p.CurrentCommand) + " " + AfterFlag(p.HoverLabel);
    if (!p.LinkItemText.empty()) p.ForcedActionLine = p.LinkItemText + AfterFlag(p.HoverLabel);
  }
  if (target != s.PendingTarget) {
    // The player sent the character elsewhere: the action is dropped.
    s.PendingTarget.x = -1;
    p.LinkItem.clear();
    p.LinkItemText.clear();
    FinishAction(w);
    return;
  }
  const Rroom& room = read.Rooms[read.view.CurrentRoom];
  w.game.CurrentCellSize = room.doubleWalkmap ? read.game.FineCellSize : read.game.CellSize;
  const double size = read.game.CurrentCellSize;
  if (size <= 0.0) return;
  // Being in the right cell is not enough: the sub-cell offsets must be zero and no turn may be
  // pending.
  if (CellOfPosition(ch.x, size) == s.PendingTarget.x &&
      CellOfPosition(ch.y, size) == s.PendingTarget.y && ch.subX == 0.0F && ch.subY == 0.0F &&
      ch.pendingDirection == kNoPendingDirection) {
    HandOver(w);
  }
}

}  // namespace quenplay::script
