/*
 * Translates between a room's stored effect shapes and the panel that edits them. Two readers copy
 * a shape into plain view structs, and the setters write single fields back into the edited room
 * and mark the project modified. The setters share one lookup, so an index outside the array
 * writes to no shape.
 */
#include "editor/editors/room/fxshapepanel.h"

#include <algorithm>

#include "editor/editors/room/roomeditorstate.h"

namespace quendrel {
namespace {

// The index is checked before the room is opened for editing; callers must test the result for
// null.
Rfxshape* EditedShape(Project& project, const RoomEditorState& state, int k) {
  if (!decltype(Rroom::fxShapes)::InRange(k)) return nullptr;
  return &project.Rooms.Edit(state.EditedRoom)->fxShapes[k];
}

// The preview is half size, so offsetX -50 gives -25 + 18 = -7. A room-relative shape ignores its
// offset here and stays at 18.
int ReflectionLeft(const Rfxshape& shape) { return shape.roomRelative ? 18 : shape.offsetX / 2 + 18; }

}  // namespace

FxShapePanelView ViewFxShape(const Rroom& room, int k) {
  const Rfxshape& shape = room.fxShapes[decltype(room.fxShapes)::InRange(k) ? k : 1];
  FxShapePanelView view;
  view.active = shape.active;
  view.style = shape.style;
  // Returning here leaves showsMirror false, which tells the panel to keep what its mirror
  // controls showed before.
  if (!shape.active || (shape.style != 0 && shape.style != 1)) return view;
  view.showsMirror = true;
  view.strength = shape.strength;
  view.roomRelative = shape.roomRelative;
  if (shape.style == 1) {
    view.roomRelativeEnabled = true;
    view.preview = true;
    view.reflectionLeft = shape.roomRelative ? 18 : shape.offsetX / 2 + 18;
    view.reflectionTop = shape.offsetY / 2 + 24;
  }
  return view;
}

FxPanelControls FxPanelFor(const Rroom& room, int k) {
  const Rfxshape& shape = room.fxShapes[decltype(room.fxShapes)::InRange(k) ? k : 1];
  FxPanelControls c;
  c.active = shape.active;
  c.style = shape.style >= 0 && shape.style <= 2 ? shape.style : -1;
  c.strength = shape.strength;
  c.roomRelative = shape.roomRelative;
  c.reflectionLeft = ReflectionLeft(shape);
  c.reflectionTop = shape.offsetY / 2 + 24;
  // The stored values are already copied, so an inactive shape still reports them while its enable
  // flags stay false.
  if (!shape.active) return c;
  c.styleEnabled = true;
  c.strengthEnabled = shape.style == 0 || shape.style == 1;
  c.preview = shape.style == 1;
  return c;
}

void SetFxShapeActive(Project& project, const RoomEditorState& state, int k, bool on) {
  project.ProjectModified = true;
  if (Rfxshape* shape = EditedShape(project, state, k)) shape->active = on;
}

void SetFxShapeStyle(Project& project, const RoomEditorState& state, int k, int style) {
  project.ProjectModified = true;
  Rfxshape* shape = EditedShape(project, state, k);
  // A style outside 0..2 is dropped and the old one kept, whereas a strength out of range is
  // clamped to the nearest end.
  if (shape && style >= 0 && style <= 2) shape->style = style;
}

void SetFxShapeStrength(Project& project, const RoomEditorState& state, int k, int strength) {
  project.ProjectModified = true;
  if (Rfxshape* shape = EditedShape(project, state, k)) shape->strength = std::clamp(strength, 0, 255);
}

void SetFxShapeRoomRelative(Project& project, const RoomEditorState& state, int k, bool on) {
  project.ProjectModified = true;
  if (Rfxshape* shape = EditedShape(project, state, k)) shape->roomRelative = on;
}

void DragReflection(Project& project, const RoomEditorState& state, int k, int dx, int dy) {
  Rfxshape* shape = EditedShape(project, state, k);
  if (!shape) return;
  project.ProjectModified = true;
  // One preview pixel stands for two offset units: from offsetX 95, a drag of 10 gives 115, which
  // is clamped to 100.
  shape->offsetX = std::clamp(shape->offsetX + 2 * dx, -100, 100);
  shape->offsetY = std::clamp(shape->offsetY + 2 * dy, -100, 60);
}

}  // namespace quendrel
