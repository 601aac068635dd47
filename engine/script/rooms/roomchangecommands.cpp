// loadroom, unloadroom and setscreenchange: the two halves of a room change and its transition.
//
// A room change from a shown room starts the fade-out and leaves itself as the deferred
// command; the logic step runs that once the screen is empty, and the second half switches the
// room, prepares what it needs and lets the fade-in start one step later.
#include <string>

#include "common/text/lowercase.h"
#include "engine/script/characters/characterhelpers.h"
#include "engine/script/executor/arguments.h"
#include "engine/script/interpreter.h"
#include "engine/script/rooms/particlebarrier.h"
#include "engine/script/rooms/roomcommands.h"
#include "engine/script/rooms/roomhelpers.h"

namespace quenplay::script {

namespace {

constexpr int kFadeOutStart = 270;

// A transition text expanded and lower-cased with its word replaced by a number: a style when it
// is one character long, none when it is longer; `stop` when that one character is no digit.
struct Transition {
  bool stop = false;
  int style = -1;
};

Transition TransitionStyle(Interpreter& interpreter, std::string_view text) {
  const std::string number =
      TransitionNumber(common::LowerCase(interpreter.ExpandText(text, false)));
  if (number.size() != 1) return {};
  if (number[0] < '0' || number[0] > '9') return {true, -1};
  return {false, number[0] - '0'};
}

bool AnyShapeActive(const Rroom& room) {
  for (int s = 1; s <= kFxShapes; ++s) {
    if (room.fxShapes[s].active) return true;
  }
  return false;
}

// The second half, on an empty screen: the room becomes the current one.
void ShowRoom(Interpreter& interpreter, int room) {
  World& w = interpreter.world();
  const World& read = w;
  w.view.CurrentRoom = room;
  PrepareParticleBarrier(w, room);
  if (AnyShapeActive(read.Rooms[room])) interpreter.host().MakeMirrorTargets();
  for (std::string& state : w.view.CharacterCache.states) {
    if (state == "1") state = "2";
  }
  LoadRoomPictures(interpreter, room, true, false);
  const int style = read.view.FadeStyle;
  w.view.FadeLevel = style > 5 ? -10 : style == 4 ? 90 : -130;
  // One step later the logic step starts the fade-in.
  w.view.DeferredCountdown = 6;
  interpreter.host().AddConsoleLine(std::string(1, kConsoleStatusMark) + "Room loaded \"" +
                                    read.Rooms[room].name + "\".");
}

}  // namespace

CommandResult LoadRoomCommand(Interpreter& interpreter, const CommandCall& call) {
  World& w = interpreter.world();
  const World& read = w;
  const std::string name = NameArgument(interpreter, call, 1);
  // An unknown room changes nothing: the room on show stays.
  const int room = FindRoomInCount(read, name);
  if (room < 1) return CommandResult::Continue;
  if (Skipping(read)) {
    // Run when the skip ends.
    w.CutMode.deferredRoom = common::LowerCase(call.line);
    return CommandResult::Continue;
  }
  ViewState& view = w.view;
  if (common::LowerCase(view.DeferredCommand).rfind("loadroom", 0) != 0) {
    view.FadeSnapshotReady = false;
  }
  if (!call.Arg(2).empty()) {
    const Transition transition = TransitionStyle(interpreter, call.Arg(2));
    if (transition.stop) return CommandResult::Continue;
    if (transition.style >= 0) {
      // This change only: the default comes back once the next room is shown. A one-off given
      // while another is still pending keeps the default it saved.
      if (view.SavedFadeStyle == -1) view.SavedFadeStyle = view.FadeStyle;
      view.FadeStyle = transition.style;
    }
  }
  if (view.FadeState == "voll" && read.Rooms[read.view.CurrentRoom].name == name) {
    return CommandResult::Continue;
  }
  if (view.FadeState != "leer") {
    view.FadeLevel = kFadeOutStart;
    if (view.FadeStyle > 5) {
      interpreter.host().CaptureRoomPicture();
      view.FadeSnapshotReady = true;
    }
    view.DeferredCommand = "loadroom (" + name + ")";
    view.FadeState = "fadeout";
    return CommandResult::Continue;
  }
  ShowRoom(interpreter, room);
  return CommandResult::Continue;
}

CommandResult UnloadRoomCommand(Interpreter& interpreter, const CommandCall& call) {
  World& w = interpreter.world();
  if (Skipping(w)) {
    w.CutMode.deferredRoom = common::LowerCase(call.line);
    return CommandResult::EndChain;
  }
  ViewState& view = w.view;
  if (view.FadeState != "voll") return CommandResult::Continue;
  view.FadeSnapshotReady = false;
  view.FadeLevel = 255;
  view.DeferredCommand.clear();
  view.FadeState = "fadeout";
  return CommandResult::Continue;
}

CommandResult SetScreenChangeCommand(Interpreter& interpreter, const CommandCall& call) {
  const Transition transition = TransitionStyle(interpreter, call.args);
  if (transition.style >= 0) interpreter.world().view.FadeStyle = transition.style;
  return CommandResult::Continue;
}

}  // namespace quenplay::script
