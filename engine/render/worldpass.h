#pragma once
// The world pass: the current room as the player sees it, in game pixels, from the parallax
// at the back to the screen-effect overlays in front.
#include "engine/render/rendercontext.h"

namespace quenplay {

// Depth row 1.. of a placed character in the world pass: (y - subY) / CellSize rounded to the
// nearest row, exact halves going to the upper (smaller) row; at least 1.
int WorldDepthRow(const World& world, const Rroomchar& c);

// Draws the world pass onto the canvas. While the built-in menu is open over a frozen
// background it draws only what the interface pass draws from the menu on.
void DrawWorldPass(RenderContext& context);

}  // namespace quenplay
