/*
 * Turns the pointer into a walkmap cell and applies the checked tool to it. UpdateWalkCell stores
 * the cell in RoomEditorState, where the painting, copying, opening and menu functions read it, so
 * it has to run before them. Copying remembers only a cell position; the lines are read at paste
 * time, so erasing or pasting may have to forget that position. Changes reach the room through
 * EditedRoom and are flagged in ProjectModified.
 */
#include "editor/editors/room/walkmappen.h"

#include <algorithm>
#include <cmath>

#include "common/text/numbers.h"
#include "editor/editors/room/instancekeys.h"
#include "editor/editors/room/roomdrawrules.h"
#include "editor/editors/room/roomeditorstate.h"
#include "editor/editors/room/roomlookups.h"

namespace quendrel {
namespace {

// The rows a pen may paint: the fine grid's 96, whatever the grid.
constexpr int kPaintRows = 96;

// Cells count from 1: with a cell size of 10, pixel 25 gives trunc(2.5) + 1 = 3. Pixels left of or
// above the room clamp to 1, those beyond the grid to `cells`, and a size of zero or less gives 1
// instead of dividing.
int CellOf(int pixel, double cellSize, int cells) {
  if (cellSize <= 0) return 1;
  const double cell = std::trunc(pixel / cellSize) + 1;
  return static_cast<int>(std::clamp(cell, 1.0, static_cast<double>(cells)));
}

// Dereferences the result of Edit directly, so state.EditedRoom must name an existing room.
Rroom& EditedRoom(Project& project, const RoomEditorState& state) { return *project.Rooms.Edit(state.EditedRoom); }

}  // namespace

Point WalkCellAt(const RoomEditorState& state, const Rroom& room, int x, int y) {
  const double cs = WalkCell(state, room);
  const int columns = room.doubleWalkmap ? 192 : 96, rows = room.doubleWalkmap ? 96 : 48;
  return {CellOf(x, cs, columns), CellOf(y, cs, rows)};
}

void UpdateWalkCell(const Project& project, RoomEditorState& state, int mx, int my) {
  const Rroom& room = project.Rooms[state.EditedRoom];
  // The scroll offset turns view pixels into room pixels; without it a scrolled room would yield
  // the wrong cell.
  const Point cell = WalkCellAt(state, room, mx + room.scrollX, my + room.scrollY);
  state.WalkCellX = cell.x;
  state.WalkCellY = cell.y;
}

std::vector<Point> PenFootprint(int penSize) {
  std::vector<Point> cells{{0, 0}};
  if (penSize >= 2) cells.insert(cells.end(), {{-1, 0}, {1, 0}, {0, -1}, {0, 1}});
  if (penSize >= 3)
    cells.insert(cells.end(), {{-2, 0}, {2, 0}, {0, -2}, {0, 2}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}});
  return cells;
}

// The paster wins over the eraser, and both hide the pen size; a size other than 2 or 3 counts as
// Size1.
PenTool CheckedPenTool(const RoomEditorState& state) {
  if (state.ScriptPen) return PenTool::Paster;
  if (state.ScriptEraser) return PenTool::Eraser;
  return state.PenSize == 3 ? PenTool::Size3 : state.PenSize == 2 ? PenTool::Size2 : PenTool::Size1;
}

void ChoosePenTool(Project& project, RoomEditorState& state, PenTool tool) {
  state.ScriptPen = tool == PenTool::Paster;
  state.ScriptEraser = tool == PenTool::Eraser;
  // The paster and eraser leave PenSize alone, so the last size survives their use.
  if (tool == PenTool::Size1 || tool == PenTool::Size2 || tool == PenTool::Size3)
    state.PenSize = tool == PenTool::Size3 ? 3 : tool == PenTool::Size2 ? 2 : 1;
  if (tool == PenTool::Eraser) project.ScriptRequest = "free";
}

PenMenuEnabling PenMenuAt(const Project& project, const RoomEditorState& state) {
  const Walkmap& walkmap = project.Rooms[state.EditedRoom].walkmap;
  PenMenuEnabling menu;
  menu.copy = walkmap.hasScript(state.WalkCellX, state.WalkCellY) == 1;
  menu.paste = menu.scriptPaster = state.CopiedScriptCell.x != -1;
  return menu;
}

void PaintWalkmap(Project& project, RoomEditorState& state) {
  const Point cell{state.WalkCellX, state.WalkCellY};
  if (state.ScriptPen) {
    PasteCellScript(project, state, cell);
  } else if (state.ScriptEraser) {
    EraseCellScript(project, state, cell);
  } else {
    Walkmap& walkmap = EditedRoom(project, state).walkmap;
    const uint8_t value = state.PenBlocks ? 1 : 0;
    for (const Point& d : PenFootprint(state.PenSize)) {
      const int x = cell.x + d.x, y = cell.y + d.y;
      // The centre is inside the grid, but the footprint may not be: size 2 at cell (1, 1) skips
      // (0, 1) and (1, 0) and paints three cells.
      if (x >= 1 && x <= Walkmap::Columns && y >= 1 && y <= kPaintRows) walkmap.SetBlocked(x, y, value);
    }
  }
  project.ProjectModified = true;
}

void CopyCellScript(RoomEditorState& state) { state.CopiedScriptCell = {state.WalkCellX, state.WalkCellY}; }

void PasteCellScript(Project& project, RoomEditorState& state, Point target) {
  const Point source = state.CopiedScriptCell;
  Walkmap& walkmap = EditedRoom(project, state).walkmap;
  if (source.x == -1 || walkmap.hasScript(source.x, source.y) != 1) {
    state.CopiedScriptCell = {-1, -1};
    return;
  }
  // Pasting a cell onto itself changes nothing and does not mark the project modified.
  if (target == source) return;
  // Read into a local before EditScript is called on the same walkmap.
  const Lines lines = walkmap.script(source.x, source.y);
  Lines* into = walkmap.EditScript(target.x, target.y);
  if (!into) return;
  *into = lines;
  project.ProjectModified = true;
}

void EraseCellScript(Project& project, RoomEditorState& state, Point cell) {
  Rroom& room = EditedRoom(project, state);
  if (room.walkmap.hasScript(cell.x, cell.y)) room.walkmap.SetHasScript(cell.x, cell.y, 0);
  // A later paste would otherwise refer to a cell without a script.
  if (state.CopiedScriptCell == cell) state.CopiedScriptCell = {-1, -1};
  // The script window writes back the script it shows when it switches or resets: told "free"
  // first, it stores nothing into the erased cell.
  const std::string id = WalkmapCellScriptId(cell.x, cell.y, room.name);
  // Checks both the pending request and the recent entry, since either can name the erased cell.
  if (project.ScriptRequest == id || project.RecentScripts[1].id == id) project.ScriptRequest = "free";
}

std::string OpenCellScript(Project& project, RoomEditorState& state) {
  if (!state.RoomReady || !project.WalkmapMode) return {};
  Rroom& room = EditedRoom(project, state);
  const int x = state.WalkCellX, y = state.WalkCellY;
  if (!Walkmap::InRange(x, y)) return {};
  if (!room.walkmap.hasScript(x, y)) {
    room.walkmap.SetHasScript(x, y, 1);
    project.ProjectModified = true;
  }
  return WalkmapCellScriptId(x, y, room.name);
}

std::string OpenCellScriptByDoubleClick(Project& project, RoomEditorState& state) {
  if (state.ScriptPen || state.ScriptEraser) return {};
  return OpenCellScript(project, state);
}

void SetDoubleWalkmap(Project& project, const RoomEditorState& state, bool fine) {
  project.ProjectModified = true;
  EditedRoom(project, state).doubleWalkmap = fine;
}

// Works on the feet, not the picture's corner: with cell size 10, x 43 and a foot offset of 20,
// the feet at 63 lie in column 6, move to its centre 65, and x becomes 45. Columns and rows count
// from 0 here, unlike WalkCellAt.
bool SnapToWalkmap(Project& project, const RoomEditorState& state) {
  const InstanceKey key = ParseInstanceKey(state.RoomSelection);
  if (!key.IsCharacter() || !project.RoomChars.Used(key.number)) return false;
  Rroomchar& placed = *project.RoomChars.Edit(key.number);
  const int index = FindCharacterIndex(project, placed.charName);
  if (index < 0) return false;
  const Rcharacter& character = project.Characters[index];
  int action = placed.direction;
  if (action == 4 && character.realLeft) action = 33;
  // `action` indexes footpoint below, so a value outside 1..Actions is refused first, including a
  // 33 set above.
  if (action < 1 || action > Rcharacter::Actions) return false;
  const double cs = WalkCell(state, project.Rooms[state.EditedRoom]);
  if (cs <= 0) return false;
  const Point feet = character.footpoint[action];
  const double column = std::trunc((placed.x + feet.x) / cs), row = std::trunc((placed.y + feet.y) / cs);
  placed.x = static_cast<int32_t>(common::Round(column * cs + cs / 2)) - feet.x;
  placed.y = static_cast<int32_t>(common::Round(row * cs + cs / 2)) - feet.y;
  project.ProjectModified = true;
  return true;
}

}  // namespace quendrel
