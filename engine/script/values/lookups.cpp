/*
 * Finds slots in the world tables by scanning upward until a stored name matches. One template
 * does the comparing, and the public functions differ in the table they pass and where the scan
 * ends. Room objects take two levels, with the rooms walked from the last one down.
 */
#include "engine/script/values/lookups.h"

#include <algorithm>

namespace quenplay::script {

namespace {

template <typename Table>
int FindNamed(const Table& table, int last, std::string_view name) {
  // Free slots carry an empty name, so an empty search could land on one; name[0] below also needs
  // a character.
  if (name.empty()) return -1;
  // The caller's count is cut to the slots that exist, so the loop does not read past them.
  if (last > table.HighestSlot()) last = table.HighestSlot();
  for (int i = Table::kFirst; i <= last; ++i) {
    const std::string& candidate = table[i].name;
    // Most names differ in length or first letter; only the rest is compared in full.
    if (candidate.size() == name.size() && candidate[0] == name[0] && candidate == name) return i;
  }
  return -1;
}

}  // namespace

int FindRoomCharAnySlot(const World& world, std::string_view name) {
  return FindNamed(world.RoomChars, world.RoomChars.kLast, name);
}

RoomObjectRef FindRoomObject(const World& world, std::string_view name) {
  if (name.empty()) return {};
  const int rooms = std::min(world.RoomCount, world.Rooms.HighestSlot());
  // Counting down makes the first hit final: a name in rooms 2 and 5 gives room 5.
  for (int r = rooms; r >= 1; --r) {
    const Rroom& room = world.Rooms[r];
    const int slot = FindNamed(room.objects, room.objectCount, name);
    if (slot >= 1) return RoomObjectRef{r, slot};
  }
  return {};
}

int FindItem(const World& world, std::string_view name) {
  return FindNamed(world.Items, world.ItemCount, name);
}

int FindCutscene(const World& world, std::string_view name) {
  return FindNamed(world.Cutscenes, world.Cutscenes.kLast, name);
}

int FindGameVar(const World& world, std::string_view name) {
  return FindNamed(world.GameVars, world.GameVars.kLast, name);
}

int FindGameBool(const World& world, std::string_view name) {
  return FindNamed(world.GameBools, world.GameBools.kLast, name);
}

}  // namespace quenplay::script
