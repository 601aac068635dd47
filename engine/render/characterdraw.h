#pragma once
// Placed characters: drawn directly, as a floor reflection below their feet and as seen in a
// wall mirror. Each routine draws context.CurrentRoomChar in the current room.
#include "engine/render/rendercontext.h"

namespace quenplay {

// Depth-scale step per row of the current room, from its zoomFactor (1..9; others 0.03).
double RoomDepthStep(const World& world);
// Scale of a character at depth row d (a real) of the current room, with the placed
// character's zoom percent; 1.0 for a character that never zooms; at least 0.05.
double DepthScaleAt(const World& world, double d, int zoom, bool noZoom);
// Depth row of a placed character as a real: (y - subY) / CellSize (0 without a cell size).
double CharacterDepth(const World& world, const Rroomchar& c);

// True when the character has its own left animations, else when it does not face right.
bool UsesOwnLeftFrames(const World& world, int charIndex, int facing);

// Draws the character; while a logic step has run since, its depth scale is computed anew
// and stored (unless fixed).
void DrawCharacter(RenderContext& context, int v, bool mirrored);
// Draws the character upside down below its feet, without the room light.
void DrawCharacterFloorReflection(RenderContext& context, int v, bool mirrored);
// Draws the character as a wall mirror at walk-map row `mirrorLine` shows it: its other side,
// scaled as at the reflected row, shifted by the mirror's offsets.
void DrawCharacterWallReflection(RenderContext& context, int v, bool mirrored, int offsetX,
                                 int offsetY, int mirrorLine, bool roomRelative);

}  // namespace quenplay
