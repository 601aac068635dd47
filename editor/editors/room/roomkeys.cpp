/*
 * Carries out one key press on the room's selected instance, or on the background when no instance
 * is selected. RoomKeyDown first checks that the selection still names a used slot, then handles
 * paging and Delete, and what remains is an arrow key. Paging walks the list from InstanceRing and
 * hands the new key to SelectKey; arrows go through Nudge on the instance's own coordinates. The
 * result tells the caller what changed.
 */
#include "editor/editors/room/roomkeys.h"

#include <string>
#include <vector>

#include "editor/editors/room/instancekeys.h"
#include "editor/editors/room/roombackgrounds.h"
#include "editor/editors/room/roomeditorstate.h"

namespace quendrel {
namespace {

// The ring of the room's instances, as keys.
std::vector<std::string> InstanceRing(const Project& project, const Rroom& room) {
  // Built afresh for each press, so added or removed instances need no upkeep here.
  std::vector<std::string> ring;
  room.objects.ForEachUsed([&](int slot, const Rroomobj&) { ring.push_back(ObjectKey(slot)); });
  project.RoomChars.ForEachUsed([&](int entry, const Rroomchar& c) {
    if (c.room == room.name) ring.push_back(CharacterKey(entry));
  });
  return ring;
}

void SelectKey(Project& project, RoomEditorState& state, const Rroom& room, const std::string& key) {
  state.RoomSelection = state.HoverKey = state.PanelRefresh = key;
  const InstanceKey parsed = ParseInstanceKey(key);
  // An object's slot number is unique only within its room, so its script id needs the room name;
  // a RoomChars entry number is enough by itself.
  project.ScriptRequest = parsed.IsObject() ? ObjectScriptId(parsed.number, room.name) : CharacterScriptId(parsed.number);
}

// One pixel left or up while the value is above 0; right or down while the moved value stays
// below `limit` (the room's width or height less 10, as a drag keeps it).
bool Nudge(int32_t& value, int step, int limit) {
  // With a limit of 630, 628 moves to 629 and 629 stays. Each direction checks only its own bound,
  // so an instance lying outside the range can still be moved back towards it.
  if (step < 0 ? value <= 0 : value + 1 >= limit) return false;
  value += step;
  return true;
}

}  // namespace

RoomKeyResult RoomKeyDown(Project& project, RoomEditorState& state, RoomKey key, const ConfirmFn& confirm) {
  Rroom* room = project.Rooms.Edit(state.EditedRoom);
  if (!room) return RoomKeyResult::Nothing;
  const InstanceKey selected = ParseInstanceKey(state.RoomSelection);
  // A key whose slot is no longer in use counts as no selection, and Delete then applies to the
  // background.
  const bool object = selected.IsObject() && room->objects.Used(selected.number);
  const bool character = selected.IsCharacter() && project.RoomChars.Used(selected.number);
  if (!object && !character) {
    // The background is tested first, so the confirm callback is not reached for a room without
    // one.
    if (key == RoomKey::Delete && !room->background.empty() &&
        RemoveRoomPicture(project, state, RoomPicture::Background, confirm))
      return RoomKeyResult::BackgroundRemoved;
    return RoomKeyResult::Nothing;
  }

  switch (key) {
    case RoomKey::PageDown:
    case RoomKey::PageUp: {
      const std::vector<std::string> ring = InstanceRing(project, *room);
      if (ring.empty()) return RoomKeyResult::Nothing;
      const std::string current = object ? ObjectKey(selected.number) : CharacterKey(selected.number);
      const size_t n = ring.size();
      // The position can stay at n: a selected character may stand in another room and so be
      // missing from the ring.
      size_t at = 0;
      while (at < n && ring[at] != current) ++at;
      size_t next = key == RoomKey::PageDown ? 0 : n - 1;  // from outside the ring: its first or last
      // Both directions wrap: in a ring of 3, Page Down from 2 gives 0 and Page Up from 0 gives (0
      // + 3 - 1) % 3 = 2. Adding n first keeps the unsigned value from dropping below zero.
      if (at < n) next = key == RoomKey::PageDown ? (at + 1) % n : (at + n - 1) % n;
      SelectKey(project, state, *room, ring[next]);
      return RoomKeyResult::Selected;
    }
    case RoomKey::Delete:
      return RemoveSelection(project, state, confirm) ? RoomKeyResult::Removed : RoomKeyResult::Nothing;
    default:
      break;
  }

  // These point into the stored instance, so Nudge changes the project directly and objects and
  // characters share the arrow code.
  int32_t* x = nullptr;
  int32_t* y = nullptr;
  if (object) {
    Rroomobj& o = *room->objects.Edit(selected.number);
    if (o.locked) return RoomKeyResult::Nothing;
    x = &o.x;
    y = &o.y;
  } else {
    Rroomchar& c = *project.RoomChars.Edit(selected.number);
    if (c.locked) return RoomKeyResult::Nothing;
    x = &c.x;
    y = &c.y;
  }
  bool moved = false;
  if (key == RoomKey::Left) moved = Nudge(*x, -1, room->width - 10);
  if (key == RoomKey::Right) moved = Nudge(*x, 1, room->width - 10);
  if (key == RoomKey::Up) moved = Nudge(*y, -1, room->height - 10);
  if (key == RoomKey::Down) moved = Nudge(*y, 1, room->height - 10);
  if (!moved) return RoomKeyResult::Nothing;
  // Reached only after a real move, so pressing against an edge or on a locked instance does not
  // mark the project.
  project.ProjectModified = true;
  return RoomKeyResult::Moved;
}

}  // namespace quendrel
