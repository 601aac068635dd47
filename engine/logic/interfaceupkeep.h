#pragma once
// The interface upkeep of the logic step: the four interface fades, the text slots'
// re-expansion and fades, and the key table with the small input counters.
#include "engine/logic/logicservices.h"

namespace quenplay {

struct World;

// SubroomFade, CoinFade, MenuFade, then PanelFade (only while a text scene is active). A
// sub-room or coin interface faded out and still marked shown gets its return command run.
void UpdateInterfaceFades(World& world, StepScripts& script);

// Re-expands 500 text slots from TextExpandCursor (wrapping 1000 -> 1), then the prompt of an
// open text entry.
void ExpandTextSlots(World& world, StepScripts& script);

// Fades every shown text slot in by its font's fade time, and out while it is hiding.
void FadeTextSlots(World& world);

// Key table countdowns, the wheel pulses and SpeechSkipPause.
void CountDownKeys(World& world);

}  // namespace quenplay
