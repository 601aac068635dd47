#pragma once
// The text-scene panel: the rows the player chooses from, as text lines stacked on the panel's
// bottom edge or as item icons in a strip, in the panel's style with its fade.
#include "engine/render/rendercontext.h"

namespace quenplay {

// Draws the panel while a text scene offers its rows (or runs the chosen one while the panel
// fades out) and the game's menu room is not shown.
void DrawTextScenePanel(RenderContext& context);

}  // namespace quenplay
