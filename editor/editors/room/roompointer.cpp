/*
 * Routes mouse events to the mode tools and, with no mode on, to hit testing, selection, dragging
 * and menus. Each handler fills a fresh PointerOutcome that passes from tool to tool, so a later
 * step can read or replace what an earlier one set. Selection and pointer position live in the
 * shared RoomEditorState, where the renderer reads them.
 */
#include "editor/editors/room/roompointer.h"

#include "editor/editors/room/instancekeys.h"
#include "editor/editors/room/roomeditorstate.h"
#include "editor/editors/room/roomhittest.h"
#include "editor/editors/room/roomselection.h"

namespace quendrel {

PointerEvent RoomPointer::Event(int x, int y) const {
  PointerEvent e;
  e.x = x;
  e.y = y;
  // Integer division drops the odd pixel: x 101 becomes mx 50. The button fields keep their
  // defaults, so the caller has to set them.
  const bool halve = project_.GameWidth == 320;
  e.mx = halve ? x / 2 : x;
  e.my = halve ? y / 2 : y;
  return e;
}

bool RoomPointer::AnyMode() const {
  return project_.WalkmapMode || project_.DepthMode || project_.ItemFieldMode || project_.FxShapeMode;
}

PointerOutcome RoomPointer::MouseMove(const PointerEvent& event) {
  PointerOutcome out;
  state_.LastMousePos = {event.x, event.y};
  out.statusText = project_.DepthMode && state_.RoomReady ? 212 : 211;
  for (ToolSlot slot : {kDepthTool, kWalkmapTool, kItemFieldTool})
    if (RoomModeTool* tool = Tool(slot)) tool->MouseMove(event, out);
  // This must follow the three tools above, as it reads the flag they may set. The FX-shape tool
  // comes later, so its handle does not hold back the arrow.
  if (!event.leftHeld && !event.rightHeld && !out.handleUnderPointer) out.arrowCursor = true;
  if (RoomModeTool* tool = Tool(kFxShapeTool)) tool->MouseMove(event, out);
  if (AnyMode() || !state_.RoomReady) return out;
  HitTest(project_, state_, event.mx, event.my);
  if (event.leftHeld) DragSelection(project_, state_, event.mx, event.my);
  return out;
}

PointerOutcome RoomPointer::MouseDown(const PointerEvent& event) {
  PointerOutcome out;
  if (!state_.RoomReady) return out;
  for (ToolSlot slot : {kDepthTool, kItemFieldTool, kFxShapeTool, kWalkmapTool})
    if (RoomModeTool* tool = Tool(slot)) tool->MouseDown(event, out);
  if (AnyMode()) {
    state_.RoomSelection = state_.PanelRefresh = "free";
    return out;
  }
  out.selected = SelectUnderPointer(project_, state_, event.button == PointerButton::Middle, event.mx, event.my);
  out.takeFocus = true;
  state_.ItemFieldKeys = false;
  return out;
}

PointerOutcome RoomPointer::MouseUp(const PointerEvent& event) {
  PointerOutcome out;
  if (RoomModeTool* tool = Tool(kFxShapeTool)) tool->MouseUp(event, out);
  if (event.button == PointerButton::Right && !AnyMode() && state_.RoomReady) {
    // The menu goes by the current selection; a release makes no hit test of its own.
    const InstanceKey key = ParseInstanceKey(state_.RoomSelection);
    const Rroom& room = project_.Rooms[state_.EditedRoom];
    if (key.IsObject())
      out.menu = PointerOutcome::Menu::Object;
    else if (key.IsCharacter())
      out.menu = PointerOutcome::Menu::Character;
    else if (!room.background.empty() || !room.parallax.empty())
      out.menu = PointerOutcome::Menu::Background;
  }
  // These tools receive the outcome with the menu already chosen and could replace it. They are
  // called even when no room is open.
  for (ToolSlot slot : {kItemFieldTool, kDepthTool})
    if (RoomModeTool* tool = Tool(slot)) tool->MouseUp(event, out);
  return out;
}

}  // namespace quendrel
