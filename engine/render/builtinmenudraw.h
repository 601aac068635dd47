#pragma once
// The built-in save/load menu over the darkened game: the panel with the ten slot names, the
// buttons, the text speed and text switch, or the "Really? (y/n)" box.
#include "engine/render/rendercontext.h"

namespace quenplay {

// Draws the menu while it is open or its confirmation box is shown.
void DrawBuiltInMenu(RenderContext& context);

}  // namespace quenplay
