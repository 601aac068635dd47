#pragma once
// Selecting with the pointer and dragging what is selected, while no editing mode is on.
//
// A press selects what HoverKey names (the middle button: what HoverKeyBelow names, the instance
// under the topmost one): nothing requests the room's script; an object or a placed character
// becomes the selection, its panel is requested and its script is requested; a baseline handle
// becomes the selection without a panel and leaves the script request alone. The press point
// becomes DragOrigin.
//
// A move with the left button held drags the selection: a baseline handle follows the whole
// movement since the press in whole rows (1..the room's last row); an unlocked object moves
// while it stays 10 - w < x < width - 10 and 10 - h < y < height - 10 (w, h its definition's
// box), each axis on its own; an unlocked character while 0 <= x < width - 10 and
// 0 <= y < height - 10. DragOrigin follows the pointer, so an instance held at a limit moves
// again as soon as the pointer turns back. Locked instances stay, and so does DragOrigin.
#include "editor/model/project.h"

namespace quendrel {

struct RoomEditorState;

// The press at view point (x, y) (halved in 320-wide games). Returns the selected key's kind:
// true when an object or character panel is to show the selection.
bool SelectUnderPointer(Project& project, RoomEditorState& state, bool middleButton, int x, int y);

// One drag step to view point (x, y).
void DragSelection(Project& project, RoomEditorState& state, int x, int y);

}  // namespace quendrel
