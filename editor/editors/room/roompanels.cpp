/*
 * Connects the selection string with the panels by reading, writing and naming the instance it
 * points to. Each public function first asks SelectedObjectSlot or SelectedCharacterEntry for a
 * used slot and stops at 0, so a selection of another kind or a stale number changes no field. The
 * panel values are copies, and edits go back through the Set functions.
 */
#include "editor/editors/room/roompanels.h"

#include "editor/editors/room/instancekeys.h"
#include "editor/editors/room/roomeditorstate.h"

namespace quendrel {
namespace {

int SelectedObjectSlot(const Project& project, const RoomEditorState& state) {
  const InstanceKey key = ParseInstanceKey(state.RoomSelection);
  // 0 can stand for "none" because slots count from 1. The Used test matters as well, since the
  // key is plain text and may outlive its instance.
  return key.IsObject() && project.Rooms[state.EditedRoom].objects.Used(key.number) ? key.number : 0;
}

int SelectedCharacterEntry(const Project& project, const RoomEditorState& state) {
  const InstanceKey key = ParseInstanceKey(state.RoomSelection);
  return key.IsCharacter() && project.RoomChars.Used(key.number) ? key.number : 0;
}

}  // namespace

std::optional<ObjectPanelValues> SelectedObjectPanel(const Project& project, const RoomEditorState& state) {
  const int slot = SelectedObjectSlot(project, state);
  if (slot == 0) return std::nullopt;
  const Rroomobj& o = project.Rooms[state.EditedRoom].objects[slot];
  return ObjectPanelValues{o.name, o.objName, o.locked, o.state, o.layer};
}

std::optional<CharacterPanelValues> SelectedCharacterPanel(const Project& project, const RoomEditorState& state) {
  const int entry = SelectedCharacterEntry(project, state);
  if (entry == 0) return std::nullopt;
  const Rroomchar& c = project.RoomChars[entry];
  return CharacterPanelValues{c.name, c.charName, c.locked, !c.movable, c.direction};
}

void SetObjectField(Project& project, const RoomEditorState& state, ObjectField field, int value) {
  project.ProjectModified = true;
  const int slot = SelectedObjectSlot(project, state);
  if (slot == 0) return;
  // The dereferences rely on the slot check just above.
  Rroomobj& o = *project.Rooms.Edit(state.EditedRoom)->objects.Edit(slot);
  switch (field) {
    case ObjectField::State:
      // The range is tested on the int, before narrowing: 256 would otherwise turn into 0 and pass
      // as a valid state. State 0 is accepted and shows no picture, just the corner marks.
      if (value >= 0 && value <= 10) o.state = static_cast<uint8_t>(value);
      break;
    case ObjectField::Layer:
      if (value >= 0 && value <= 2) o.layer = static_cast<uint8_t>(value);
      break;
    case ObjectField::Locked: o.locked = value != 0; break;
  }
}

void SetCharacterField(Project& project, const RoomEditorState& state, CharacterField field, int value) {
  project.ProjectModified = true;
  const int entry = SelectedCharacterEntry(project, state);
  if (entry == 0) return;
  Rroomchar& c = *project.RoomChars.Edit(entry);
  switch (field) {
    case CharacterField::Locked: c.locked = value != 0; break;
    // The control has the opposite sense of the field: value 1 stores movable = false.
    case CharacterField::Unmovable: c.movable = value == 0; break;
    case CharacterField::Direction:
      if (value >= 1 && value <= 4) c.direction = static_cast<uint8_t>(value);
      break;
  }
}

std::string SelectedObjectScriptId(const Project& project, const RoomEditorState& state) {
  const int slot = SelectedObjectSlot(project, state);
  // An object's slot number is unique only within its room, so the id also takes the room's name;
  // a character's entry number is unique across all rooms.
  return slot == 0 ? std::string() : ObjectScriptId(slot, project.Rooms[state.EditedRoom].name);
}

std::string SelectedCharacterScriptId(const Project& project, const RoomEditorState& state) {
  const int entry = SelectedCharacterEntry(project, state);
  return entry == 0 ? std::string() : CharacterScriptId(entry);
}

}  // namespace quendrel
