/*
 * Moves tints and the room light toward their targets, and works out the screen offset and jiggle
 * of the step. Tints are compared first and written only where they differ, and room objects are
 * reached through the shared RoomObjectWatch.
 */
#include "engine/logic/tintsandshake.h"

#include <algorithm>
#include <cstdlib>

#include "common/text/numbers.h"
#include "engine/logic/roomobjectwatch.h"
#include "engine/logic/steprandom.h"
#include "engine/world/world.h"

namespace quenplay {

namespace {

constexpr int kTintStep = 7;
constexpr int kPushStep = 12;

template <typename Channel>
Channel TintToward(Channel value, Channel target) {
  // The last stretch lands on the target instead of swinging around it: 100 toward 120 goes 107,
  // 114, 120.
  if (std::abs(target - value) < kTintStep) return target;
  return static_cast<Channel>(value < target ? value + kTintStep : value - kTintStep);
}

template <typename Rgb>
void StepTint(Rgb& tint, const Rgb& target) {
  tint.r = TintToward(tint.r, target.r);
  tint.g = TintToward(tint.g, target.g);
  tint.b = TintToward(tint.b, target.b);
}

int Toward(int value, int limit) {
  if (std::abs(value) <= limit) return value;
  return value < 0 ? -limit : limit;
}

}  // namespace

void AdvanceTints(World& world, RoomObjectWatch& rooms) {
  const World& read = world;
  const int placed = std::min(read.RoomCharCount, read.RoomChars.HighestSlot());
  for (int v = 1; v <= placed; ++v) {
    const Rroomchar& c = read.RoomChars[v];
    if (c.tint == c.tintTarget || c.name.empty()) continue;
    StepTint(world.RoomChars[v].tint, c.tintTarget);
  }
  if (read.view.FadeState != "leer" && read.Rooms.Created(read.view.CurrentRoom)) {
    const Rroom& room = read.Rooms[read.view.CurrentRoom];
    if (!(room.light == room.lightTarget)) {
      // Quiet keeps this write out of the table's notes; otherwise each step of the light would
      // put the room back into the watch's sets.
      StepTint(world.Rooms.Quiet(read.view.CurrentRoom).light, room.lightTarget);
    }
  }
  rooms.Visit(world, RoomObjectWatch::kTints, [](Rroomobj& object) {
    if (object.tint == object.tintTarget) return false;
    StepTint(object.tint, object.tintTarget);
    // Compared again after the step, so an object that has just arrived no longer keeps its room
    // in the set.
    return !(object.tint == object.tintTarget);
  });
}

void AdvanceShake(World& world, StepRandom& random) {
  ViewState& view = world.view;
  for (int* push : {&view.ViewPush.x, &view.ViewPush.y}) {
    // A push that is a multiple of 12 reaches 0 exactly: 24, 12, 0.
    if (*push > 0) *push -= kPushStep;
    if (*push < 0) *push += kPushStep;
  }
  view.ShakeX = static_cast<int>(
      common::Round(world.game.GameWidth / 250.0 * view.ViewPush.x));
  view.ShakeY = static_cast<int>(
      common::Round(world.game.GameHeight / 250.0 * view.ViewPush.y));

  // 1 flips x, 2 flips y and 3 flips both, so at least one axis changes sign in every step.
  const int r = random.Next(3) + 1;
  if (r == 1 || r == 3) view.JiggleX = -view.JiggleX;
  if (r == 2 || r == 3) view.JiggleY = -view.JiggleY;
  // In the last steps the time left caps the amplitude: with 3 steps left it is at most 3, then 2,
  // 1 and 0.
  if (view.JiggleTime < view.JiggleStrength) {
    view.JiggleX = Toward(view.JiggleX, view.JiggleTime);
    view.JiggleY = Toward(view.JiggleY, view.JiggleTime);
  }
  if (view.JiggleTime > 0) --view.JiggleTime;
}

}  // namespace quenplay
