#pragma once
// The inventory-field mode's part of the room view's mouse handling, and the removal of the
// field.
//
// A room without a field: a press starts a rubber band, a move with the left button held
// stretches it (valid while its end lies right of and below its start), and a release of a valid
// band makes the field: (width - 25) div pitch columns (at most 10) and height div pitch rows (at
// most 7), created only when both are above 0. The 25 pixels leave room for the handles.
//
// A room with a field: a press on the field's area or one of its handles grabs it (and gives the
// keys to the field: Delete asks to remove it); a move with the left button held then moves the
// field (kept inside the room), changes its slot counts at the corner handle by whole slots once
// the pointer has moved more than one pitch, or stretches the spacing at the bottom and right
// bars by 0.004 per pixel (0.66..1.25). Without a button held the handle under the pointer
// shows its resize cursor. A right release opens the field's menu ("Remove Field").
//
// All in game pixels (halved in 320-wide games); the slot is 50 pixels (25 in 320-wide games)
// and the base pitch p = slot + 10.
#include "editor/editors/room/roomorder.h"
#include "editor/editors/room/roompointer.h"

namespace quendrel {

// The measures of a room's field: pitches Px = Round(p x invSpacingX), Py likewise; width
// W = Px x invCols, height H = Py x invRows; right R = invX + W, bottom B = invY + H.
struct ItemFieldMeasures {
  int slot = 50, pitch = 60;
  int pitchX = 0, pitchY = 0;
  int width = 0, height = 0;
  int right = 0, bottom = 0;
};
ItemFieldMeasures MeasureItemField(const Project& project, const Rroom& room);

// What lies under the room point (x, y): the handles are tested corner, bottom bar, right bar,
// the last match winning; Move is the field's area outside the handles.
enum class ItemFieldPart { None, Move, Corner, BottomBar, RightBar };
ItemFieldPart ItemFieldPartAt(const Project& project, const Rroom& room, int x, int y);

// The columns and rows a band of that size gives (both above 0 for a field to be made).
struct FieldSlots {
  int columns = 0, rows = 0;
};
FieldSlots BandSlots(const Project& project, int width, int height);

// "Remove Field" and the Delete key on the field: after the question (skipped while
// SilentDelete is set) the room has no field; its other values stay. False when nothing changed.
bool RemoveItemField(Project& project, const RoomEditorState& state, const ConfirmFn& confirm);

class ItemFieldTool : public RoomModeTool {
public:
  ItemFieldTool(Project& project, RoomEditorState& state) : project_(project), state_(state) {}

  void MouseMove(const PointerEvent& event, PointerOutcome& out) override;
  void MouseDown(const PointerEvent& event, PointerOutcome& out) override;
  void MouseUp(const PointerEvent& event, PointerOutcome& out) override;

private:
  void Drag(Rroom& room, int x, int y);

  Project& project_;
  RoomEditorState& state_;
};

}  // namespace quendrel
