/*
 * Creates, moves, resizes and removes a room's inventory field with the pointer. In a room without
 * a field, press and move build a rubber band in the editor state and the release turns it into
 * slots. In a room with one, the press hit-tests the field and stores the pointer position,
 * shifted by a code for the grabbed part, in DragOrigin. Drag reads the part back from the range
 * that value lies in, so press, hit test and Drag must agree on the codes.
 */
#include "editor/editors/room/itemfieldtool.h"

#include <algorithm>

#include "common/text/numbers.h"
#include "editor/editors/room/roomeditorstate.h"
#include "editor/texts/uitexts.h"

namespace quendrel {
namespace {

// The code is added to both coordinates of the drag origin: a press at x 120 on the right bar
// stores 30120. This relies on view positions that are not negative and stay well below 9999.
constexpr int kHandleCode[] = {0, 0, 10000, 20000, 30000};  // by ItemFieldPart
// As an origin this value fits none of the branches in Drag, so a press beside the field drags
// nothing.
constexpr int kMissed = 9999;

bool Between(double low, double value, double high) { return low < value && value < high; }

}  // namespace

ItemFieldMeasures MeasureItemField(const Project& project, const Rroom& room) {
  ItemFieldMeasures m;
  m.slot = project.GameWidth == 320 ? 25 : 50;
  m.pitch = m.slot + 10;
  // Rounding happens per slot, before multiplying by the count: 60 x 0.66 = 39.6 becomes 40, so
  // five columns are 200 wide, not 198.
  m.pitchX = static_cast<int>(common::Round(m.pitch * room.invSpacingX));
  m.pitchY = static_cast<int>(common::Round(m.pitch * room.invSpacingY));
  m.width = m.pitchX * room.invCols;
  m.height = m.pitchY * room.invRows;
  m.right = room.invX + m.width;
  m.bottom = room.invY + m.height;
  return m;
}

ItemFieldPart ItemFieldPartAt(const Project& project, const Rroom& room, int x, int y) {
  const ItemFieldMeasures m = MeasureItemField(project, room);
  ItemFieldPart part = ItemFieldPart::None;
  // The area reaches 30 pixels past the right edge, so it overlaps the handles there; the later
  // tests overwrite Move with the handle.
  if (Between(room.invX, x, m.right + 30) && Between(room.invY, y, room.invY + m.pitch * room.invRows * room.invSpacingY))
    part = ItemFieldPart::Move;
  if (Between(m.right + 15, x, m.right + 35) && Between(m.bottom - 15, y, m.bottom + 5)) part = ItemFieldPart::Corner;
  const int middleX = room.invX + m.width / 2, middleY = room.invY + m.height / 2;
  if (Between(middleX, x, middleX + 30) && Between(m.bottom - 10, y, m.bottom + 5)) part = ItemFieldPart::BottomBar;
  if (Between(m.right + 15, x, m.right + 30) && Between(middleY - 15, y, middleY + 15)) part = ItemFieldPart::RightBar;
  return part;
}

FieldSlots BandSlots(const Project& project, int width, int height) {
  const int pitch = (project.GameWidth == 320 ? 25 : 50) + 10;
  // With a pitch of 60, a band of 205 x 130 gives 180 / 60 = 3 columns and 130 / 60 = 2 rows. A
  // band too small for one slot gives 0, which the caller has to check.
  return {std::min((width - 25) / pitch, 10), std::min(height / pitch, 7)};
}

bool RemoveItemField(Project& project, const RoomEditorState& state, const ConfirmFn& confirm) {
  Rroom& room = *project.Rooms.Edit(state.EditedRoom);
  if (!room.invField) return false;
  // The question comes only after a field is known to exist, and nothing has been changed yet if
  // the answer is no.
  if (!project.SilentDelete && !confirm(GetLangText(216))) return false;
  project.ProjectModified = true;
  room.invField = false;
  return true;
}

void ItemFieldTool::MouseDown(const PointerEvent& event, PointerOutcome& out) {
  if (!project_.ItemFieldMode) return;
  const Rroom& room = project_.Rooms[state_.EditedRoom];
  if (!room.invField) {
    // The band is kept in view coordinates; the scroll is added when the field is made.
    state_.FieldBandStart = {event.mx, event.my};
    return;
  }
  const ItemFieldPart part = ItemFieldPartAt(project_, room, event.mx + room.scrollX, event.my + room.scrollY);
  if (part == ItemFieldPart::None) {
    state_.DragOrigin = {kMissed, kMissed};
    return;
  }
  const int code = kHandleCode[static_cast<int>(part)];
  state_.DragOrigin = {event.mx + code, event.my + code};
  state_.ItemFieldKeys = true;
  out.fieldFocus = true;
}

void ItemFieldTool::MouseMove(const PointerEvent& event, PointerOutcome& out) {
  if (!project_.ItemFieldMode || !state_.RoomReady) return;
  Rroom& room = *project_.Rooms.Edit(state_.EditedRoom);
  if (!room.invField) {
    if (!event.leftHeld) return;
    const Point start = state_.FieldBandStart;
    state_.FieldBand = {start.x, start.y, event.mx, event.my};
    // Recomputed on each move, so pulling the pointer back past the start makes the band invalid
    // again.
    state_.FieldBandValid = start.x < event.mx && start.y < event.my;
    return;
  }
  if (event.leftHeld) {
    Drag(room, event.mx, event.my);
    return;
  }
  if (event.rightHeld) return;
  switch (ItemFieldPartAt(project_, room, event.mx + room.scrollX, event.my + room.scrollY)) {
    case ItemFieldPart::Corner: out.cursor = PointerOutcome::Cursor::DiagonalResize; break;
    case ItemFieldPart::BottomBar: out.cursor = PointerOutcome::Cursor::VerticalResize; break;
    case ItemFieldPart::RightBar: out.cursor = PointerOutcome::Cursor::HorizontalResize; break;
    case ItemFieldPart::Move:
    // Leaving here keeps handleUnderPointer untouched, so only the three resize handles report
    // themselves.
    case ItemFieldPart::None: return;
  }
  out.handleUnderPointer = true;
}

void ItemFieldTool::Drag(Rroom& room, int x, int y) {
  Point& origin = state_.DragOrigin;
  const ItemFieldMeasures m = MeasureItemField(project_, room);
  // The order of the branches matters. A bar's x is at least 20000 and so passes the first two;
  // the bottom bar is then recognised by its y, and the right bar's y of 30000 or more falls
  // through to the last branch.
  if (origin.x < kMissed) {
    project_.ProjectModified = true;
    // The inner max keeps the bounds in order for a room narrower than 10 pixels.
    room.invX = std::clamp(room.invX + (x - origin.x), 0, std::max(0, room.width - 10));
    room.invY = std::clamp(room.invY + (y - origin.y), 0, std::max(0, room.height - 10));
    origin = {x, y};
  } else if (origin.x > kMissed && origin.x < 20000) {
    project_.ProjectModified = true;
    const int dx = x - (origin.x - 10000), dy = y - (origin.y - 10000);
    const double stepX = m.pitch * room.invSpacingX, stepY = m.pitch * room.invSpacingY;
    // At pitch 60, dx 60 changes nothing and dx 61 adds 61 / 60 = 1 column. The origin moves only
    // when a count step is taken, so small movements add up until then. The pitch test guards the
    // division.
    if ((dx > stepX || dx < -stepX) && m.pitchX > 0) {
      room.invCols += dx / m.pitchX;
      origin.x = x + 10000;
    }
    if ((dy > stepY || dy < -stepY) && m.pitchY > 0) {
      room.invRows += dy / m.pitchY;
      origin.y = y + 10000;
    }
    room.invCols = std::clamp(room.invCols, 1, 10);
    room.invRows = std::clamp(room.invRows, 1, 7);
  } else if (origin.y > 19999 && origin.y < 30000) {
    project_.ProjectModified = true;
    const int dy = y - (origin.y - 20000);
    // The spacing grows by the movement since the last event, so the origin must advance each time
    // or the same pixels would count again. From 1.0, 25 pixels give 1.1, and 50 more would give
    // 1.3 but stop at 1.25.
    origin.y = y + 20000;
    room.invSpacingY = std::clamp(room.invSpacingY + dy * 0.004, 0.66, 1.25);
  } else if (origin.x > 29999) {
    project_.ProjectModified = true;
    const int dx = x - (origin.x - 30000);
    origin.x = x + 30000;
    room.invSpacingX = std::clamp(room.invSpacingX + dx * 0.004, 0.66, 1.25);
  }
}

void ItemFieldTool::MouseUp(const PointerEvent& event, PointerOutcome& out) {
  if (!project_.ItemFieldMode || !state_.RoomReady) return;
  Rroom& room = *project_.Rooms.Edit(state_.EditedRoom);
  if (state_.FieldBandValid) {
    project_.ProjectModified = true;
    // Cleared even if the band proves too small, so a later release cannot use it again.
    state_.FieldBandValid = false;
    const RoomEditorState::Band& band = state_.FieldBand;
    const FieldSlots made = BandSlots(project_, band.right - band.left, band.bottom - band.top);
    if (made.columns > 0 && made.rows > 0) {
      room.invX = room.scrollX + band.left;
      room.invY = room.scrollY + band.top;
      room.invCols = made.columns;
      room.invRows = made.rows;
      // BandSlots counted with the unscaled pitch, so the spacing must be 1.0 for the field to
      // match the band.
      room.invSpacingX = room.invSpacingY = 1.0;
      room.invField = true;
    }
  } else if (event.button == PointerButton::Right && room.invField) {
    out.menu = PointerOutcome::Menu::ItemField;
  }
}

}  // namespace quendrel
