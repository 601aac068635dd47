#pragma once
// What developer mode draws over the game: the status line (what the pointer is over, the game
// speed, the pause and the frame rate), the console and the Gameinfo pages of the variables.
#include <string>

#include "engine/render/rendercontext.h"

namespace quenplay {

// The status line's text: "walkmap", the instance, item or character name under the pointer,
// " >> 1.5X" while the game runs faster, " [PAUSE]", then a blank and the frame rate.
std::string StatusLineText(const World& world, int frameRate);

// In developer mode: the status line at (1, 1); the console while it is open; the Gameinfo page
// while it is shown (which sets GameinfoMore).
void DrawDeveloperOverlays(RenderContext& context);

}  // namespace quenplay
