#pragma once
// Name lookups of the interpreter over the world tables. Names are compared exactly with the
// stored (lower-case) names; an empty name finds nothing. All read through a const World, so no
// slot is created by looking.
#include <string_view>

#include "engine/world/world.h"

namespace quenplay::script {

// First placed character of all created slots with that name; -1 none.
int FindRoomCharAnySlot(const World& world, std::string_view name);

// A room object instance: room and object slot; room -1 when not found.
struct RoomObjectRef {
  int room = -1;
  int slot = -1;
  bool found() const { return room >= 1; }
};
// Searches rooms 1..RoomCount and in each its objects 1..objectCount; the first match in a room
// counts and a later room overrides an earlier one.
RoomObjectRef FindRoomObject(const World& world, std::string_view name);

// First item of 1..ItemCount with that name; -1 none.
int FindItem(const World& world, std::string_view name);
// First named script with that name; -1 none.
int FindCutscene(const World& world, std::string_view name);
// First GameVars / GameBools entry with that name; -1 none.
int FindGameVar(const World& world, std::string_view name);
int FindGameBool(const World& world, std::string_view name);

// First free slot (empty name) of a lazily grown table; -1 when every slot is in use.
template <typename Table>
int FirstFreeSlot(const Table& table) {
  const int highest = table.HighestSlot();
  for (int i = Table::kFirst; i <= highest; ++i) {
    if (table[i].name.empty()) return i;
  }
  return highest < Table::kLast ? highest + 1 : -1;
}

}  // namespace quenplay::script
