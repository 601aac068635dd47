#pragma once
// Object instances are named uniquely over all rooms; these find one by name across the rooms.
#include <string_view>

#include "editor/model/project.h"

namespace quendrel {

struct RoomObjectRef {
  int room = 0;  // slot in Rooms; 0 when not found
  int slot = 0;  // slot in that room's objects
  explicit operator bool() const { return room != 0; }
};

// The first instance, over the used rooms in slot order, whose name equals `name` exactly.
RoomObjectRef FindRoomObjectExact(const Project& project, std::string_view name);
// The same, ignoring letter case.
RoomObjectRef FindRoomObjectIgnoreCase(const Project& project, std::string_view name);

}  // namespace quendrel
