/*
 * Moves the task bar and the shown rooms one step per call, working wholly on state kept in the
 * world. ScrollRooms first moves each shown room toward its stored target and only then works out
 * a new target from the player's position, so a followed player is caught up with from the next
 * call on. A fade-in is the exception, as the new target is applied at once.
 */
#include "engine/logic/camera.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "common/text/numbers.h"
#include "engine/logic/roomchange.h"
#include "engine/world/world.h"

namespace quenplay {

namespace {

constexpr int kSlideStep = 10;

// Lands exactly on the target instead of passing it: from 95 toward 100 at speed 10 the result is
// 100, not 105.
int Toward(int value, int target, int speed) {
  if (std::abs(target - value) <= speed) return target;
  return value < target ? value + speed : value - speed;
}

void Scroll(World& world, int r) {
  if (!std::as_const(world).Rooms.Created(r)) return;
  // Scrolling starts no move or tint: written without a note for the room watch.
  Rroom& room = world.Rooms.Quiet(r);
  // A negative scrollX asks for a jump: both axes take their targets, and the steps below then
  // change nothing.
  if (room.scrollX < 0) {
    room.scrollX = room.targetScrollX;
    room.scrollY = room.targetScrollY;
  }
  const int speed = world.view.ScrollSpeed;
  room.scrollX = Toward(room.scrollX, room.targetScrollX, speed);
  room.scrollY = Toward(room.scrollY, room.targetScrollY, speed);
}

}  // namespace

void SlideTaskbar(World& world) {
  const GameSettings& game = world.game;
  if (!game.TaskbarOn) return;
  ViewState& view = world.view;
  // A hidden bar keeps TaskbarPeek pixels in view: height 100 and peek 10 give an inset of 90.
  const int goal = view.TaskbarShown ? 0 : game.TaskbarHeight - game.TaskbarPeek;
  if (game.TaskbarPopup == 1) {
    view.TaskbarInset = goal;
  } else if (game.TaskbarPopup > 1) {
    if (view.TaskbarShown && view.TaskbarInset > 0) {
      view.TaskbarInset = view.TaskbarInset - kSlideStep <= 0 ? 0 : view.TaskbarInset - kSlideStep;
    } else if (!view.TaskbarShown && view.TaskbarInset < goal) {
      view.TaskbarInset =
          view.TaskbarInset + kSlideStep >= goal ? goal : view.TaskbarInset + kSlideStep;
    }
  }
  view.TaskbarSlide = game.TaskbarTop ? -view.TaskbarInset : view.TaskbarInset;
}

void ScrollRooms(World& world) {
  const World& read = world;
  const ViewState& view = read.view;
  if (view.FadeState == "leer" || view.FadeState == "fadeout") return;
  const int current = view.CurrentRoom;
  const bool skipping = read.CutMode.running && read.CutMode.skipping;
  // While a cutscene is skipped, this makes Scroll jump to the target.
  if (skipping && read.Rooms.Created(current)) world.Rooms.Quiet(current).scrollX = -1;

  Scroll(world, current);
  if (view.SubroomShown) Scroll(world, view.SubRoom);
  if (read.game.TaskbarOn) Scroll(world, view.TaskbarRoom);
  if (view.AnywhereRoom > 0) Scroll(world, view.AnywhereRoom);

  if (read.CutMode.running || !read.Rooms.Created(current)) return;
  const Rroomchar* player = FindPlayerCharacter(read);
  if (player == nullptr) return;
  const GameSettings& game = read.game;
  if (view.FollowCamera) {
    const Rroom& shown = read.Rooms[current];
    // Subtracting subX gives the point the glide has reached, as x already holds the end of the
    // step.
    auto tx = static_cast<int>(common::Round(player->x - player->subX)) - game.GameWidth / 2;
    auto ty = static_cast<int>(common::Round(player->y - player->subY)) - game.GameHeight / 2 -
              4 * game.CellSize;
    if (tx < 0) tx = 0;
    if (ty < 0) ty = 0;
    // Stops at the room's edge: width 1000, view 640 and tx 500 give 360.
    if (shown.width < game.GameWidth + tx) tx = shown.width - game.GameWidth;
    if (shown.height < game.GameHeight + ty) ty = shown.height - game.GameHeight;
    Rroom& room = world.Rooms.Quiet(current);
    room.targetScrollX = tx;
    room.targetScrollY = ty;
  }
  // The camera jumps while the room fades in.
  if (view.FadeState == "fadein") {
    Rroom& room = world.Rooms.Quiet(current);
    room.scrollX = room.targetScrollX;
    room.scrollY = room.targetScrollY;
  }
}

}  // namespace quenplay
