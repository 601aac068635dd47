#pragma once
// The animation a wall mirror behind a character shows: its other side.
#include "engine/world/characters.h"

namespace quenplay {

// The animation (1..36) a wall mirror shows of a character playing animation, talking while
// talkTime > 0. Front and back swap; a character with its own left animations shows the left
// ones for the right ones and back; bored, take-front and extra animations show the back
// stand. While talking, a stand or walk from the front or back becomes its talk animation,
// unless that talk animation has no image in its first frame. An animation number outside
// 1..36 is returned unchanged.
int MirrorAnimIndex(int animation, const Rcharacter& character, int talkTime);

}  // namespace quenplay
