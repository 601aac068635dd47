/*
 * Turns the pointer's height into a row boundary and uses it to grab, move and release a room's
 * two depth lines. The press stores the boundary in the shared editor state, moves read it back
 * from there, and -1 means that line is not held.
 */
#include "editor/editors/room/depthlinetool.h"

#include "editor/editors/room/roomdrawrules.h"
#include "editor/editors/room/roomeditorstate.h"

namespace quendrel {

// With GameWidth 640 a cell is 20 pixels, so viewY 29 gives 39 / 20 = 1 and viewY 30 gives 2.
// Widths below 32 make the cell 0 and return early, before the division.
int DepthBoundaryAt(const Project& project, const Rroom& room, int viewY) {
  const bool doubled = project.GameWidth == 320;
  const int width = doubled ? 640 : project.GameWidth;
  const int cw = width / 32;
  if (cw <= 0) return 0;
  return (room.scrollY * (doubled ? 2 : 1) + viewY + cw / 2) / cw;
}

void DepthLineTool::MouseDown(const PointerEvent& event, PointerOutcome&) {
  if (!project_.DepthMode) return;
  const Rroom& room = project_.Rooms[state_.EditedRoom];
  const int r = DepthBoundaryAt(project_, room, event.y);
  // When both lines share a boundary, one press grabs both, and the order tests in MouseMove
  // decide which of them follows.
  if (r == room.depthLine1) state_.DraggedDepthLine1 = r;
  if (r == room.depthLine2) state_.DraggedDepthLine2 = r;
}

void DepthLineTool::MouseMove(const PointerEvent& event, PointerOutcome&) {
  if (!project_.DepthMode || !state_.RoomReady) return;
  if (state_.DraggedDepthLine1 == -1 && state_.DraggedDepthLine2 == -1) return;
  Rroom& room = *project_.Rooms.Edit(state_.EditedRoom);
  const int r = DepthBoundaryAt(project_, room, event.y);
  const int rows = room.height / RowCell(project_);
  project_.ProjectModified = true;
  if (state_.DraggedDepthLine1 != -1 && r > 0 && r < room.depthLine2) room.depthLine1 = state_.DraggedDepthLine1 = r;
  if (state_.DraggedDepthLine2 != -1 && r > room.depthLine1 && r < rows) room.depthLine2 = state_.DraggedDepthLine2 = r;
}

void DepthLineTool::MouseUp(const PointerEvent&, PointerOutcome&) {
  state_.DraggedDepthLine1 = state_.DraggedDepthLine2 = -1;
}

}  // namespace quendrel
