#pragma once
// The screen-effect counters of the logic step: fog, white flash, noise, the monitor bar and
// the old-film look before the timer speed; bloom, heat, motion blur, drugged, underwater and
// zoom after it (soundtiming.h), in that order. A "fade" flag set by the effect's command makes
// a change gradual; without it the value jumps. An effect switched off winds down by these
// rules, and when the last one has wound down post-processing is switched off.
namespace quenplay {

struct World;
class StepRandom;

// Fog, white flash, noise, colour noise, monitor and super 8.
void AdvanceOverlayEffects(World& world, StepRandom& random);
// Bloom, heat, motion blur, drugged, underwater and zoom.
void AdvanceSceneEffects(World& world, StepRandom& random);

// Some effect still needs the effect passes: flip, mirror or pixelate, a bloom level above 0,
// heat rows, motion blur, underwater, classic dark, an unsettled drugged quad, a zoom other than
// 100, or a 320-pixel-wide game (which always draws through them).
bool PostProcessingNeeded(const World& world);

}  // namespace quenplay
