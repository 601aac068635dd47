#pragma once
// Lightning bolts: every active bolt draws a new zigzag between its end points each `interval`
// steps, keeping the one before it for the afterglow.
namespace quenplay {

struct World;
class StepRandom;

void AdvanceLightning(World& world, StepRandom& random);

}  // namespace quenplay
