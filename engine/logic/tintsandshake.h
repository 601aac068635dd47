#pragma once
// The tints of placed characters, of the current room's light and of every room object, each
// colour channel moving 7 a step toward its target; then the view push and the screen jiggle.
namespace quenplay {

struct World;
class RoomObjectWatch;
class StepRandom;

// Placed characters, the current room's light (not while the screen is empty), then the room
// objects of every room; the watch names the rooms whose objects may still change.
void AdvanceTints(World& world, RoomObjectWatch& rooms);

// The view push returns 12 a step toward rest and sets the frame's screen offset; the jiggle
// flips its amplitudes at random and dies out over its last steps.
void AdvanceShake(World& world, StepRandom& random);

}  // namespace quenplay
