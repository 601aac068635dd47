#pragma once
// The walkmap rules of the room editor: the cell under the pointer, the pens that paint cells
// free or blocked, the cell scripts (copy, paste, the script paster and eraser, opening a cell's
// script), the double-walkmap switch and "Snap to Walkmap".
//
// The cell under the pointer is the cell the engine finds at that room pixel:
// trunc(pixel / cell size) + 1, limited to the grid in use (96 x 48 cells, or 192 x 96 on the
// fine grid of half the cell size). So the pen paints the cell drawn under it, also on a cell's
// left or top border.
//
// A pen paints whatever the grid: cells 1..192 x 1..96 of the storage, so on the normal grid a
// pen at its edge may paint cells just outside the 96 x 48 in use (the fine grid shows them).
#include <string>
#include <vector>

#include "editor/model/project.h"

namespace quendrel {

struct RoomEditorState;

// The walkmap cell of the room point (x, y) on the room's current grid.
Point WalkCellAt(const RoomEditorState& state, const Rroom& room, int x, int y);
// WalkCellX / WalkCellY from the pointer in game pixels (scrolled as the edited room is).
void UpdateWalkCell(const Project& project, RoomEditorState& state, int mx, int my);

// The cells a pen of size 1, 2 or 3 covers around (0, 0): 1 cell, a cross of 5, a diamond of 13.
std::vector<Point> PenFootprint(int penSize);

enum class PenTool { Size1, Size2, Size3, Paster, Eraser };
PenTool CheckedPenTool(const RoomEditorState& state);
// Checks one of the five tools and unchecks the others. The eraser also tells the script window
// "free", so it stores the script it shows before cells start losing theirs.
void ChoosePenTool(Project& project, RoomEditorState& state, PenTool tool);

// What the pen menu offers at the cell under the pointer.
struct PenMenuEnabling {
  bool copy = false;         // the cell has a script
  bool paste = false;        // a cell is remembered ("Paste Walkmap Script")
  bool scriptPaster = false;  // likewise ("Script Paster (!)")
};
PenMenuEnabling PenMenuAt(const Project& project, const RoomEditorState& state);

// One stroke of the checked tool on the cell under the pointer (a press with the left button, a
// move with it held): paste, erase, or the pen's cells set free or blocked. Marks the project
// modified.
void PaintWalkmap(Project& project, RoomEditorState& state);

// "Copy Walkmap Script": remembers the cell under the pointer (its lines are read when pasting).
void CopyCellScript(RoomEditorState& state);
// Pastes the remembered cell's lines into `target`. Forgets the remembered cell when there is
// none or it has no script any more; the remembered cell itself is left as it is.
void PasteCellScript(Project& project, RoomEditorState& state, Point target);
// Removes the cell's script. When it is the script the script window shows (or is about to
// show), the script window is told "free", so it resets instead of writing the cell back.
void EraseCellScript(Project& project, RoomEditorState& state, Point cell);

// Gives the cell under the pointer a script when it has none and returns its script id (the
// caller requests it and shows the script window). Empty while no room is open or walkmap mode
// is off.
std::string OpenCellScript(Project& project, RoomEditorState& state);
// The same for a double click, which opens nothing while the script paster or eraser is checked.
std::string OpenCellScriptByDoubleClick(Project& project, RoomEditorState& state);

// The "Double Walkmap" box: the room's grid; the cells keep their values.
void SetDoubleWalkmap(Project& project, const RoomEditorState& state, bool fine);

// "Snap to Walkmap": puts the feet of the selected character on the centre of the cell that
// holds them. Marks the project modified; false when nothing could be snapped.
bool SnapToWalkmap(Project& project, const RoomEditorState& state);

}  // namespace quendrel
