#pragma once
// What the units of the interface pass share: pictures found by name (and asked for when not
// pooled yet) and pictures stretched over a rectangle.
#include <cstdint>
#include <string>

#include "engine/render/rendercontext.h"

namespace quenplay {

// The pooled picture of that name (one leading double quote is matched either way); when it is
// not pooled it is asked for from the media cache, when `request` is set, and appears later.
const Rimages* FindPicture(RenderContext& context, const std::string& name, bool request);

// The picture of item `item`'s current state and frame (quoted name), asked for when missing.
const Rimages* ItemPicture(RenderContext& context, int item);

// The whole picture stretched over the rectangle: its 512-pixel tile grid scaled with it.
void DrawImageStretched(RenderContext& context, const Rimages& image, float left, float top,
                        float width, float height, std::uint32_t colour,
                        platform::BlendCode code);

// Blending for a picture: with its alpha (1284) when it has alpha or `forceAlpha`, else opaque.
platform::BlendCode PictureCode(const Rimages& image, bool forceAlpha = false);

}  // namespace quenplay
