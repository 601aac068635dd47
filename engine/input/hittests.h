#pragma once
// What lies under a game point: the room objects of the five rooms that can be on screen, the
// placed characters of the current room and the cells of an interface room's inventory field.
//
// Every test is strict: a point exactly on an edge is outside. Entries whose definition index is
// out of range (-1) are never hit.
#include "engine/world/world.h"

namespace quenplay {

// The room objects of the current room, the anywhere room, the sub-room, the coin room and the
// task bar room: the object's box (its definition's width and height at its position less the
// room's scroll) holds the game point; the coin room's point is taken less the coin offset, the
// task bar's less the bar's placement.
bool PointInRoomObject(const World& world, const Rroomobj& object, int x, int y);
bool PointInAnywhereObject(const World& world, const Rroomobj& object, int x, int y);
bool PointInSubroomObject(const World& world, const Rroomobj& object, int x, int y);
bool PointInCoinObject(const World& world, const Rroomobj& object, int x, int y);
bool PointInTaskbarObject(const World& world, const Rroomobj& object, int x, int y);

// Whether a room object takes part in hit tests: a name, a state above 0 and a script.
bool Hittable(const Rroomobj& object);

// Whether the room point (mx, my) lies in the box of placed character v's current animation,
// scaled by its depth and mirrored for a left-facing character without its own left animations.
bool PointInCharacter(const World& world, int v, double mx, double my);

// The depth line 1.. the hover tests a placed character on: (y - subY) / CellSize rounded, at
// least 1; 0 when the cell size is unknown.
int HoverRow(const World& world, const Rroomchar& c);

// The item (Items index) shown in the inventory field of `room` at the game point, or -1. The
// field's cells are shifted down by `shiftY` (the task bar's placement) and by (dx, dy) (the coin
// offset), as they are drawn.
int InventoryItemAt(const World& world, int room, int x, int y, int shiftY, int dx, int dy);

}  // namespace quenplay
