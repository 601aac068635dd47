/*
 * Both searches share FindIn, which asks the object tables of the named rooms in slot order and
 * stops at the first hit; only the name comparison passed in differs.
 */
#include "editor/model/roomobjectlookup.h"

namespace quendrel {

namespace {

template <class Find>
RoomObjectRef FindIn(const Project& project, Find find) {
  for (int r = 1; r <= project.Rooms.StoredSlots(); ++r) {
    const Rroom& room = project.Rooms[r];
    if (room.name.empty()) continue;
    // Slots start at 1, so 0 means no match in this room, as it does for an empty name.
    if (int slot = find(room.objects)) return RoomObjectRef{r, slot};
  }
  return {};
}

}  // namespace

RoomObjectRef FindRoomObjectExact(const Project& project, std::string_view name) {
  return FindIn(project, [name](const auto& objects) { return objects.FindExact(name); });
}

RoomObjectRef FindRoomObjectIgnoreCase(const Project& project, std::string_view name) {
  return FindIn(project, [name](const auto& objects) { return objects.FindIgnoreCase(name); });
}

}  // namespace quendrel
