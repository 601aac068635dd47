/*
 * Computes quad corners and texture coordinates in the corner order the canvas expects.
 */
#include "platform/canvas/quad.h"

#include <cmath>

namespace platform {

Quad RectQuad(float left, float top, float width, float height) {
  const float right = left + width;
  const float bottom = top + height;
  return {PointF{left, top}, PointF{right, top}, PointF{right, bottom}, PointF{left, bottom}};
}

Quad RotatedQuad(float cx, float cy, float width, float height, float angle, float scale) {
  const float hw = width * scale / 2;
  const float hh = height * scale / 2;
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  const PointF offsets[4] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
  Quad quad;
  for (int i = 0; i < 4; ++i) {
    // With y downwards this turns clockwise: for a 4 x 2 quad at (0, 0) and a quarter turn, the
    // top-left offset (-2, -1) lands on (1, -2).
    quad[i] = PointF{cx + offsets[i].x * c - offsets[i].y * s, cy + offsets[i].x * s + offsets[i].y * c};
  }
  return quad;
}

TexCoords TexelRect(float x, float y, float width, float height, int texWidth, int texHeight) {
  if (texWidth <= 0 || texHeight <= 0) return kWholeTexture;
  const float w = static_cast<float>(texWidth);
  const float h = static_cast<float>(texHeight);
  // Texels 16 to 48 of a 64-wide texture give u 0.25 to 0.75.
  return TexCoords{x / w, y / h, (x + width) / w, (y + height) / h};
}

}  // namespace platform
