/*
 * Resolves a hot-spot name to the script of the thing it names. The first three letters choose the
 * table and the rest is a number that indexes it from 1. A name that leads nowhere ends as a null
 * pointer, which callers must test for.
 */
#include "engine/input/hotspots.h"

#include "common/text/numbers.h"

namespace quenplay {

namespace {

// A slot must lie within both the room's object count and the table itself.
const StringList* ObjectScript(const World& world, int room, int slot) {
  if (!world.Rooms.InRange(room)) return nullptr;
  const Rroom& r = world.Rooms[room];
  if (slot < 1 || slot > r.objectCount || !r.objects.InRange(slot)) return nullptr;
  return &r.objects[slot].script;
}

}  // namespace

HotspotRooms CurrentHotspotRooms(const World& world) {
  return {world.view.CurrentRoom, world.view.SubRoom, world.view.CoinSubRoom};
}

std::string_view HotspotPrefix(std::string_view name) {
  return name.size() >= 3 ? name.substr(0, 3) : std::string_view();
}

int HotspotNumber(std::string_view name) {
  // "obj12" gives 12. Text that is not a number gives 0, which OwnerScript refuses for each
  // prefix.
  return name.size() > 3 ? common::StrToIntDef(name.substr(3), 0) : 0;
}

bool TakesVerbs(std::string_view name) {
  const std::string_view p = HotspotPrefix(name);
  return p == "obj" || p == "chr" || p == "ite" || p == "bed" || p == "sub";
}

// The result points into the world's own tables, so copy the script before changing the world.
const StringList* OwnerScript(const World& world, std::string_view name,
                              const HotspotRooms& rooms) {
  const std::string_view p = HotspotPrefix(name);
  const int n = HotspotNumber(name);
  if (p == "obj") return ObjectScript(world, rooms.room, n);
  // This room and the task bar room come from the current view, not from the remembered rooms.
  if (p == "any") return ObjectScript(world, world.view.AnywhereRoom, n);
  if (p == "bed") return ObjectScript(world, world.view.TaskbarRoom, n);
  if (p == "sub") return ObjectScript(world, rooms.subRoom, n);
  if (p == "coi") return ObjectScript(world, rooms.coinRoom, n);
  if (p == "chr") {
    return world.RoomChars.InRange(n) && n >= 1 ? &world.RoomChars[n].script : nullptr;
  }
  if (p == "ite" || p == "tsi") {
    return world.Items.InRange(n) && n >= 1 ? &world.Items[n].script : nullptr;
  }
  return nullptr;
}

}  // namespace quenplay
