#pragma once
// The room transition of the logic step. A room change goes "voll" -> "fadeout" (loadroom,
// unloadroom or loadgame start it) -> "leer" (the room is left; the deferred command then loads
// the next room four steps later) -> "fadein" (set by the deferred countdown) -> "voll".
//
// Fade styles: 0 direct, 1 fadeblack, 2 rectangle, 3 circle, 4 shutters, 5 clock, 6 blend,
// 7 blendslow; any other style fades as fadeblack. FadeLevel runs from -130 (90 for shutters,
// -10 for the blends) up to 255 while a room fades in, and down from where the command left it
// while the room fades out.
#include <functional>

#include "engine/logic/logicservices.h"

namespace platform {
class AudioDevice;
}

namespace quenplay {

struct World;
struct Rroomchar;

struct RoomChangeServices {
  StepScripts& script;
  MediaHost& media;
  platform::AudioDevice* audio;  // null: no sound output
  // Loads a save game (slot -1: the slot the load's first phase kept); empty: loads do nothing.
  const std::function<void(int slot)>& loadGame;
};

// The fade style as the transitions run it: 0..7, anything else 1.
int EffectiveFadeStyle(int style);

// The first placed character with the player character's name; null when there is none.
const Rroomchar* FindPlayerCharacter(const World& world);

// When no cutscene runs and the player character stands in another room than the one shown
// (and the screen is not fading), that room is loaded.
void FollowPlayerIntoRoom(World& world, StepScripts& script);

// The fade-in (with the room's enter, loop1 and loop2 blocks queued in its first step), the
// fade-out, and leaving the room in the step in which the fade-out ends.
void RunRoomTransition(World& world, RoomChangeServices& services);

}  // namespace quenplay
