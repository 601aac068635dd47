#pragma once
// The rules of the room drawing that are numbers rather than pixels: the depth scale of a
// character, the row it is sorted into, the action drawn for its direction, the colour of a
// walkmap script marker and the pulse of the selection's corner marks.
#include <QColor>
#include <string_view>

#include "editor/model/project.h"

namespace quendrel {

struct RoomEditorState;

// The integer cell c of rows, baselines, depth and mirror lines: GameWidth div 32 (at least 1).
int RowCell(const Project& project);
// The walkmap cell of the room: FineWalkCellSize with a double walkmap, else WalkCellSize.
double WalkCell(const RoomEditorState& state, const Rroom& room);

// `zoomFactor` / 100 for a zoom factor 1..9, else 0.03.
double RoomDepthStep(const Rroom& room);
// The scale of a character whose feet are at row `feet` (a real number of cells) in the room:
// startZoom percent at or below depth line 2, shrinking by the room's step per row above it,
// the size of line 1 everywhere above line 1, never below 0.05; always 1 for noZoom.
double DepthScale(const Rroom& room, const Rcharacter& character, double feet);

// The action drawn for a placement's direction (1 front, 2 back, 3 right, 4 left): 1, 2, 3, or
// for 4 action 3 mirrored, or action 33 unmirrored when the character has real left frames.
// False for a direction outside 1..4.
struct DrawnAction {
  int action = 0;
  bool mirrored = false;
};
bool DrawnActionOf(const Rcharacter& character, int direction, DrawnAction& out);

// The row a placed character is sorted into: (footpoint[direction].y + y) div c, at least 1.
// A character facing left is sorted by the foot point of action 4 whatever it draws.
int FeetRow(const Project& project, const Rcharacter& character, const Rroomchar& placement);

// The marker colour of a walkmap cell script of `lineCount` lines whose first line is `firstLine`.
QColor ScriptColor(int lineCount, std::string_view firstLine);

// One frame's step of SelectionPulse: 250, 250, 240, ... 100, 100, 110, ... 250, and again.
void StepSelectionPulse(RoomEditorState& state);

}  // namespace quendrel
