/*
 * Checks the corner arithmetic for drawing rectangles: plain, rotated about a centre with a scale,
 * and as a part of a texture. Corners come in a fixed order, so a rotated quad keeps its first
 * corner first wherever it lands.
 */
#include "platform/canvas/quad.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

// The tolerance is needed because the cosine of a float quarter turn is not exactly zero.
void ExpectQuad(const platform::Quad& got, const platform::Quad& want) {
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(got[i].x, want[i].x, 1e-4) << "corner " << i;
    EXPECT_NEAR(got[i].y, want[i].y, 1e-4) << "corner " << i;
  }
}

TEST(Quad, RectAndRotatedCornersRunClockwiseFromTopLeft) {
  ExpectQuad(platform::RectQuad(0.7f, 2, 10, 4), {{{0.7f, 2}, {10.7f, 2}, {10.7f, 6}, {0.7f, 6}}});
  ExpectQuad(platform::RotatedQuad(50, 40, 20, 10, 0, 1), {{{40, 35}, {60, 35}, {60, 45}, {40, 45}}});
  // A quarter turn clockwise: the top-left corner moves to the top right; scale 2 doubles it.
  ExpectQuad(platform::RotatedQuad(50, 40, 20, 10, std::numbers::pi_v<float> / 2, 2),
             {{{60, 20}, {60, 60}, {40, 60}, {40, 20}}});
}

TEST(Quad, TexelRectIsAPartOfTheTexture) {
  // The result holds edges, not sizes: the right edge is (64 + 32) / 256 = 0.375. A texture side
  // of 0 cannot be divided by, so the whole texture is returned.
  EXPECT_EQ(platform::TexelRect(64, 32, 32, 16, 256, 128),
            (platform::TexCoords{0.25f, 0.25f, 0.375f, 0.375f}));
  EXPECT_EQ(platform::TexelRect(0, 0, 8, 8, 0, 8), platform::kWholeTexture);
}

}  // namespace
