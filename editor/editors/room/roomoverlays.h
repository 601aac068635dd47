#pragma once
// The overlays of the room editing modes, drawn over the room: the effect shapes, the
// inventory field, the depth lines and the walkmap with its pen.
#include "editor/editors/room/roomcanvas.h"
#include "editor/model/project.h"

namespace quendrel {

struct RoomEditorState;

struct OverlayScene {
  const Project& project;
  const RoomEditorState& state;
  const Rroom& room;
};

void DrawFxShapeOverlay(RoomCanvas& canvas, const OverlayScene& scene);
void DrawItemFieldOverlay(RoomCanvas& canvas, const OverlayScene& scene);
void DrawDepthOverlay(RoomCanvas& canvas, const OverlayScene& scene);
void DrawWalkmapOverlay(RoomCanvas& canvas, const OverlayScene& scene);

}  // namespace quendrel
