/*
 * Finds the effect-shape handle under the pointer and moves the shape, corner or mirror line it
 * belongs to. Hovering stores the handle as a text key in the editor state, a press records where
 * the drag starts, and moves with the left button parse that key again to know what to change. The
 * press does no hit test of its own, so it depends on the hover before it. Release empties the
 * key.
 */
#include "editor/editors/room/fxshapetool.h"

#include <algorithm>

#include "common/text/numbers.h"
#include "editor/editors/room/roomdrawrules.h"
#include "editor/editors/room/roomeditorstate.h"
#include "editor/files/fxshapecenter.h"

namespace quendrel {
namespace {

// Both comparisons are strict, so a reach of 11 accepts distances up to 10.
bool Near(int centre, int value, int reach) { return centre - reach < value && value < centre + reach; }

// The handle a key names.
struct FxHandle {
  enum class Kind { None, Centre, Corner, Line };
  Kind kind = Kind::None;
  int shape = 0, corner = 0;
};

// Each form has a fixed length, since shape and corner are single digits: "ecke23" is corner 3 of
// shape 2. A character that is no digit 1..9 reads as 0, and the range test at the end turns shape
// 0 into None.
FxHandle ParseFxHandle(std::string_view key) {
  auto digit = [](char c) { return c >= '1' && c <= '9' ? c - '0' : 0; };
  FxHandle h;
  if (key.size() == 10 && key.starts_with("ziehmitte")) {
    h = {FxHandle::Kind::Centre, digit(key[9]), 0};
  } else if (key.size() == 6 && key.starts_with("ecke")) {
    h = {FxHandle::Kind::Corner, digit(key[4]), digit(key[5])};
    if (h.corner > Rfxshape::Corners) h.kind = FxHandle::Kind::None;
  } else if (key.size() == 6 && key.starts_with("mitte")) {
    h = {FxHandle::Kind::Line, digit(key[5]), 0};
  }
  if (h.shape < 1 || h.shape > Rroom::FxShapes) h.kind = FxHandle::Kind::None;
  return h;
}

}  // namespace

std::string FxHandleAt(const Project& project, const Rroom& room, int x, int y) {
  const int c = RowCell(project);
  std::string key;
  for (int k = 1; k <= Rroom::FxShapes; ++k) {
    const Rfxshape& shape = room.fxShapes[k];
    if (!shape.active) continue;
    const std::string n = common::IntToStr(k);
    // There is no early exit, because a later match must be able to replace this one.
    if (Near(shape.centerX, x, 11) && Near(shape.centerY, y, 11)) key = "ziehmitte" + n;
    for (int p = 1; p <= Rfxshape::Corners; ++p)
      if (Near(shape.corners[p].x, x, 6) && Near(shape.corners[p].y, y, 6)) key = "ecke" + n + common::IntToStr(p);
    // The mirror line is stored in rows, so it is multiplied by the cell height before it is
    // compared with a pixel position.
    if (shape.style == 1 && Near(shape.mirrorLine * c, y, 6) && Near(shape.centerX, x, 6)) key = "mitte" + n;
  }
  return key;
}

void FxShapeTool::MouseMove(const PointerEvent& event, PointerOutcome& out) {
  if (!project_.FxShapeMode) return;
  if (event.leftHeld) {
    // The key is left alone during a drag. A new hit test here would lose the handle as soon as
    // the pointer ran ahead of it.
    if (state_.RoomReady) Drag(event.mx, event.my);
    return;
  }
  const Rroom& room = project_.Rooms[state_.EditedRoom];
  // Handles lie in room coordinates, so the scroll is added here; Drag needs only differences
  // between view positions.
  state_.FxHandleKey = FxHandleAt(project_, room, event.mx + room.scrollX, event.my + room.scrollY);
  if (state_.RoomReady && !state_.FxHandleKey.empty()) {
    out.cursor = PointerOutcome::Cursor::PointingHand;
    out.handleUnderPointer = true;
  }
}

void FxShapeTool::MouseDown(const PointerEvent& event, PointerOutcome&) {
  if (!project_.FxShapeMode || state_.FxHandleKey.empty()) return;
  state_.DragOrigin = {event.mx, event.my};
  const FxHandle handle = ParseFxHandle(state_.FxHandleKey);
  // The line moves by whole rows from where it stood at the press, so that row has to be
  // remembered.
  if (handle.kind == FxHandle::Kind::Line)
    state_.DragStartRow = project_.Rooms[state_.EditedRoom].fxShapes[handle.shape].mirrorLine;
}

void FxShapeTool::Drag(int x, int y) {
  const FxHandle handle = ParseFxHandle(state_.FxHandleKey);
  if (handle.kind == FxHandle::Kind::None) return;
  Rroom& room = *project_.Rooms.Edit(state_.EditedRoom);
  Rfxshape& shape = room.fxShapes[handle.shape];
  const int dx = x - state_.DragOrigin.x, dy = y - state_.DragOrigin.y;
  project_.ProjectModified = true;
  auto inside = [](int value, int size) { return 0 < value && value < size; };
  switch (handle.kind) {
    case FxHandle::Kind::Centre: {
      // Each axis is tested for every corner before anything moves, which keeps the shape's form.
      // With a corner at x 5, a dx of -5 reaches 0, so x stays for the whole shape while y may
      // still move.
      bool moveX = true, moveY = true;
      for (int p = 1; p <= Rfxshape::Corners; ++p) {
        moveX = moveX && inside(shape.corners[p].x + dx, room.width);
        moveY = moveY && inside(shape.corners[p].y + dy, room.height);
      }
      for (int p = 1; p <= Rfxshape::Corners; ++p) {
        if (moveX) shape.corners[p].x += dx;
        if (moveY) shape.corners[p].y += dy;
      }
      break;
    }
    case FxHandle::Kind::Corner: {
      Point& corner = shape.corners[handle.corner];
      if (inside(corner.x + dx, room.width)) corner.x += dx;
      if (inside(corner.y + dy, room.height)) corner.y += dy;
      break;
    }
    case FxHandle::Kind::Line: {
      const int c = RowCell(project_);
      // With 20-pixel cells and start row 4, dy 50 gives 2 + 4 = 6, and dy -19 still gives 4. The
      // inner max keeps the upper bound from falling below 1, which clamp requires.
      shape.mirrorLine = std::clamp(dy / c + state_.DragStartRow, 1, std::max(1, room.height / c));
      return;  // the origin stays: the line follows the whole movement since the press
    }
    case FxHandle::Kind::None: return;
  }
  // The origin advances even when a step was refused, so blocked movement is not made up later.
  state_.DragOrigin = {x, y};
  calcziehpunkt(shape);
}

void FxShapeTool::MouseUp(const PointerEvent&, PointerOutcome&) { state_.FxHandleKey.clear(); }

}  // namespace quendrel
