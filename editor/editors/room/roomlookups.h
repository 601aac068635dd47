#pragma once
// Small lookups the room editor's drawing, mouse and panel code share.
#include <cstdint>
#include <string_view>

#include "editor/model/project.h"

namespace quendrel {

struct RoomEditorState;

// The first index 1..2000 of Objects whose name equals `name` exactly; -1 if none (also for an
// empty name).
int FindObjectIndex(const Project& project, std::string_view name);
// The first index 1..300 of Characters whose name equals `name` exactly; -1 if none.
int FindCharacterIndex(const Project& project, std::string_view name);

// Whether the view point (x, y) lies strictly inside the box of the object's definition, placed
// at the object's position in the room `EditedRoom` scrolled as that room is.
bool PointInRoomObject(const Project& project, const RoomEditorState& state, const Rroomobj& object, int x, int y);

// A rectangle by its edges.
struct ViewRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const ViewRect&) const = default;
};
// (x, y, x + width, y + height), each edge first raised to 0 when negative, then left and right
// lowered to GameWidth and top and bottom lowered to GameHeight.
ViewRect ClipToView(const Project& project, int x, int y, int width, int height);

// 2 to the power n + 1.
int64_t PowerOfTwo(int n);

}  // namespace quendrel
