/*
 * Moves text slots and room objects by one step, handing each axis that is off its target to
 * MoveAxis and leaving the others alone. Room objects are reached through the watch, whose
 * callback reports whether the object still has a way to go.
 */
#include "engine/logic/moves.h"

#include <algorithm>
#include <cmath>

#include "engine/logic/roomobjectwatch.h"
#include "engine/world/world.h"

namespace quenplay {

namespace {

constexpr int kTextSlots = 1000;

}  // namespace

float MoveAxis(float current, int target, double speed, float factor) {
  const double d = target - static_cast<double>(current);
  // What would remain after this step; measuring back from the target rules out an overshoot. From
  // 10 to 20 at speed 3, factor 1, 7 remain, giving 13; from 18 the remainder is -1, giving 20.
  const double r = std::abs(d) - speed * factor;
  if (r < 1.0) return static_cast<float>(target);
  return static_cast<float>(d < 0 ? target + r : target - r);
}

void MoveTextSlots(World& world) {
  const World& read = world;
  const int last = std::min(kTextSlots, read.TextLines.HighestSlot());
  for (int i = 1; i <= last; ++i) {
    const RTextline& t = read.TextLines[i];
    const bool x = t.x != static_cast<float>(t.targetX);
    const bool y = t.y != static_cast<float>(t.targetY);
    if (!x && !y) continue;
    RTextline& text = world.TextLines[i];
    if (x) text.x = MoveAxis(text.x, text.targetX, text.moveSpeed, text.factorX);
    if (y) text.y = MoveAxis(text.y, text.targetY, text.moveSpeed, text.factorY);
  }
}

void MoveRoomObjects(World& world, RoomObjectWatch& rooms) {
  rooms.Visit(world, RoomObjectWatch::kMoves, [](Rroomobj& o) {
    const bool x = o.x != static_cast<float>(o.targetX);
    const bool y = o.y != static_cast<float>(o.targetY);
    if (x) o.x = MoveAxis(o.x, o.targetX, o.speed, o.moveFactorX);
    if (y) o.y = MoveAxis(o.y, o.targetY, o.speed, o.moveFactorY);
    return o.x != static_cast<float>(o.targetX) || o.y != static_cast<float>(o.targetY);
  });
}

}  // namespace quenplay
