#pragma once
// The animation frame counters of the world, advanced once per logic step, with the one-line
// frame scripts of the frames shown. A frame's script runs once when its frame is shown
// (frameChanged), and only where it is seen: characters in the current room, items in the
// inventory on show, room objects of the shown rooms (see AdvanceRoomObjectFrames).
#include "engine/logic/stepservices.h"

namespace quenplay {

struct World;

// Every placed character's current animation, the queued and resumed animations when it ends,
// and the animation its wall mirror shows.
void AdvanceCharacterFrames(World& world, StepServices& services);

// Items 1..ItemCount: the current state's frames, then a queued state.
void AdvanceItemFrames(World& world, StepScripts& script);

// Every active particle's frames of its object state (wrapping).
void AdvanceParticleFrames(World& world);

// Room objects of the current room, the task bar room, the sub-room, the anywhere room and the
// coin room. Frame scripts run in the current room always; in the task bar room while it is
// shown (a task bar, no text scene, no menu, no cutscene that hides it); in the sub-room while
// it is shown; in the anywhere room while no text scene, menu room or hiding cutscene is on;
// in the coin room while the coin interface is shown.
void AdvanceRoomObjectFrames(World& world, StepScripts& script);

}  // namespace quenplay
