// setlight, setpos, scrollspeed, setwalkmap, set_rect_walkmap, jiggle and taskbar: the room
// light, the view position and scroll speed, walk-map cells, the screen shake and the task bar.
#include <algorithm>
#include <string>

#include "common/text/lowercase.h"
#include "common/text/numbers.h"
#include "engine/script/characters/characterhelpers.h"
#include "engine/script/executor/arguments.h"
#include "engine/script/interpreter.h"
#include "engine/script/rooms/roomcommands.h"
#include "engine/script/rooms/roomhelpers.h"

namespace quenplay::script {

namespace {

constexpr int kPush = 240;  // how far a picture slid in by setpos starts from its place

// "false" and "0" block a cell; anything else makes it walkable.
std::uint8_t BlockedFlag(const CommandCall& call, int n) {
  const std::string word = common::LowerCase(call.Arg(n));
  return word == "false" || word == "0" ? 1 : 0;
}

}  // namespace

CommandResult SetLightCommand(Interpreter& interpreter, const CommandCall& call) {
  World& w = interpreter.world();
  const World& read = w;
  const std::string name = NameArgument(interpreter, call, 1);
  int room = -1;
  if (name == "self") {
    const int current = read.view.CurrentRoom;
    if (current < 1 || current > read.RoomCount || read.Rooms[current].name.empty()) {
      return CommandResult::EndChain;
    }
    room = current;
  } else {
    room = FindRoomInCount(read, name);
  }
  if (room < 1) return CommandResult::Continue;
  Rroom& r = w.Rooms[room];
  int* components[3] = {&r.lightTarget.r, &r.lightTarget.g, &r.lightTarget.b};
  for (int k = 0; k < 3; ++k) {
    w.script.CurrentValue = *components[k];
    const auto value = NumberArgument(interpreter, call.Arg(k + 2));
    if (!value) return CommandResult::Continue;
    *components[k] = *value;
  }
  const std::string mode = common::LowerCase(call.Arg(5));
  // Otherwise the logic step moves the light 7 a step.
  if (mode != "fade" && mode != "true") r.light = r.lightTarget;
  return CommandResult::Continue;
}

CommandResult SetPosCommand(Interpreter& interpreter, const CommandCall& call) {
  World& w = interpreter.world();
  const World& read = w;
  const int room = FindRoomInCount(read, NameArgument(interpreter, call, 1));
  if (room < 1) return CommandResult::Continue;
  ViewState& view = w.view;
  const std::string side = common::LowerCase(call.Arg(5));
  if (side == "up") view.ViewPush.y = -kPush;
  if (side == "down") view.ViewPush.y = kPush;
  if (side == "right") view.ViewPush.x = kPush;
  if (side == "left") view.ViewPush.x = -kPush;
  // The picture is drawn displaced at once; the logic step slides it back in 20 steps.
  view.ShakeX = static_cast<int>(common::Round(read.game.GameWidth / 250.0 * view.ViewPush.x));
  view.ShakeY = static_cast<int>(common::Round(read.game.GameHeight / 250.0 * view.ViewPush.y));

  // Positions are given in cells of the coarse walk map, whatever the room's walk map; a
  // relative position counts from the target's cell.
  const double size = read.game.CellSize;
  w.game.CurrentCellSize = size;
  Rroom& r = w.Rooms[room];
  w.script.CurrentValue = size > 0 ? r.targetScrollX / size : 0.0;
  const auto x = NumberArgument(interpreter, call.Arg(2));
  if (!x) return CommandResult::Continue;
  r.targetScrollX = static_cast<int>(common::Round(*x * size));
  w.script.CurrentValue = size > 0 ? r.targetScrollY / size : 0.0;
  const auto y = NumberArgument(interpreter, call.Arg(3));
  if (!y) return CommandResult::Continue;
  r.targetScrollY = static_cast<int>(common::Round(*y * size));
  const std::string jump = common::LowerCase(call.Arg(4));
  if (jump == "true" || jump == "1") {
    r.scrollX = r.targetScrollX;
    r.scrollY = r.targetScrollY;
  }
  return CommandResult::Continue;
}

CommandResult ScrollSpeedCommand(Interpreter& interpreter, const CommandCall& call) {
  const auto value = NumberArgument(interpreter, call.args);
  if (!value) return CommandResult::Continue;
  int n = *value;
  if (n < 1) n = 1;
  if (n > 40 && n <= 100) n = 40;
  ViewState& view = interpreter.world().view;
  // 1..40 follow the camera smoothly, 101 and above scroll at n - 100 without it.
  view.FollowCamera = true;
  if (n > 100) {
    view.FollowCamera = false;
    n -= 100;
  }
  view.ScrollSpeed = n;
  return CommandResult::Continue;
}

CommandResult SetWalkmapCommand(Interpreter& interpreter, const CommandCall& call) {
  World& w = interpreter.world();
  w.script.CurrentValue = 0;
  const auto x = NumberArgument(interpreter, call.Arg(2));
  if (!x) return CommandResult::Continue;
  const auto y = NumberArgument(interpreter, call.Arg(3));
  if (!y) return CommandResult::Continue;
  if (!Walkmap::InRange(*x, *y)) return CommandResult::Continue;
  const int room = FindRoomInCount(w, NameArgument(interpreter, call, 1));
  if (room < 1) return CommandResult::Continue;
  w.Rooms.Quiet(room).walkmap.cell(*x, *y).blocked = BlockedFlag(call, 4);
  return CommandResult::Continue;
}

CommandResult SetRectWalkmapCommand(Interpreter& interpreter, const CommandCall& call) {
  World& w = interpreter.world();
  const int room = FindRoomInCount(w, NameArgument(interpreter, call, 1));
  if (room < 1) return CommandResult::Continue;
  w.script.CurrentValue = 0;
  const auto x1 = NumberArgument(interpreter, call.Arg(2));
  if (!x1) return CommandResult::Continue;
  const auto x2 = NumberArgument(interpreter, call.Arg(4));
  if (!x2) return CommandResult::Continue;
  if (*x2 < *x1) return CommandResult::Continue;
  const auto y1 = NumberArgument(interpreter, call.Arg(3));
  if (!y1) return CommandResult::Continue;
  const auto y2 = NumberArgument(interpreter, call.Arg(5));
  if (!y2) return CommandResult::Continue;
  const std::uint8_t blocked = BlockedFlag(call, 6);
  // Only the cells of the grid: a rectangle reaching past its edges is cut there.
  Walkmap& walkmap = w.Rooms.Quiet(room).walkmap;
  for (int x = std::max(*x1, 1); x <= std::min(*x2, Walkmap::kWidth); ++x) {
    for (int y = std::max(*y1, 1); y <= std::min(*y2, Walkmap::kHeight); ++y) {
      walkmap.cell(x, y).blocked = blocked;
    }
  }
  return CommandResult::Continue;
}

CommandResult JiggleCommand(Interpreter& interpreter, const CommandCall& call) {
  World& w = interpreter.world();
  if (Skipping(w)) return CommandResult::EndChain;
  w.script.CurrentValue = 0;
  const auto steps = SecondsArgument(interpreter, call.Arg(1));
  if (!steps) return CommandResult::Continue;
  ViewState& view = w.view;
  view.JiggleTime = *steps;
  int strength = 10;
  if (!call.Arg(2).empty()) {
    const auto value = NumberArgument(interpreter, call.Arg(2));
    if (!value) return CommandResult::Continue;
    if (*value != 0) strength = std::clamp(*value, 1, 50);
  }
  view.JiggleStrength = strength;
  view.JiggleX = interpreter.host().Random(2) == 0 ? strength : -strength;
  view.JiggleY = strength;
  return CommandResult::Continue;
}

CommandResult TaskbarCommand(Interpreter& interpreter, const CommandCall& call) {
  const std::string word = common::LowerCase(call.args);
  const bool on = word == "true" || word == "1";
  GameSettings& game = interpreter.world().game;
  game.TaskbarOn = on;
  // The action line shows only where the game's settings show it as well.
  game.ActionTextShown = on;
  return CommandResult::Continue;
}

}  // namespace quenplay::script
