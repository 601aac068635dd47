#pragma once
// The rooms whose objects may still be moving or changing their tint.
//
// Objects keep moving and fading in every room, shown or not, and a step must not look at all
// 200,000 object slots to find the few that do. The Rooms table notes every room handed out
// for writing (JournaledSlotTable): whatever starts a move or a tint writes the room, so the
// watch takes those notes into two sets (tints, moves), and a room leaves a set once a visit
// finds none of its objects under way. Visiting the rooms of a set gives the same result as
// visiting every room. The watch writes through Rooms.Quiet, so its own writes note nothing.
#include <utility>
#include <vector>

#include "engine/world/world.h"

namespace quenplay {

class RoomObjectWatch {
 public:
  enum Kind { kTints = 0, kMoves = 1 };

  // Takes the rooms written since the last call into both sets.
  void Collect(World& world);

  // Collects, then calls step(object) for every named object of every named room in the set of
  // `kind`, in room order; step returns whether the object is still under way afterwards. A room
  // with nothing under way leaves the set.
  template <typename Step>
  void Visit(World& world, Kind kind, Step step);

  // The rooms in a set (for tests).
  const std::vector<int>& Rooms(Kind kind) const { return sets_[kind]; }

 private:
  // The room's objects for writing, or null when the room has no name or no objects.
  static Rroom* Named(World& world, int room);

  std::vector<int> sets_[2];  // ascending room indexes
};

template <typename Step>
void RoomObjectWatch::Visit(World& world, Kind kind, Step step) {
  Collect(world);
  std::vector<int>& set = sets_[kind];
  std::size_t kept = 0;
  for (const int r : set) {
    Rroom* room = Named(world, r);
    if (room == nullptr) continue;
    bool underWay = false;
    const int last = room->objects.HighestSlot();
    for (int o = 1; o <= last; ++o) {
      if (std::as_const(room->objects)[o].name.empty()) continue;
      if (step(room->objects[o])) underWay = true;
    }
    if (underWay) set[kept++] = r;
  }
  set.resize(kept);
}

}  // namespace quenplay
