#pragma once
// The particle stage of the logic step: the emitter lets particles enter at the screen edges
// the wind blows from, the wind eases toward its target, every flying particle drifts with the
// wind (and against the camera's scroll), spins, and leaves the table once it is far off screen
// or inside a black part of the room's particle barrier.
//
// The whole stage runs once per step and then once more for each pre-run pass asked for
// (ParticlePreRun, 500 after startparticles "fast"), so a fast start fills the screen at once.
// With no wind at all no edge is upwind, and nothing is emitted.
namespace quenplay {

struct World;
class StepRandom;

void RunParticleStage(World& world, StepRandom& random);

}  // namespace quenplay
