#pragma once
// The depth mode's part of the room view's mouse handling: the room's two depth lines are
// dragged up and down by whole rows.
//
// The pointer finds the row boundary nearest to it (a half rounds up), computed from the view's
// y as delivered: r = (scrollY x S + y + cw div 2) div cw with S = 2 and cw = 20 for 320-wide
// games, else S = 1 and cw = GameWidth div 32. A press (any button) on the boundary of a line
// grabs it; a move drags it while the order 0 < line 1 < line 2 < room rows holds (a move that
// would break it leaves the line where it is); any release, in every mode, lets go.
#include "editor/editors/room/roompointer.h"

namespace quendrel {

// The row boundary under the view's y in the room.
int DepthBoundaryAt(const Project& project, const Rroom& room, int viewY);

class DepthLineTool : public RoomModeTool {
public:
  DepthLineTool(Project& project, RoomEditorState& state) : project_(project), state_(state) {}

  void MouseMove(const PointerEvent& event, PointerOutcome& out) override;
  void MouseDown(const PointerEvent& event, PointerOutcome& out) override;
  void MouseUp(const PointerEvent& event, PointerOutcome& out) override;

private:
  Project& project_;
  RoomEditorState& state_;
};

}  // namespace quendrel
