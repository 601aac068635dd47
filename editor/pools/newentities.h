#pragma once
// The values a new entity starts with, as the game pool's insert command gives them (and the
// duplicate command before it copies). Each function puts the whole record back to these
// values, so a reused slot keeps nothing of its former entry; the name is the caller's.
#include <cstdint>

#include "editor/model/project.h"

namespace quendrel {

// Speed 20 in each of the 10 states; frames and script empty.
void SetNewItem(RItem& item);
// Speed 20 in each of the 10 states; frames empty; a 100 x 100 box, not lit.
void SetNewObject(Robj& object);
// Speed 20 in each of the 36 actions; frames empty; text colour green (0x8000), walk speed 5,
// start zoom 100; extra actions "Extra 1".."Extra 16" and UI texts 410..413; each action box
// round(0.1875 x game width) x round(0.4166 x game height) (halves to even) with its foot point
// at (width div 2, height - 1).
void SetNewCharacter(Rcharacter& character, int32_t gameWidth, int32_t gameHeight);
// The game's size; depth lines 5 and 10, zoom factor 3; every walkmap cell blocked; three
// effect shapes off, room-relative, mirror line 15, offsets -10 and -7, strength 125, placed
// side by side (half size in games 320 pixels wide).
void SetNewRoom(Rroom& room, int32_t gameWidth, int32_t gameHeight);

}  // namespace quendrel
