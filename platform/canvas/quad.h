#pragma once
// Geometry the canvas draws with. Coordinates are pixels of the surface being drawn, x to the
// right and y downwards, (0, 0) the top-left corner of the top-left pixel. Corners of a quad
// run top-left, top-right, bottom-right, bottom-left.
#include <array>

#include "platform/canvas/colour.h"

namespace platform {

struct PointF {
  float x = 0;
  float y = 0;
  bool operator==(const PointF&) const = default;
};

using Quad = std::array<PointF, 4>;
using QuadColours = std::array<Colour, 4>;

// The part of a texture mapped onto a quad, in texture coordinates 0..1: corner 0 gets
// (u0, v0), corner 1 (u1, v0), corner 2 (u1, v1), corner 3 (u0, v1). v = 0 is the first
// (top) row of the pixels the texture was made from.
struct TexCoords {
  float u0 = 0;
  float v0 = 0;
  float u1 = 1;
  float v1 = 1;
  bool operator==(const TexCoords&) const = default;
};

constexpr TexCoords kWholeTexture{};

// The quad of the rectangle (left, top, width, height).
Quad RectQuad(float left, float top, float width, float height);
// A width x height quad scaled by `scale` and turned by `angle` radians about its centre
// (cx, cy); a positive angle turns clockwise on the screen.
Quad RotatedQuad(float cx, float cy, float width, float height, float angle, float scale);
// The texels (x, y, width, height) of a texture of size texWidth x texHeight.
TexCoords TexelRect(float x, float y, float width, float height, int texWidth, int texHeight);

constexpr QuadColours UniformColours(Colour c) { return {c, c, c, c}; }

}  // namespace platform
