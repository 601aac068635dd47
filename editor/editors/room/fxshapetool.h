#pragma once
// The FX-shape mode's part of the room view's mouse handling: the room's three effect shapes
// are moved whole at their centre handle or corner by corner, and a wall mirror's line is
// dragged by whole rows.
//
// A move without the left button finds the handle under the pointer: for the active shapes in
// order 1, 2, 3, their centre (within 10 pixels), then corners 1..4 (within 5), then for a wall
// mirror its line handle (within 5 of the line, below the centre); each match replaces the one
// before, so a higher shape wins over a lower one, a corner over the centre and the line over
// both. A press (any button) grabs that handle; a move with the left button drags it. A whole
// shape moves on an axis only when all four corners stay strictly inside the room on it; a
// corner moves on an axis only when it stays strictly inside; the line stays within rows
// 1..room rows. Any release, in every mode, lets go. In game pixels (halved in 320-wide games).
#include <string>

#include "editor/editors/room/roompointer.h"

namespace quendrel {

// The handle key under the room point (x, y): "ziehmitte" + k, "ecke" + k + p, "mitte" + k, or
// empty.
std::string FxHandleAt(const Project& project, const Rroom& room, int x, int y);

class FxShapeTool : public RoomModeTool {
public:
  FxShapeTool(Project& project, RoomEditorState& state) : project_(project), state_(state) {}

  void MouseMove(const PointerEvent& event, PointerOutcome& out) override;
  void MouseDown(const PointerEvent& event, PointerOutcome& out) override;
  void MouseUp(const PointerEvent& event, PointerOutcome& out) override;

private:
  void Drag(int x, int y);

  Project& project_;
  RoomEditorState& state_;
};

}  // namespace quendrel
