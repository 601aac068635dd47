/*
 * Turns a pointer press into a selection and the moves after it into edits of the selected record.
 * The two functions meet only in the editor state: the press stores the key, the press point and,
 * for a baseline handle, the starting row. Each drag step parses that key again and measures from
 * the stored point, so a press has to come before a drag.
 */
#include "editor/editors/room/roomselection.h"

#include "editor/editors/room/instancekeys.h"
#include "editor/editors/room/roomdrawrules.h"
#include "editor/editors/room/roomeditorstate.h"
#include "editor/editors/room/roomlookups.h"

namespace quendrel {

bool SelectUnderPointer(Project& project, RoomEditorState& state, bool middleButton, int x, int y) {
  // The key is swapped before it is parsed, so the selection and the script request below both
  // follow the lower instance.
  if (middleButton) state.HoverKey = state.HoverKeyBelow;
  const Rroom& room = project.Rooms[state.EditedRoom];
  const InstanceKey key = ParseInstanceKey(state.HoverKey);
  bool panel = false;
  switch (key.kind) {
    case InstanceKey::Kind::None:
      state.RoomSelection = state.PanelRefresh = "free";
      project.ScriptRequest = RoomScriptId(room.name);
      break;
    case InstanceKey::Kind::Handle:
      state.RoomSelection = state.HoverKey;
      state.PanelRefresh = "free";
      // Kept because the drag adds its whole movement to this row and not to the current baseline.
      state.DragStartRow = room.objects[key.number].baseline;
      break;
    case InstanceKey::Kind::Object:
      state.RoomSelection = state.PanelRefresh = state.HoverKey;
      project.ScriptRequest = ObjectScriptId(key.number, room.name);
      panel = true;
      break;
    case InstanceKey::Kind::Character:
      state.RoomSelection = state.PanelRefresh = state.HoverKey;
      project.ScriptRequest = CharacterScriptId(key.number);
      panel = true;
      break;
  }
  state.DragOrigin = {x, y};
  return panel;
}

void DragSelection(Project& project, RoomEditorState& state, int x, int y) {
  const InstanceKey key = ParseInstanceKey(state.RoomSelection);
  Rroom* room = project.Rooms.Edit(state.EditedRoom);
  if (!room) return;
  const int dx = x - state.DragOrigin.x, dy = y - state.DragOrigin.y;
  if (key.IsHandle()) {
    if (!room->objects.Used(key.number)) return;
    project.ProjectModified = true;
    const int c = RowCell(project);
    // With a cell of 10 and start row 12, dy 37 gives row 15, and dy -9 truncates to 0 and stays
    // at 12. DragOrigin is left alone in this branch, so movements smaller than a row add up.
    int baseline = dy / c + state.DragStartRow;
    if (baseline < 1) baseline = 1;
    if (baseline > room->height / c) baseline = room->height / c;
    room->objects.Edit(key.number)->baseline = baseline;
  } else if (key.IsObject()) {
    if (!room->objects.Used(key.number)) return;
    Rroomobj& o = *room->objects.Edit(key.number);
    const int index = FindObjectIndex(project, o.objName);
    if (index < 0 || o.locked) return;
    project.ProjectModified = true;
    const Robj& definition = project.Objects[index];
    const int nx = o.x + dx, ny = o.y + dy;
    // An object 40 wide in a room 320 wide may take x from -29 to 309, which leaves at least 11
    // columns in view to grab.
    if (nx > 10 - definition.width && nx < room->width - 10) o.x = nx;
    if (ny > 10 - definition.height && ny < room->height - 10) o.y = ny;
    // Each step is added to the current position, so the origin must advance or the same movement
    // would count twice.
    state.DragOrigin = {x, y};
  } else if (key.IsCharacter()) {
    if (!project.RoomChars.Used(key.number)) return;
    Rroomchar& c = *project.RoomChars.Edit(key.number);
    if (FindCharacterIndex(project, c.charName) < 0 || c.locked) return;
    project.ProjectModified = true;
    const int nx = c.x + dx, ny = c.y + dy;
    if (nx >= 0 && nx < room->width - 10) c.x = nx;
    if (ny >= 0 && ny < room->height - 10) c.y = ny;
    state.DragOrigin = {x, y};
  }
}

}  // namespace quendrel
