#pragma once
// The compositor: what the device's render draws onto the back buffer each frame. With
// post-processing it shows the scene target the previous frame filled, through the effects
// (zoom, corner offsets, flip and mirror, heat, underwater, motion blur, the bloom family,
// classicdark); otherwise, or while the chain warms up, the world pass directly. The interface
// pass goes on top (for 320-pixel-wide games it is already in the scene target).
#include "engine/render/rendercontext.h"
#include "platform/canvas/quad.h"

namespace quenplay {

// The quad the composited picture is drawn on: the scene quad moved by the corner offsets
// (each corner's (x, y) in d0..d3, top-left first) and scaled about the zoom centre, then
// flipped and mirrored on the screen. `enlarge` adds the zoom's enlargement to the offsets.
platform::Quad PictureQuad(const World& world, const Quad& offsets, bool enlarge);

void powerdeviceRender(RenderContext& context);

}  // namespace quenplay
