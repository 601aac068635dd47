/*
 * Translates pointer events into walkmap strokes and the pen menu, with the current cell passed
 * from moves to presses through the shared editor state.
 */
#include "editor/editors/room/walkmaptool.h"

#include "editor/editors/room/roomeditorstate.h"
#include "editor/editors/room/walkmappen.h"

namespace quendrel {

bool WalkmapTool::Active() const { return project_.WalkmapMode && state_.RoomReady; }

void WalkmapTool::MouseMove(const PointerEvent& event, PointerOutcome& out) {
  // Has to precede PaintWalkmap, which reads the cell stored here; otherwise a drag would paint
  // one move behind.
  UpdateWalkCell(project_, state_, event.mx, event.my);
  if (!Active()) return;
  out.statusText = 213;
  if (event.leftHeld) PaintWalkmap(project_, state_);
}

void WalkmapTool::MouseDown(const PointerEvent& event, PointerOutcome& out) {
  if (!Active()) return;
  if (event.button == PointerButton::Left)
    PaintWalkmap(project_, state_);
  else if (event.button == PointerButton::Right)
    out.menu = PointerOutcome::Menu::Pen;
}

}  // namespace quendrel
