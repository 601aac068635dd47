/*
 * Merges the room numbers noted by the room table into sorted lists of rooms to visit, and hands
 * out a room only if it is created, named and has an object slot.
 */
#include "engine/logic/roomobjectwatch.h"

#include <algorithm>
#include <utility>

namespace quenplay {

void RoomObjectWatch::Collect(World& world) {
  std::vector<int> noted = world.Rooms.TakeNotes();
  if (noted.empty()) return;
  // set_union below needs sorted input and gives a sorted result, ready for the next merge.
  std::sort(noted.begin(), noted.end());
  for (std::vector<int>& set : sets_) {
    std::vector<int> merged;
    merged.reserve(set.size() + noted.size());
    std::set_union(set.begin(), set.end(), noted.begin(), noted.end(),
                   std::back_inserter(merged));
    set = std::move(merged);
  }
}

Rroom* RoomObjectWatch::Named(World& world, int room) {
  const World& read = world;
  if (!read.Rooms.Created(room)) return nullptr;
  const Rroom& held = read.Rooms[room];
  if (held.name.empty() || held.objects.HighestSlot() < 1) return nullptr;
  return &world.Rooms.Quiet(room);
}

}  // namespace quenplay
