#pragma once
// The walkmap mode's part of the room view's mouse handling. Every move, in every mode, finds
// the walkmap cell under the pointer. In walkmap mode, with a room open: a move sets the status
// hint and, with the left button held, paints with the checked tool; a left press paints the
// cell of the last move; a right press opens the pen menu.
#include "editor/editors/room/roompointer.h"

namespace quendrel {

class WalkmapTool : public RoomModeTool {
public:
  WalkmapTool(Project& project, RoomEditorState& state) : project_(project), state_(state) {}

  void MouseMove(const PointerEvent& event, PointerOutcome& out) override;
  void MouseDown(const PointerEvent& event, PointerOutcome& out) override;

private:
  bool Active() const;

  Project& project_;
  RoomEditorState& state_;
};

}  // namespace quendrel
