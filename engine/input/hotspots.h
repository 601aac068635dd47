#pragma once
// Hot-spot names ("obj" + n, "chr" + v, "ite" + i ...) and the scripts of their owners.
#include <string>
#include <string_view>

#include "engine/world/world.h"

namespace quenplay {

// The rooms the owners of room-object hot spots are taken from: the current room, the sub-room
// and the coin room as they are now, or as they were when a hot spot was entered or pressed.
struct HotspotRooms {
  int room = 0;      // "obj"
  int subRoom = 0;   // "sub"
  int coinRoom = 0;  // "coi"
};

// The rooms as they are now.
HotspotRooms CurrentHotspotRooms(const World& world);

// The three-letter prefix of a hot-spot name ("walk" gives "wal"); empty for shorter names.
std::string_view HotspotPrefix(std::string_view name);
// The number after the prefix (read from the fourth character on); 0 when there is none.
int HotspotNumber(std::string_view name);
// The prefixes whose owners take double clicks and verbs: "obj", "chr", "ite", "bed", "sub".
bool TakesVerbs(std::string_view name);

// The script of the hot spot's owner: a room object of the current room, the anywhere room,
// the task bar room, the sub-room or the coin room, a placed character, or an item (shown in an
// inventory field or as a text-scene row). Null for "walk", nothing and indexes out of range.
const StringList* OwnerScript(const World& world, std::string_view name, const HotspotRooms& rooms);

}  // namespace quenplay
