// subroom, coinsub, return, coinreturn, realreturn, realcoinreturn, popupcoin and command.
#include <optional>
#include <string>

#include "common/text/lowercase.h"
#include "common/text/numbers.h"
#include "engine/script/characters/characterhelpers.h"
#include "engine/script/executor/arguments.h"
#include "engine/script/interpreter.h"
#include "engine/script/overlays/overlaycommands.h"
#include "engine/script/rooms/roomhelpers.h"

namespace quenplay::script {

namespace {

// Start colour of the fade given to each overlay that opens.
constexpr std::uint32_t kWhite = 0x00FFFFFF;

// The room of argument 1 opened over the current one, fading in over argument 2 milliseconds;
// its pictures are loaded for good, so it can be drawn at once. Nothing for an unknown room.
// The room's index, or -1.
int OpenOverlay(Interpreter& interpreter, const CommandCall& call, InterfaceFade& fade) {
  const World& read = interpreter.world();
  const std::string time = call.Arg(2);
  // A missing time counts as 0 and gives a fade of no frames. A time that yields no number ends
  // the command before the room is looked up or loaded.
  const auto ms = time.empty() ? std::optional<int>(0) : NumberArgument(interpreter, time);
  if (!ms) return -1;
  const int room = FindRoomInCount(read, NameArgument(interpreter, call, 1));
  if (room < 1) return -1;
  // One frame stands for 20 ms, so 500 ms gives 25 frames; a negative time is raised to 0.
  fade.frames = std::max(0, static_cast<int>(common::Round(*ms / 20.0)));
  fade.level = 0;
  fade.colour = kWhite;
  fade.alpha = 0;
  LoadRoomPictures(interpreter, room, false, true);
  return room;
}

// Queues the named block of a room's own script. The 0 puts it in the queue, where simulated
// clicks pass 1 for a block that is to become the pending action.
void QueueRoomBlock(Interpreter& interpreter, int room, const char* event) {
  const World& read = interpreter.world();
  // A slot with no room in it has no script to read, so nothing is queued.
  if (!read.Rooms.Created(room)) return;
  interpreter.QueueScriptBlock(read.Rooms[room].script, event, 0, "on");
}

// Drops what was prepared for the view below, so that an action still waiting there does not run
// once the overlay is up.
void ForgetHoverAndAction(World& w) {
  w.pointer.HoverLabel.clear();
  w.script.PendingAction.clear();
}

// The name of object n of a room; empty when there is none.
std::string ObjectName(const World& w, int room, int n) {
  if (!w.Rooms.Created(room)) return {};
  return w.Rooms[room].objects[n].name;
}

// The line that clicks the thing under a hot-spot name ("obj" + n, "chr" + n, ...); empty when
// the name is no such thing.
std::string ClickOnHotspot(const World& w, const std::string& hotspot) {
  // Three letters of kind and at least one digit are needed: "obj12" splits into "obj" and 12.
  if (hotspot.size() < 4) return {};
  const std::string kind = hotspot.substr(0, 3);
  const auto n = common::StrToInt(std::string_view(hotspot).substr(3));
  if (!n) return {};
  std::string command = "simclick";
  std::string name;
  if (kind == "ite") {
    command = "itemsimclick";
    name = w.Items[*n].name;
  } else if (kind == "chr") {
    command = "charsimclick";
    name = w.RoomChars[*n].name;
  } else if (kind == "obj") {
    name = ObjectName(w, w.view.CurrentRoom, *n);
  } else if (kind == "sub") {
    // The number counts within the room that the prefix stands for, so the same n names different
    // objects for "obj", "sub", "any" and "bed".
    name = ObjectName(w, w.view.SubRoom, *n);
  } else if (kind == "any") {
    name = ObjectName(w, w.view.AnywhereRoom, *n);
  } else if (kind == "bed") {
    name = ObjectName(w, w.view.TaskbarRoom, *n);
  }
  // An unknown prefix ends here too, since it leaves the name empty.
  if (name.empty()) return {};
  return command + " (" + name + ")";
}

}  // namespace

CommandResult SubRoomCommand(Interpreter& interpreter, const CommandCall& call) {
  World& w = interpreter.world();
  // The fade is built in a local, so a command that fails leaves the fade of a sub-room already on
  // screen as it was.
  InterfaceFade opened;
  const int room = OpenOverlay(interpreter, call, opened);
  if (room < 1) return CommandResult::Continue;
  ViewState& view = w.view;
  view.SubroomFade = opened;
  view.SubRoom = room;
  // The flag is only raised here; it is lowered when the sub-room or the coin is really closed.
  if (std::as_const(w).Rooms[room].name == w.game.CustomMenuRoom) view.MenuRoomShown = true;
  // A sub-room shown before is replaced without its exit block.
  QueueRoomBlock(interpreter, room, "enter");
  ForgetHoverAndAction(w);
  // With shown set the fade runs in; return clears it to let the fade run out, while SubroomShown
  // stays set until realreturn.
  view.SubroomFade.shown = true;
  view.SubroomShown = true;
  return CommandResult::Continue;
}

// Works like subroom but on the coin's own room and fade, so a coin can lie over an open sub-room
// without disturbing its state. The offsets are left alone: popupcoin sets them beforehand.
CommandResult CoinSubCommand(Interpreter& interpreter, const CommandCall& call) {
  World& w = interpreter.world();
  InterfaceFade opened;
  const int room = OpenOverlay(interpreter, call, opened);
  if (room < 1) return CommandResult::Continue;
  ViewState& view = w.view;
  view.CoinFade = opened;
  view.CoinSubRoom = room;
  view.CoinFade.shown = true;
  view.CoinShown = true;
  QueueRoomBlock(interpreter, room, "enter");
  ForgetHoverAndAction(w);
  return CommandResult::Continue;
}

CommandResult ReturnCommand(Interpreter& interpreter, const CommandCall& call) {
  (void)call;
  // The fade runs out in the logic step, which then closes the sub-room (realreturn).
  interpreter.world().view.SubroomFade.shown = false;
  return CommandResult::Continue;
}

// Only starts the fade out. CoinShown and CoinOpen stay set until realcoinreturn, so no new coin
// can pop up meanwhile.
CommandResult CoinReturnCommand(Interpreter& interpreter, const CommandCall& call) {
  (void)call;
  interpreter.world().view.CoinFade.shown = false;
  return CommandResult::Continue;
}

CommandResult RealReturnCommand(Interpreter& interpreter, const CommandCall& call) {
  (void)call;
  World& w = interpreter.world();
  // Without this test a second call would queue the exit block again.
  if (!w.view.SubroomShown) return CommandResult::Continue;
  w.view.MenuRoomShown = false;
  w.view.SubroomShown = false;
  // The pointer handler finds what is under the pointer anew.
  w.pointer.LastHoverName = "none";
  w.pointer.HotspotName = "jaaaaaaa";
  w.pointer.MouseOverHotspot.clear();
  // SubRoom keeps its index after the flags are cleared, so the exit block can still be found.
  QueueRoomBlock(interpreter, w.view.SubRoom, "exit");
  return CommandResult::Continue;
}

CommandResult RealCoinReturnCommand(Interpreter& interpreter, const CommandCall& call) {
  (void)call;
  World& w = interpreter.world();
  ViewState& view = w.view;
  if (!view.CoinShown) return CommandResult::Continue;
  view.MenuRoomShown = false;
  view.CoinShown = false;
  QueueRoomBlock(interpreter, view.CoinSubRoom, "exit");
  // coinsub sets no offsets itself, so one called directly by a script would otherwise appear
  // where the last popped-up coin stood.
  view.CoinOffsetX = 0;
  view.CoinOffsetY = 0;
  view.CoinOpen = false;
  return CommandResult::Continue;
}

CommandResult PopupCoinCommand(Interpreter& interpreter, const CommandCall& call) {
  (void)call;
  World& w = interpreter.world();
  const World& read = w;
  ViewState& view = w.view;
  // A second popup while the coin is open would replace the hot-spot that the chosen verb is to
  // act on.
  if (!read.game.CoinInterfaceOn || view.CoinOpen) return CommandResult::Continue;
  const int coin = view.CoinRoom;
  // The range is tested before the room is indexed.
  if (coin < 1 || coin > read.RoomCount || read.Rooms[coin].name.empty()) {
    return CommandResult::Continue;
  }
  // Kept now because the pointer will have moved onto the coin by the time a verb is chosen.
  view.CoinHotspot = read.pointer.HotspotName;
  // The coin's centre under the pointer, its box kept on the screen.
  int dx = read.pointer.MouseX - read.game.CoinCenter.x;
  int dy = read.pointer.MouseY - read.game.CoinCenter.y;
  const IntRect& box = read.view.CoinBounds;
  // The offset is cut back at each edge in turn. With a width of 640, a box from 200 to 440 and
  // its centre at 320, a pointer at 600 gives dx 280; the right edge would reach 720, so dx
  // becomes 200. Right and bottom are tested last and win when the box is larger than the screen.
  if (box.left + dx < 0) dx = -box.left;
  if (box.top + dy < 0) dy = -box.top;
  if (box.right + dx > read.game.GameWidth) dx = read.game.GameWidth - box.right;
  if (box.bottom + dy > read.game.GameHeight) dy = read.game.GameHeight - box.bottom;
  view.CoinOffsetX = dx;
  view.CoinOffsetY = dy;
  view.CoinOpen = true;
  interpreter.ExecuteScriptCommand("coinsub(" + read.Rooms[coin].name + ";" +
                                   std::to_string(read.game.CoinFadeFrames) + ")");
  return CommandResult::Continue;
}

// Selects a verb, moves the cursor to its slot where the mouse setup or an open coin calls for
// that, and with an open coin also carries the verb out.
CommandResult CommandCommand(Interpreter& interpreter, const CommandCall& call) {
  World& w = interpreter.world();
  const World& read = w;
  const std::string verb = common::LowerCase(call.Arg(1));
  Rmouse& mouse = w.MouseCursors;
  if (mouse.rightMode == 1 || read.view.CoinOpen) {
    for (int slot = 2; slot <= 8; ++slot) {
      const int code = read.MouseCursors.command[slot];
      // Cursor codes lie 2 above the command index, so code 5 means Commands[3]; codes up to 2
      // stand for no command and are passed over. The first matching slot wins, and with no match
      // the cursor stays.
      if (code > 2 && read.Commands[code - 2].name == verb) {
        mouse.current = slot;
        break;
      }
    }
    // An empty verb means no command is selected, which slot 1 shows.
    if (mouse.rightMode == 1 && verb.empty()) mouse.current = 1;
  }
  // Must come before the simulated click below, which reads CurrentCommand to pick the block to
  // run.
  w.pointer.CurrentCommand = verb;
  if (!read.view.CoinOpen) return CommandResult::Continue;
  // The verb chosen on a popped-up coin acts on the thing the coin was opened over.
  const std::string click = ClickOnHotspot(read, read.view.CoinHotspot);
  if (!click.empty()) interpreter.ExecuteScriptCommand(click);
  // The coin closes even when nothing was found to click.
  interpreter.ExecuteScriptCommand("coinreturn()");
  return CommandResult::Continue;
}

// The three click handlers are defined in simclick.cpp but registered here with the overlay
// commands.
void RegisterOverlayCommands(HandlerTable& table) {
  SetHandlerByName(table, "subroom", &SubRoomCommand);
  SetHandlerByName(table, "coinsub", &CoinSubCommand);
  SetHandlerByName(table, "return", &ReturnCommand);
  SetHandlerByName(table, "coinreturn", &CoinReturnCommand);
  SetHandlerByName(table, "realreturn", &RealReturnCommand);
  SetHandlerByName(table, "realcoinreturn", &RealCoinReturnCommand);
  SetHandlerByName(table, "popupcoin", &PopupCoinCommand);
  SetHandlerByName(table, "command", &CommandCommand);
  SetHandlerByName(table, "simclick", &SimClickCommand);
  SetHandlerByName(table, "charsimclick", &CharSimClickCommand);
  SetHandlerByName(table, "itemsimclick", &ItemSimClickCommand);
}

}  // namespace quenplay::script
