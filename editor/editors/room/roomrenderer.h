#pragma once
// The room view's drawing: one frame of the room `EditedRoom` into a QPainter, entirely from the
// project tables, the room editor's state and its picture cache. The window's paint event and a
// test's QImage use the same call.
//
// Order of a frame: black; when a room is open, the parallax and background pictures, the back
// layer's objects, then row by row (1..72) the middle layer's objects with that baseline (each
// followed by its baseline marker) and the characters whose feet stand in that row, the front
// layer's objects, and on top the overlay of the active editing mode, or the corner marks and
// information texts when no mode is on. Frame 1 of each object's state and character's view
// direction is shown; nothing is animated.
//
// Pictures not yet in the cache are loaded on first use; a picture that cannot be loaded is
// skipped (its name stays where it is written).
#include <QPainter>
#include <QString>

#include "editor/editors/room/roomcanvas.h"
#include "editor/model/project.h"

namespace quendrel {

struct RoomEditorState;
class RoomImageCache;

class RoomRenderer {
public:
  RoomRenderer(const Project& project, const RoomEditorState& state, RoomImageCache& cache)
      : project_(project), state_(state), cache_(cache) {}

  // Draws one frame into the GameWidth x GameHeight view at the painter's origin.
  void Draw(QPainter& painter);

  // The label size: 1.0, or 0.75 in a 320-wide game.
  double LabelScale() const;

private:
  bool NoMode() const;
  void DrawBackgrounds(RoomCanvas& canvas, const Rroom& room);
  void DrawObject(RoomCanvas& canvas, const Rroom& room, int slot, const Rroomobj& object);
  void DrawBaselineMarker(RoomCanvas& canvas, const Rroom& room, const Rroomobj& object);
  void DrawCharacter(RoomCanvas& canvas, const Rroom& room, int slot, const Rroomchar& placement);
  void DrawInfoTexts(RoomCanvas& canvas, const Rroom& room);
  void CornerMarks(RoomCanvas& canvas, int left, int top, int right, int bottom, const QColor& colour);

  const Project& project_;
  const RoomEditorState& state_;
  RoomImageCache& cache_;
};

}  // namespace quendrel
