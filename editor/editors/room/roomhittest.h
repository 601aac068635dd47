#pragma once
// What lies under the pointer in the room view while no editing mode is on. The candidates are
// tested in the order the room is drawn: the back layer's objects in slot order; then row by row
// (1..72) the middle layer's objects with that baseline, each followed by its baseline handle,
// and the room's characters whose feet stand in that row, in entry order; then the front
// layer's objects. Every hit moves HoverKey into HoverKeyBelow and takes its place, so HoverKey
// ends as the topmost hit and HoverKeyBelow as the one just under it.
//
// (x, y) are view pixels (already halved in 320-wide games); room point = view point + the
// room's view position. Objects are hit strictly inside their definition's box, a baseline
// handle strictly within 6 pixels of where the object's left edge meets the middle of its
// baseline row, a character strictly inside the box of its direction's action (a character
// facing left uses the box of its right-facing action). Instances whose definition does not
// exist, and rows beyond 72, are never hit.
#include "editor/model/project.h"

namespace quendrel {

struct RoomEditorState;

void HitTest(const Project& project, RoomEditorState& state, int x, int y);

// Whether the room point (x, y) hits the baseline handle of the object.
bool HitsBaselineHandle(const Project& project, const Rroomobj& object, int roomX, int roomY);
// Whether the room point (x, y) hits the placed character.
bool HitsCharacter(const Project& project, const Rroomchar& placement, int roomX, int roomY);

}  // namespace quendrel
