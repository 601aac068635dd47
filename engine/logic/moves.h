#pragma once
// The moves of text slots and room objects toward their targets: each axis moves by speed x its
// move factor a step and lands exactly on the target once less than a pixel would remain.
namespace quenplay {

struct World;
class RoomObjectWatch;

// One axis of a move, one step.
float MoveAxis(float current, int target, double speed, float factor);

// All 1000 text slots.
void MoveTextSlots(World& world);
// Every named object of every named room; the watch names the rooms where one may move.
void MoveRoomObjects(World& world, RoomObjectWatch& rooms);

}  // namespace quenplay
