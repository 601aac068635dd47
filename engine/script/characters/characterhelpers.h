#pragma once
// What the character commands share: the cell size of a room, the walk wait, and lookups of
// placed characters and rooms within their counts.
#include <optional>
#include <string>
#include <string_view>

#include "engine/script/executor/commandtable.h"

#include "engine/world/world.h"

namespace quenplay::script {

class Interpreter;

// Sets CurrentCellSize for a room (the fine size when it has the double walk map, else the
// normal one) and returns it. An unknown room counts as one without the double walk map.
double SetCellSizeFor(World& world, int room);
// The same for the room of that name (first of Rooms 1..RoomCount).
double SetCellSizeFor(World& world, std::string_view roomName);

// The name a character argument stands for ("self" resolved as the argument rule does);
// nothing when it is the literal "none" (no self and no focus: the chain ends).
std::optional<std::string> CharacterName(Interpreter& interpreter, const CommandCall& call, int n);

// First room of 1..RoomCount with that name; -1 none.
int FindRoomInCount(const World& world, std::string_view name);
// First placed character of 1..RoomCharCount with that name; -1 none.
int FindCharacterInCount(const World& world, std::string_view name);

// The character definition of placed character v (an empty one when it has none).
const Rcharacter& DefinitionOf(const World& world, int v);
// Whether frame 1 of an animation (1..36) of a definition names an image.
bool AnimationExists(const Rcharacter& definition, int animation);

// The queued animations emptied; a positive return animation dropped.
void DropQueuedAnimations(Rroomchar& c);

// A walk holds the source the command runs from until placed character v stands: the
// counter of that source goes to -1 and v carries its release flag. Outside cutscenes, text
// scenes, loops, the main script and functions nothing is held.
void WalkWait(Interpreter& interpreter, int v);

}  // namespace quenplay::script
