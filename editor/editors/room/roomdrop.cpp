/*
 * Turns a dragged tree node into an object or character instance of the edited room, or asks the
 * caller for the image menu. AcceptsPoolDrag is the gate and DropPoolNode the action, which does
 * not repeat the mode checks. Each placing branch first finds the definition and a free slot, then
 * picks a name, loads pictures and fills the slot, so a drop that fails leaves slots, selection
 * and completion lists as they were.
 */
#include "editor/editors/room/roomdrop.h"

#include "common/text/numbers.h"
#include "editor/editors/room/roomdrawrules.h"
#include "editor/editors/room/roomeditorstate.h"
#include "editor/editors/room/roomimagecache.h"
#include "editor/editors/room/roomlookups.h"
#include "editor/pools/discard.h"

namespace quendrel {
namespace {

template <class Taken>
std::string FirstFreeName(std::string_view base, Taken taken) {
  std::string candidate(base);
  // The bare base is tried first, then numbers from 1: with "Door" and "Door1" taken the result is
  // "Door2".
  for (int n = 1; taken(candidate); ++n) candidate = std::string(base) + common::IntToStr(n);
  return candidate;
}

// Frame 1 of each state (action) of a definition into the cache. A picture that cannot be loaded
// keeps its name in the definition; the cache remembers the failure.
template <class Definition>
void PreloadFirstFrames(RoomImageCache& cache, const Definition& definition, int count) {
  // States and frames count from 1. Both images of the frame are requested, so the first drawing
  // finds them in the cache.
  for (int s = 1; s <= count; ++s) {
    const Rframe& frame = definition.frames(s, 1);
    cache.Obtain(frame.image1);
    cache.Obtain(frame.image2);
  }
}

}  // namespace

std::string NewObjectInstanceName(const Project& project, std::string_view definition) {
  return FirstFreeName(definition, [&](const std::string& name) {
    // Object slots belong to a room, so uniqueness across the project means searching each stored
    // room.
    for (int r = 1; r <= project.Rooms.StoredSlots(); ++r)
      if (project.Rooms[r].objects.FindIgnoreCase(name) != 0) return true;
    return false;
  });
}

std::string NewCharacterInstanceName(const Project& project, std::string_view definition) {
  return FirstFreeName(definition, [&](const std::string& name) { return project.RoomChars.FindIgnoreCase(name) != 0; });
}

bool AcceptsPoolDrag(const Project& project, const RoomEditorState& state, const PoolDrag& drag) {
  if (!state.RoomReady) return false;
  // The editing modes are not consulted for media, so an image can be dropped while one of them is
  // on.
  if (drag.source == PoolSource::Media) return drag.category == 0;
  if (drag.category != kCharacterCategory && drag.category != kObjectCategory) return false;
  return !project.WalkmapMode && !project.DepthMode && !project.ItemFieldMode;
}

DropResult DropPoolNode(Project& project, RoomEditorState& state, RoomImageCache& cache, const PoolDrag& drag, int x,
                        int y) {
  // Set before any check, so the early returns below leave the project marked too.
  project.ProjectModified = true;
  DropResult result;
  if (drag.source == PoolSource::Media) {
    result.kind = DropResult::Kind::ImageMenu;
    return result;
  }
  Rroom* room = project.Rooms.Edit(state.EditedRoom);
  if (!room) return result;
  const std::string& t = drag.text;

  if (drag.category == kObjectCategory) {
    const int index = FindObjectIndex(project, t);
    const int s = room->objects.FirstFree();
    if (index < 0 || s == 0) return result;
    const std::string name = NewObjectInstanceName(project, t);
    PreloadFirstFrames(cache, project.Objects[index], Robj::States);
    // Assigned only once the drop is certain to place something; it drops the old selection and
    // has the panel refreshed to match.
    state.RoomSelection = state.PanelRefresh = "free";
    Rroomobj& o = *room->objects.Edit(s);
    o.name = name;
    project.CompletionLists.AddSorted(kRoomObjectWords, name);
    o.objName = t;
    o.state = 1;
    o.layer = 2;
    o.script.clear();
    // The drop point is in view pixels, while instances are stored in room pixels, hence the added
    // scroll position.
    o.x = room->scrollX + x;
    o.y = room->scrollY + y;
    o.locked = false;
    // Rows count from 1: with a cell of 20, y = 50 gives 50 / 20 + 1 = 3. Negative y is handled
    // apart because -25 / 20 + 1 would give row 0.
    o.baseline = o.y < 0 ? 1 : o.y / RowCell(project) + 1;
    result = {DropResult::Kind::Object, s, name};
  } else if (drag.category == kCharacterCategory) {
    const int index = FindCharacterIndex(project, t);
    const int v = project.RoomChars.FirstFree();
    if (index < 0 || v == 0) return result;
    const std::string name = NewCharacterInstanceName(project, t);
    PreloadFirstFrames(cache, project.Characters[index], Rcharacter::Actions);
    state.RoomSelection = state.PanelRefresh = "free";
    Rroomchar& c = *project.RoomChars.Edit(v);
    c.name = name;
    project.CompletionLists.AddSorted(kCharInstanceWords, name);
    c.charName = t;
    c.direction = 1;
    c.script.clear();
    c.x = room->scrollX + x;
    c.y = room->scrollY + y;
    // RoomChars is shared by the whole project, and this name is what ties the entry to the room;
    // hit testing and the key ring compare it.
    c.room = room->name;
    c.movable = true;
    c.locked = false;
    result = {DropResult::Kind::Character, v, name};
  }
  return result;
}

}  // namespace quendrel
