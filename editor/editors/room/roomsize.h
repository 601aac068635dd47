#pragma once
// The room's size, zoom factor and view position as the room editor's lower panel edits them:
// the width and height track bars in whole cells, the zoom factor box, the position mini-map,
// and CorrectPos, which pulls the room's contents back inside after the room shrank or the view
// was scrolled.
//
// The size cell b is GameWidth div 32 pixels across and GameHeight div GameRows down (10, 20, 25
// or 32 for the five resolutions: the same number both ways).
#include <string>

#include "editor/model/project.h"

namespace quendrel {

struct RoomEditorState;

// The track bars' ranges, in cells.
inline constexpr int kRoomWidthMin = 32;
inline constexpr int kRoomWidthMax = 96;
int RoomHeightMin(const Project& project);  // GameRows
int RoomHeightMax(const Project& project);  // 2 x GameRows

int SizeCell(const Project& project);
// The track bar positions that show a room (its size in cells, truncated).
int RoomWidthCells(const Project& project, const Rroom& room);
int RoomHeightCells(const Project& project, const Rroom& room);
// The zoom factor box's item index for a room: zoomFactor - 1, or 2 for a factor outside 1..9
// (which the drawing counts as 3).
int ZoomFactorIndex(const Rroom& room);

// The width or height track bar moved to `cells`: the room `EditedRoom` becomes b x cells
// pixels wide (high), then CorrectPos. Marks the project modified.
void SetRoomWidthCells(Project& project, const RoomEditorState& state, int cells);
void SetRoomHeightCells(Project& project, const RoomEditorState& state, int cells);
// The zoom factor box chose item `index` (0..8): zoomFactor := index + 1. Marks the project
// modified.
void SetZoomFactorIndex(Project& project, const RoomEditorState& state, int index);

// Pulls the contents of the room `EditedRoom` back inside: every object slot's x and y to at
// most the room's width and height less 10 and its baseline to at most the last row; the view
// position to at most the room's size less the game's, and not below 0; the room's placed
// characters' x and y like the objects'; depth line 2 up to (height - 20) div c when it lies
// lower than 10 pixels above the bottom, with depth line 1 kept above it. Only upper limits;
// the inventory field, the shapes and the walkmap stay.
void CorrectPos(Project& project, const RoomEditorState& state);

// The mini-map (120 x 60 pixels): the room's extent and the view's 40 x 30 frame in it.
struct MiniMapRect {
  int left = 0, top = 0, width = 0, height = 0;
  bool operator==(const MiniMapRect&) const = default;
};
// The room's extent for track bar positions: 1.25 pixels per cell across and down (1.5 down in
// games 200 pixels high), rounded halves to even, at (1, 1).
MiniMapRect MiniMapRoom(const Project& project, int widthCells, int heightCells);
// The view's frame: at the room's view position, one mini-map pixel standing for GameWidth div
// 40 room pixels across and GameHeight div 30 down.
MiniMapRect MiniMapView(const Project& project, const Rroom& room);
// The view's frame was dragged by (dx, dy) mini-map pixels: the view position of the room
// `EditedRoom` moves by as many room pixels, then CorrectPos. Marks the project modified.
void DragMiniMap(Project& project, const RoomEditorState& state, int dx, int dy);

// The size label: width + "x" + height.
std::string SizeLabel(int width, int height);

}  // namespace quendrel
