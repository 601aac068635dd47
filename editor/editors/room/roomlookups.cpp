/*
 * Resolves definition names to slots and does the small box and number sums shared by the room
 * editor's code.
 */
#include "editor/editors/room/roomlookups.h"

#include <algorithm>

#include "editor/editors/room/roomeditorstate.h"

namespace quendrel {

int FindObjectIndex(const Project& project, std::string_view name) {
  const int slot = project.Objects.FindExact(name);
  // The slot table reports a miss as 0; callers here test for a negative index.
  return slot == 0 ? -1 : slot;
}

int FindCharacterIndex(const Project& project, std::string_view name) {
  const int slot = project.Characters.FindExact(name);
  return slot == 0 ? -1 : slot;
}

bool PointInRoomObject(const Project& project, const RoomEditorState& state, const Rroomobj& object, int x, int y) {
  const int index = FindObjectIndex(project, object.objName);
  if (index < 0) return false;
  const Robj& definition = project.Objects[index];
  const Rroom& room = project.Rooms[state.EditedRoom];
  // The object is brought into view coordinates by taking off the scroll, to match the point.
  const int dx = x - (object.x - room.scrollX);
  const int dy = y - (object.y - room.scrollY);
  return dx > 0 && dx < definition.width && dy > 0 && dy < definition.height;
}

ViewRect ClipToView(const Project& project, int x, int y, int width, int height) {
  // Edges are clamped separately, so a rectangle wholly outside collapses to zero size: at
  // GameWidth 320, x = 400 and width 50 give 320 to 320.
  ViewRect r{std::max(x, 0), std::max(y, 0), std::max(x + width, 0), std::max(y + height, 0)};
  r.left = std::min(r.left, project.GameWidth);
  r.right = std::min(r.right, project.GameWidth);
  r.top = std::min(r.top, project.GameHeight);
  r.bottom = std::min(r.bottom, project.GameHeight);
  return r;
}

// Starting from 2, n = 0 gives 2 and n = 61 gives 2 to the 62nd, the largest power int64_t holds;
// other n give 0.
int64_t PowerOfTwo(int n) { return n < 0 || n > 61 ? 0 : int64_t{2} << n; }

}  // namespace quendrel
