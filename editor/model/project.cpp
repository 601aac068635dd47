/*
 * Measures what the tables really store: Storage passes one StorageReport through the helpers,
 * which add up records and frame grids, then visits the stored rooms for their objects and
 * walkmaps. The fonts in use are counted separately.
 */
#include "editor/model/project.h"

namespace quendrel {

namespace {

template <class Table>
void CountSlots(const Table& table, StorageReport& r) {
  r.storedSlots += table.StoredSlots();
  // sizeof does not evaluate table[1], so an empty table simply adds 0.
  r.bytes += static_cast<size_t>(table.StoredSlots()) * sizeof(table[1]);
}

template <class Table>
void CountFrames(const Table& table, StorageReport& r) {
  for (int s = 1; s <= table.StoredSlots(); ++s) {
    const auto& frames = table[s].frames;
    // AllocatedBytes() is static and gives the full grid size even for an unallocated grid, so
    // those must be skipped first.
    if (!frames.Allocated()) continue;
    ++r.frameGrids;
    r.bytes += frames.AllocatedBytes();
  }
}

}  // namespace

StorageReport Project::Storage() const {
  StorageReport r;
  r.bytes = sizeof(Project);
  CountSlots(Rooms, r);
  CountSlots(RoomChars, r);
  CountSlots(Objects, r);
  CountSlots(Characters, r);
  CountSlots(Items, r);
  CountSlots(Cutscenes, r);
  CountSlots(Fonts, r);
  CountSlots(Images, r);
  CountSlots(Sounds, r);
  CountSlots(Music, r);
  CountSlots(Movies, r);
  CountFrames(Objects, r);
  CountFrames(Characters, r);
  CountFrames(Items, r);
  for (int s = 1; s <= Rooms.StoredSlots(); ++s) {
    const Rroom& room = Rooms[s];
    CountSlots(room.objects, r);
    if (room.walkmap.DenseBlocked()) ++r.denseWalkmaps;
    r.cellScripts += room.walkmap.ScriptCount();
    r.bytes += room.walkmap.AllocatedBytes();
  }
  return r;
}

// Counting stops at the first gap: with fonts 1, 2 and 4 named the result is 2.
int UsedFontCount(const FontTable& fonts) {
  int n = 0;
  while (n < FontTable::Capacity && !fonts[n + 1].name.empty()) ++n;
  return n;
}

}  // namespace quendrel
