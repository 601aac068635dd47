/*
 * Converts between a room's pixel size and the cells its controls count in, and writes changed
 * sizes, zoom and view position back to the edited room. Each writing function first checks the
 * room number. Those that change the size or the view position store the new value unclamped and
 * rely on CorrectPos afterwards to pull everything back inside the limits. The remaining functions
 * only compute values for display.
 */
#include "editor/editors/room/roomsize.h"

#include <algorithm>

#include "common/text/numbers.h"
#include "editor/editors/room/roomdrawrules.h"
#include "editor/editors/room/roomeditorstate.h"

namespace quendrel {
namespace {

// Dereferences the lookup at once, so a caller must have tested InRange on EditedRoom before.
Rroom& Edited(Project& project, const RoomEditorState& state) { return *project.Rooms.Edit(state.EditedRoom); }

}  // namespace

int RoomHeightMin(const Project& project) { return project.GameRows; }
int RoomHeightMax(const Project& project) { return 2 * project.GameRows; }

int SizeCell(const Project& project) { return RowCell(project); }

int RoomWidthCells(const Project& project, const Rroom& room) { return room.width / SizeCell(project); }

int RoomHeightCells(const Project& project, const Rroom& room) {
  // Both max calls keep a divisor at 1 or more, even when GameRows is zero or larger than
  // GameHeight.
  return room.height / std::max(1, project.GameHeight / std::max(1, project.GameRows));
}

int ZoomFactorIndex(const Rroom& room) {
  return room.zoomFactor >= 1 && room.zoomFactor <= 9 ? room.zoomFactor - 1 : 2;
}

void SetRoomWidthCells(Project& project, const RoomEditorState& state, int cells) {
  if (!decltype(project.Rooms)::InRange(state.EditedRoom)) return;
  project.ProjectModified = true;
  Edited(project, state).width = SizeCell(project) * cells;
  CorrectPos(project, state);
}

void SetRoomHeightCells(Project& project, const RoomEditorState& state, int cells) {
  if (!decltype(project.Rooms)::InRange(state.EditedRoom)) return;
  project.ProjectModified = true;
  Edited(project, state).height = SizeCell(project) * cells;
  CorrectPos(project, state);
}

void SetZoomFactorIndex(Project& project, const RoomEditorState& state, int index) {
  if (!decltype(project.Rooms)::InRange(state.EditedRoom) || index < 0 || index > 8) return;
  project.ProjectModified = true;
  Edited(project, state).zoomFactor = index + 1;
}

void CorrectPos(Project& project, const RoomEditorState& state) {
  if (!decltype(project.Rooms)::InRange(state.EditedRoom)) return;
  Rroom& room = Edited(project, state);
  const int c = SizeCell(project);
  const int right = room.width - 10, bottom = room.height - 10;
  // Slots never written hold the default record, which lies inside every room.
  for (int s = 1; s <= room.objects.StoredSlots(); ++s) {
    Rroomobj& o = *room.objects.Edit(s);
    o.x = std::min(o.x, right);
    o.y = std::min(o.y, bottom);
    // With a cell of 10 and a height of 240, baseline 30 reaches 300 and becomes 24.
    if (o.baseline * c > room.height) o.baseline = room.height / c;
  }
  // The lower limit is applied last, so a room narrower than the game's view ends at 0 and not at
  // a negative position.
  room.scrollX = std::max(0, std::min(room.scrollX, room.width - project.GameWidth));
  room.scrollY = std::max(0, std::min(room.scrollY, room.height - project.GameHeight));
  for (int v = 1; v <= project.RoomChars.StoredSlots(); ++v) {
    // Placed characters of all rooms share one table and belong to a room by its name. The test
    // reads first, so only this room's records are opened for editing.
    if (project.RoomChars[v].room != room.name) continue;
    Rroomchar& ch = *project.RoomChars.Edit(v);
    ch.x = std::min(ch.x, right);
    ch.y = std::min(ch.y, bottom);
  }
  if (room.depthLine2 * c > bottom) {
    room.depthLine2 = (room.height - 20) / c;
    if (room.depthLine1 >= room.depthLine2) room.depthLine1 = room.depthLine2 - 1;
  }
}

MiniMapRect MiniMapRoom(const Project& project, int widthCells, int heightCells) {
  const double down = project.GameHeight == 200 ? 1.5 : 1.25;
  // A room of 32 by 24 cells gives 40 x 30, the size of the view's frame; 20 rows at 1.5 also give
  // 30. A width of 34 cells gives 42.5, which rounds to 42.
  return {1, 1, static_cast<int>(common::Round(widthCells * 1.25)), static_cast<int>(common::Round(heightCells * down))};
}

MiniMapRect MiniMapView(const Project& project, const Rroom& room) {
  const int across = std::max(1, project.GameWidth / 40), down = std::max(1, project.GameHeight / 30);
  // In a game 320 wide one map pixel stands for 8 room pixels, so scrollX 160 puts the frame at
  // 21; the added 1 matches the origin of the room's extent.
  return {room.scrollX / across + 1, room.scrollY / down + 1, 40, 30};
}

void DragMiniMap(Project& project, const RoomEditorState& state, int dx, int dy) {
  if (!decltype(project.Rooms)::InRange(state.EditedRoom)) return;
  project.ProjectModified = true;
  Rroom& room = Edited(project, state);
  room.scrollX += project.GameWidth / 40 * dx;
  room.scrollY += project.GameHeight / 30 * dy;
  CorrectPos(project, state);
}

std::string SizeLabel(int width, int height) { return common::IntToStr(width) + "x" + common::IntToStr(height); }

}  // namespace quendrel
