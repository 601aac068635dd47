/*
 * Changes the slot order of placed instances by shifting whole records within their table, and
 * removes an instance by shifting it to the last used slot and emptying it there. Both paths parse
 * RoomSelection into a key, check that the slot it names is used, and find the target slot before
 * calling MoveRecord. Since a move changes slot numbers, reordering rewrites the selection, the
 * hover key and the script request, while removal sets the selection and the script request to
 * "free".
 */
#include "editor/editors/room/roomorder.h"

#include <utility>

#include "editor/editors/room/instancekeys.h"
#include "editor/editors/room/roomeditorstate.h"
#include "editor/texts/uitexts.h"

namespace quendrel {
namespace {

// Moves the record of slot `from` to slot `to`, the records between shifting by one towards
// `from`'s place.
template <class Table>
void MoveRecord(Table& table, int from, int to) {
  // Slots count from 1. With from 4 and to 1, record 4 is held aside, records 3, 2 and 1 move to
  // 4, 3 and 2, and the held record goes into 1. The walk starts at the vacated slot, so no record
  // is overwritten before it has been moved on.
  if (from == to || from < 1 || to < 1) return;
  auto moved = std::move(*table.Edit(from));
  if (from > to) {
    for (int s = from; s > to; --s) *table.Edit(s) = std::move(*table.Edit(s - 1));
  } else {
    for (int s = from; s < to; ++s) *table.Edit(s) = std::move(*table.Edit(s + 1));
  }
  *table.Edit(to) = std::move(moved);
}

template <class Table>
int LastUsed(const Table& table) {
  for (int s = table.StoredSlots(); s >= 1; --s)
    if (table.Used(s)) return s;
  return 0;
}

// The selection and the script request follow an instance that moved to `slot`.
void Follow(Project& project, RoomEditorState& state, bool object, int slot) {
  const Rroom& room = project.Rooms[state.EditedRoom];
  state.RoomSelection = object ? ObjectKey(slot) : CharacterKey(slot);
  state.HoverKey = state.RoomSelection;
  project.ScriptRequest = object ? ObjectScriptId(slot, room.name) : CharacterScriptId(slot);
}

void Reorder(Project& project, RoomEditorState& state, bool toFront) {
  project.ProjectModified = true;
  if (!state.RoomReady) return;
  const InstanceKey key = ParseInstanceKey(state.RoomSelection);
  Rroom* room = project.Rooms.Edit(state.EditedRoom);
  if (!room) return;
  if (key.IsObject() && room->objects.Used(key.number)) {
    // The selected slot is known to be used here, so the last used slot is at least 1.
    const int to = toFront ? LastUsedObjectSlot(*room) : 1;
    MoveRecord(room->objects, key.number, to);
    Follow(project, state, true, to);
  } else if (key.IsCharacter() && project.RoomChars.Used(key.number)) {
    const int to = toFront ? LastUsedCharacterEntry(project) : 1;
    MoveRecord(project.RoomChars, key.number, to);
    Follow(project, state, false, to);
  }
}

}  // namespace

int LastUsedObjectSlot(const Rroom& room) { return LastUsed(room.objects); }
int LastUsedCharacterEntry(const Project& project) { return LastUsed(project.RoomChars); }

void SetSelectionToBack(Project& project, RoomEditorState& state) { Reorder(project, state, false); }
void SetSelectionToFront(Project& project, RoomEditorState& state) { Reorder(project, state, true); }

bool RemoveSelection(Project& project, RoomEditorState& state, const ConfirmFn& confirm) {
  if (!state.RoomReady) return false;
  const InstanceKey key = ParseInstanceKey(state.RoomSelection);
  Rroom* room = project.Rooms.Edit(state.EditedRoom);
  if (!room) return false;
  const bool object = key.IsObject() && room->objects.Used(key.number);
  const bool character = key.IsCharacter() && project.RoomChars.Used(key.number);
  if (!object && !character) return false;
  const std::string name = object ? room->objects[key.number].name : project.RoomChars[key.number].name;
  const int last = object ? LastUsedObjectSlot(*room) : LastUsedCharacterEntry(project);
  if (!project.SilentDelete && !confirm(GetLangText(object ? 214 : 217) + name + GetLangText(215))) return false;

  project.CompletionLists.Remove(object ? kRoomObjectWords : kCharInstanceWords, name);
  project.ProjectModified = true;
  state.RoomSelection = state.PanelRefresh = "free";
  if (object) {
    MoveRecord(room->objects, key.number, last);
    // MoveRecord has brought the instance to this slot. The old slot now holds its successor,
    // unless both are the same, so the emptying has to use `last` and not key.number.
    Rroomobj& freed = *room->objects.Edit(last);
    freed.name.clear();
    // Swapping with a temporary leaves an empty list here; the old lines go away with the
    // temporary.
    Lines().swap(freed.script);
  } else {
    MoveRecord(project.RoomChars, key.number, last);
    Rroomchar& freed = *project.RoomChars.Edit(last);
    freed.name.clear();
    Lines().swap(freed.script);
  }
  project.ScriptRequest = "free";
  return true;
}

}  // namespace quendrel
