// The pointer's buttons, the wheel and the repeated verb click.
#include "engine/input/pointerinput.h"

#include <algorithm>
#include <string>

#include "common/text/numbers.h"
#include "engine/script/characters/characterhelpers.h"
#include "engine/script/interpreter.h"
#include "engine/script/values/lookups.h"

namespace quenplay {

namespace {

// Value the double-click timer is armed with by MouseDown; a press that finds the timer above zero
// is tried as a double click first.
constexpr int kDoubleClickSteps = 15;
constexpr int kWheelPulse = 10;
// Last slot CycleCursor visits. Slots 2 to 9 are also the ones the loader looks at when it decides
// whether the right button cycles cursors.
constexpr int kLastVerbCursor = 9;

bool CutsceneRuns(const World& w) { return w.CutMode.running; }

// A text scene runs its chosen row and no click pause holds the fast forward back.
bool RowRunsUnpaused(const World& w) {
  // State 3 is a row being run; in state 2 a row is still to be chosen, which MouseDown handles
  // separately.
  return w.TextMode.active && w.TextMode.state == 3 && w.step.SpeechSkipPause == 0;
}

// An empty first frame marks the slot as absent, so cycling passes over it.
bool HasFirstFrame(const Rmouse& m, int slot) { return !m.frames[slot][1].empty(); }

// The verb name of cursor slot `slot`'s command: commands 3.. are the rows 1.. of Commands;
// walk (1) and loading (2) have none.
std::string VerbOfCursor(const World& w, int slot) {
  // Command 3 gives Commands[1] and command 5 gives Commands[3]; codes below 3 give an empty name.
  const int code = w.MouseCursors.command[slot];
  return code >= 3 ? w.Commands[code - 2].name : std::string();
}

// Callers test the result with < 1, so no focus and a focus character without a slot are handled
// alike.
int FocusSlot(const World& w) {
  if (w.view.FocusCharacter == kNoFocus) return -1;
  return script::FindRoomCharAnySlot(w, w.view.FocusCharacter);
}

}  // namespace

// Keeps cursor and command in step: slot 1 clears the command whatever its command code, other
// slots bring their own verb.
void PointerInput::SelectCursor(int slot) {
  World& w = world();
  w.MouseCursors.current = slot;
  w.pointer.CurrentCommand = slot == 1 ? std::string() : VerbOfCursor(read(), slot);
}

// Steps to the next slot that has a picture and falls back to slot 1 at either end. With pictures
// in slots 2 and 4, down goes 1, 2, 4, 1 and up goes 1, 4, 2, 1.
void PointerInput::CycleCursor(bool down) {
  const Rmouse& m = read().MouseCursors;
  const int current = m.current;
  int next = 1;
  if (down) {
    for (int k = std::max(current + 1, 2); k <= kLastVerbCursor; ++k) {
      if (HasFirstFrame(m, k)) {
        next = k;
        break;
      }
    }
  } else {
    // Up from slot 1 starts at the last verb slot; a current slot beyond the range is capped to
    // it, so 12 starts at 9.
    const int from = current <= 1 ? kLastVerbCursor : std::min(current - 1, kLastVerbCursor);
    for (int k = from; k >= 2; --k) {
      if (HasFirstFrame(m, k)) {
        next = k;
        break;
      }
    }
  }
  SelectCursor(next);
}

// Runs nothing itself: it ends talk times, the main script's wait and sounds, and puts objects at
// their goals, so that the following logic finds nothing left to wait for.
void PointerInput::FastForward() {
  World& w = world();
  const World& r = read();
  for (int v = 1; v <= r.RoomCharCount; ++v) {
    if (!r.RoomChars[v].name.empty()) w.RoomChars[v].talkTime = 0;
  }
  // A value of -1 is left as it is, and so is a wait while "new" is hovered in the menu.
  if (r.script.WaitMain != -1 && r.menu.MenuHover != "new") w.script.WaitMain = 0;
  w.speech.NarratorTime = 0;
  if (platform::AudioDevice* audio = interpreter_.host().Audio()) {
    for (int k = 1; k <= 5; ++k) {
      if (r.sound.EffectChannels[k].stream) audio->Stop(r.sound.EffectChannels[k].stream);
    }
    for (int k = 1; k <= 10; ++k) {
      if (r.sound.SpeechHistory[k].stream) audio->Stop(r.sound.SpeechHistory[k].stream);
    }
  }
  for (int room = 1; room <= r.RoomCount; ++room) {
    const Rroom& rr = r.Rooms[room];
    for (int n = 1; n <= rr.objectCount; ++n) {
      if (rr.objects[n].name.empty()) continue;
      Rroomobj& o = w.Rooms[room].objects[n];
      // Covers the objects of all rooms, not just the current one; an object that is not moving
      // already stands at its target.
      o.x = static_cast<float>(o.targetX);
      o.y = static_cast<float>(o.targetY);
    }
  }
}

// Halts the focus character by making the cell it stands in its walk target. At x 95 with cells of
// 10 that is 9 + 1 = 10, as cells count from 1.
void PointerInput::StopFocus() {
  World& w = world();
  const int v = FocusSlot(read());
  if (v < 1) return;
  const Rroomchar& c = read().RoomChars[v];
  const double cell = script::SetCellSizeFor(w, std::string_view(c.room));
  // The size is a divisor below, so zero or less must leave here.
  if (cell <= 0.0) return;
  w.RoomChars[v].walkTargetX = static_cast<int>(common::Trunc(c.x / cell)) + 1;
  w.RoomChars[v].walkTargetY = static_cast<int>(common::Trunc(c.y / cell)) + 1;
}

void PointerInput::ClearLinkAndCommand() {
  World& w = world();
  const Rmouse& m = read().MouseCursors;
  w.pointer.LinkItem.clear();
  w.pointer.LinkItemText.clear();
  // Unless the right button cycles verbs, the command goes and the cursor returns to slot 1. When
  // it does cycle, the chosen verb stays selected.
  if (m.rightMode != 1 || m.rightSelectsSecond) {
    w.pointer.CurrentCommand.clear();
    w.MouseCursors.current = 1;
  } else if (read().pointer.CurrentCommand == "link" ||
             read().pointer.CurrentCommand == "givelink") {
    // Without its item a link command has nothing to refer to, so the verb of the current cursor
    // takes its place.
    w.pointer.CurrentCommand = VerbOfCursor(read(), m.current);
  }
}

void PointerInput::WalkFocus() {
  World& w = world();
  const World& r = read();
  // A mirrored picture is undone first: with a width of 640, pointer x 100 means 540 in the room's
  // own view.
  const int x = r.ScreenEffects.mirror ? r.game.GameWidth - r.pointer.MouseX : r.pointer.MouseX;
  const int y = r.ScreenEffects.flip ? r.game.GameHeight - r.pointer.MouseY : r.pointer.MouseY;
  const int room = r.view.CurrentRoom;
  const double cell = script::SetCellSizeFor(w, room);
  if (cell <= 0.0 || !r.Rooms.InRange(room)) return;
  const Rroom& rr = r.Rooms[room];
  // Adding the scroll turns the screen point into a room point: x 100 with scroll 60 and cells of
  // 10 gives 16 + 1 = cell 17.
  const int cx = static_cast<int>(common::Trunc((x + rr.scrollX) / cell)) + 1;
  const int cy = static_cast<int>(common::Trunc((y + rr.scrollY) / cell)) + 1;
  const int last = r.RoomChars.HighestSlot();
  for (int v = 1; v <= last; ++v) {
    const Rroomchar& c = r.RoomChars[v];
    if (c.name != r.view.FocusCharacter || !c.movable || c.linked) continue;
    Rroomchar& walker = w.RoomChars[v];
    walker.walkTargetX = cx;
    walker.walkTargetY = cy;
    // Remainders of the previous walk are dropped so that they do not act on the new one.
    walker.carryX = walker.carryY = 0.0F;
    walker.running = false;
    walker.pendingDirection = kNoPendingDirection;
  }
}

// The steps build on each other: menu, fast forward and row choice, cursor change, double click,
// walking, then the click blocks. The checks of PendingAction after Queue rely on r showing what
// was written through w.
void PointerInput::MouseDown(PointerButton button, int x, int y) {
  World& w = world();
  const World& r = read();
  if (r.view.FadeState != "voll") return;
  if (r.menu.BuiltInMenuOpen) {
    // Taken before the menu handles the press, which may close the box. Without a menu handler the
    // press counts as ordinary only if the box was shown.
    const bool confirm = r.menu.ConfirmShown;
    const bool ordinary = menu_ != nullptr ? menu_->MenuMouseDown() : confirm;
    if (!ordinary) return;
  }
  if (r.pointer.MouseDisabled || r.EnterText.active) return;

  const bool left = button == PointerButton::Left;
  const bool right = button == PointerButton::Right;
  const Rmouse& m = r.MouseCursors;
  const bool coinOnRight = r.game.CoinInterfaceOn && r.game.CoinAutoPopup;

  if (CutsceneRuns(r) || RowRunsUnpaused(r)) FastForward();
  if (r.TextMode.active && r.TextMode.state == 2 && r.TextMode.hoverRow >= 1) {
    interpreter_.ChooseTextSceneRow(r.TextMode.hoverRow);
  }

  if (right && m.rightMode == 1 && !CutsceneRuns(r) && !coinOnRight) {
    if (m.rightSelectsSecond) {
      w.MouseCursors.current = 2;
      w.pointer.CurrentCommand = VerbOfCursor(r, 2);
    } else {
      CycleCursor(true);
    }
  }

  // A copy, so the later steps keep working on the spot that was pressed.
  const std::string hotspot = r.pointer.HotspotName;
  const HotspotRooms rooms = CurrentHotspotRooms(r);
  bool doubleClick = false;
  if (r.step.DoubleClickTimer > 0 && !CutsceneRuns(r) && TakesVerbs(hotspot) &&
      !r.pointer.HoverLabel.empty()) {
    // Emptied first so that a filled PendingAction afterwards proves that a double-click block was
    // found.
    w.script.PendingAction.clear();
    Queue(hotspot, rooms, "doubleclick", 1);
    const bool found = !r.script.PendingAction.empty();
    if (found && HotspotPrefix(hotspot) == "chr") w.pointer.CharacterActionPending = true;
    doubleClick = found;
    // The press goes on as a plain click, and the zero lets the end of this method arm the timer
    // anew.
    if (!found) w.step.DoubleClickTimer = 0;
  }

  // Comes before WalkFocus, whose new target would otherwise be overwritten by the standing cell.
  if (FocusSlot(r) >= 1 && !doubleClick && !CutsceneRuns(r) && !RowRunsUnpaused(r)) StopFocus();
  if (hotspot == "walk" && right) ClearLinkAndCommand();
  if (hotspot == "walk" && left && FocusSlot(r) >= 1 && !CutsceneRuns(r) && !doubleClick) {
    ClearLinkAndCommand();
    WalkFocus();
  }

  // In right mode 1 a right press has already changed the cursor above, so it queues no
  // right-click block unless the coin interface is on.
  if ((!CutsceneRuns(r) && !r.CutMode.minicut && !doubleClick && left) ||
      (right && m.rightMode != 1) || r.game.CoinInterfaceOn) {
    w.script.PendingAction.clear();
    if (right && hotspot != "walk") {
      if (coinOnRight) {
        if (!r.view.CoinOpen) {
          w.view.CoinHotspot = hotspot;
          w.script.PendingAction = "popupcoin()";
        }
      } else {
        if (!m.rightKeepsCommand) w.pointer.CurrentCommand = r.Commands[1].name;
        Queue(hotspot, rooms, "rightclick", 0);
        // The request stands in for a direct Nochmal call, which the check further down then
        // leaves out.
        w.pointer.NochmalRequest = true;
      }
    }
    if (!CutsceneRuns(r)) {
      Queue(hotspot, rooms, "click", 0);
      // Remembered with its rooms so that MouseUp sends the release to the spot that was pressed,
      // even if the pointer has moved on.
      w.pointer.PressedHotspot = hotspot;
      w.pointer.PressedRoom = rooms.room;
      w.pointer.PressedSubRoom = rooms.subRoom;
      w.pointer.PressedCoinRoom = rooms.coinRoom;
    }
    if (!r.pointer.NochmalRequest && !r.pointer.CurrentCommand.empty() && !CutsceneRuns(r)) {
      Nochmal();
    }
  }

  // A right press, a held command or a completed double click closes the double-click window.
  // Otherwise a press opens it, and one already running is not extended.
  if (right || !r.pointer.CurrentCommand.empty() || doubleClick) {
    w.step.DoubleClickTimer = 0;
  } else if (r.step.DoubleClickTimer == 0) {
    w.step.DoubleClickTimer = kDoubleClickSteps;
  }
  if (r.view.CoinShown && r.pointer.HotspotName.empty()) {
    interpreter_.ExecuteScriptCommand("coinreturn()");
  }
  // Last, so that the hover state is worked out from what the press has changed.
  MouseMove(x, y);
}

// Looks for the verb's block at the hot spot first, and asks the focus character's script for a
// refusal only if PendingAction stays empty.
void PointerInput::Nochmal() {
  World& w = world();
  const World& r = read();
  const std::string command = r.pointer.CurrentCommand;
  const std::string hotspot = r.pointer.HotspotName;
  if (command.empty() || CutsceneRuns(r) || !TakesVerbs(hotspot) || r.pointer.HoverLabel.empty()) {
    return;
  }
  w.script.PendingAction.clear();
  Queue(hotspot, CurrentHotspotRooms(r), command, 1);
  if (!r.script.PendingAction.empty() && HotspotPrefix(hotspot) == "chr") {
    w.pointer.CharacterActionPending = true;
  }
  const int focus = FocusSlot(r);
  if (focus < 1 || !r.script.PendingAction.empty()) return;
  const StringList script = r.RoomChars[focus].script;
  // For the command "look" this tries "cantlook", then the general "cantall".
  interpreter_.QueueScriptBlock(script, "cant" + command, 1, "on");
  if (r.script.PendingAction.empty()) interpreter_.QueueScriptBlock(script, "cantall", 1, "on");
}

void PointerInput::MouseUp(PointerButton, int, int) {
  World& w = world();
  const World& r = read();
  const std::string pressed = r.pointer.PressedHotspot;
  if (!pressed.empty() && !CutsceneRuns(r)) {
    Queue(pressed, {r.pointer.PressedRoom, r.pointer.PressedSubRoom, r.pointer.PressedCoinRoom},
          "release", 0);
  }
  // Cleared during a cutscene too, so that an old press cannot cause a release later.
  w.pointer.PressedHotspot.clear();
}

void PointerInput::WheelDown() {
  // The pulse is set even if the wheel does not cycle cursors.
  world().MouseCursors.wheelDown = kWheelPulse;
  const Rmouse& m = read().MouseCursors;
  if (m.wheelCycles && m.rightMode == 1 && !CutsceneRuns(read()) && !m.rightSelectsSecond) {
    CycleCursor(true);
  }
}

void PointerInput::WheelUp() {
  world().MouseCursors.wheelUp = kWheelPulse;
  const Rmouse& m = read().MouseCursors;
  if (m.wheelCycles && m.rightMode == 1 && !CutsceneRuns(read()) && !m.rightSelectsSecond) {
    CycleCursor(false);
  }
}

}  // namespace quenplay
