/*
 * Draws on a real OpenGL device in a hidden 64 x 48 window and compares the pixels read back with
 * values worked out by hand. One device serves the whole suite, so render targets and switches
 * such as antialiasing carry over from test to test. Drawing happens inside Render for the back
 * buffer or RenderInto for a target, and the result is read after that call returns. Tests
 * therefore number targets relative to their first one and put antialiasing back when they change
 * it.
 */
#include "platform/gl/gldevice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/colournear.h"

namespace {

using platform::Colour;
using platform::GlDevice;
using platform::MakeColour;
using testsupport::Near;

// Spreads each colour into red, green, blue, alpha bytes, the order in which these tests hand
// pixels to CreateTexture. Colours are listed row by row from the top left.
std::vector<std::uint8_t> Pixels(std::initializer_list<Colour> colours) {
  std::vector<std::uint8_t> rgba;
  for (Colour c : colours) {
    rgba.insert(rgba.end(), {platform::ColourRed(c), platform::ColourGreen(c), platform::ColourBlue(c),
                             platform::ColourAlpha(c)});
  }
  return rgba;
}

// Colours keep alpha in the top byte, then blue, green and red lowest, so 0xFF0000FF is opaque
// red.
constexpr Colour kRed = 0xFF0000FF;
constexpr Colour kGreen = 0xFF00FF00;
constexpr Colour kBlue = 0xFFFF0000;
constexpr Colour kWhite = 0xFFFFFFFF;
constexpr Colour kBlack = 0xFF000000;

// Opening a window and context is slow, so the device is static and shared by the tests of this
// suite.
class GlDeviceTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    // The 0 means do not overwrite. It has to be set before the device is opened, since SDL picks
    // its video driver when video starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);  // no display needed; an explicit setting wins
    platform::GlDeviceOptions options;
    options.title = "gl tests";
    options.width = 64;
    options.height = 48;
    options.vsync = false;
    options.hidden = true;
    // Ownership passes from the smart pointer to the static raw pointer and ends in
    // TearDownTestSuite. On failure the pointer stays null and error_ holds the reason.
    device_ = GlDevice::Open(options, &error_).release();
  }
  static void TearDownTestSuite() {
    delete device_;
    device_ = nullptr;
  }
  // A fatal failure in SetUp makes the test framework skip the test body, so gl() is not used on a
  // null device.
  void SetUp() override { ASSERT_NE(device_, nullptr) << error_; }

  GlDevice& gl() { return *device_; }

  static GlDevice* device_;
  static std::string error_;
};

GlDevice* GlDeviceTest::device_ = nullptr;
std::string GlDeviceTest::error_;

// Worked example for 1284: source alpha is 64 / 255 = 0.251, so red is 80 x 0.251 + 200 x 0.749 =
// 170, and alpha goes through the same sum to 112. For 65796 blue would be 40 - 60, which is
// clamped to 0. MIN and MAX compare the raw values and ignore the factors.
TEST_F(GlDeviceTest, EveryBlendCodeAgainstExpectedPixels) {
  // Source (80, 160, 240, alpha 64) over a target holding (200, 100, 40, alpha 128).
  const Colour src = MakeColour(80, 160, 240, 64);
  const Colour dst = MakeColour(200, 100, 40, 128);
  const struct { platform::BlendCode code; Colour want; } cases[] = {
      {1, src},                                    // ONE, ZERO, ADD
      {1284, MakeColour(170, 115, 90, 112)},       // SRCALPHA, INVSRCALPHA, ADD
      {260, MakeColour(220, 140, 100, 144)},       // SRCALPHA, ONE, ADD
      {65796, MakeColour(180, 60, 0, 112)},        // SRCALPHA, ONE, REVSUBTRACT
      {512, MakeColour(63, 63, 38, 32)},           // ZERO, SRCCOLOR, ADD
      {196865, MakeColour(80, 100, 40, 64)},       // ONE, ONE, MIN
      {0, 0},                                      // ZERO, ZERO, ADD
      {0x040101, MakeColour(200, 160, 240, 128)},  // ONE, ONE, MAX
      {0x020101, MakeColour(0, 60, 200, 0)},       // ONE, ONE, SUBTRACT
      {0x0706, MakeColour(140, 130, 140, 96)},     // DESTALPHA, INVDESTALPHA
      {0x0803, MakeColour(212, 99, 20, 112)},      // INVSRCCOLOR, DESTCOLOR
      {0x0009, MakeColour(17, 97, 202, 32)},       // INVDESTCOLOR, ZERO
      {0x010A, MakeColour(220, 140, 100, 192)},    // SRCALPHASAT, ONE
      {0x0B0B, src},                               // not a factor: blending off
  };
  // A render target is used because the codes with destination alpha need a target that really
  // stores the 128.
  const int target = gl().MakeRenderTarget(4, 4);
  ASSERT_GE(target, 0);
  for (const auto& c : cases) {
    // Clearing to dst before each fill keeps one case from blending over the result of the last.
    gl().RenderInto(target, dst, true, [&] { gl().FillRect(0, 0, 4, 4, src, c.code); });
    EXPECT_TRUE(Near(gl().ReadRenderTarget(target).At(2, 1), c.want)) << "code " << c.code;
  }
}

TEST_F(GlDeviceTest, TextureIsModulatedByVertexColourInEngineByteOrder) {
  const auto rgba = Pixels({MakeColour(200, 100, 50, 255)});
  const platform::TextureId tex = gl().CreateTexture(1, 1, rgba);
  ASSERT_NE(tex, 0u);
  gl().Render(kBlack, true, [&] {
    // Each channel is texture times vertex colour over 255: 200 x 128 / 255 = 100, 100 x 255 / 255
    // = 100, and 50 x 64 / 255 rounds to 13.
    gl().DrawTextureRect(tex, 0, 0, 8, 8, MakeColour(128, 255, 64, 255), 1);
    gl().FillRect(8, 0, 8, 8, 0xFF0000FF, 1);  // alpha top byte, red lowest
  });
  const auto pixels = gl().ReadBackBuffer();
  EXPECT_TRUE(Near(pixels.At(4, 4), MakeColour(100, 100, 13, 255)));
  EXPECT_TRUE(Near(pixels.At(12, 4), MakeColour(255, 0, 0, 255)));
  gl().FreeTexture(tex);
}

TEST_F(GlDeviceTest, ClipRectangleLimitsDrawingUntilTheRenderEnds) {
  const int target = gl().MakeRenderTarget(16, 16);
  const int other = gl().MakeRenderTarget(4, 4);
  gl().RenderInto(target, kRed, true, [&] {
    // The arguments are left, top, right and bottom, with the last two outside the area: x runs
    // from 4 to 11 and y from 4 to 7. Read as a width and height, (12, 4) would be blue.
    gl().SetClipRect(4, 4, 12, 8);
    gl().FillRect(0, 0, 16, 16, kBlue, 1);
    // A nested render starts unclipped and hands the clip back when it ends.
    gl().RenderInto(other, kBlack, true, [&] { gl().FillRect(0, 0, 4, 4, kGreen, 1); });
    // This pixel lies outside the clip and must stay red, which shows that the nested render gave
    // the clip back.
    gl().PutPixel(0, 0, kGreen, 1);
  });
  auto pixels = gl().ReadRenderTarget(target);
  const struct { int x, y; Colour want; } cases[] = {
      {4, 4, kBlue}, {11, 7, kBlue}, {3, 4, kRed}, {12, 4, kRed}, {4, 3, kRed}, {4, 8, kRed}, {0, 0, kRed},
  };
  for (const auto& c : cases) EXPECT_TRUE(Near(pixels.At(c.x, c.y), c.want)) << c.x << "," << c.y;
  EXPECT_TRUE(Near(gl().ReadRenderTarget(other).At(0, 0), kGreen));

  // No clear is asked for, so the pixel lands on the old picture; the colour 0 plays no part.
  gl().RenderInto(target, 0, false, [&] { gl().PutPixel(0, 0, kGreen, 1); });
  EXPECT_TRUE(Near(gl().ReadRenderTarget(target).At(0, 0), kGreen)) << "the next render is not clipped";
}

TEST_F(GlDeviceTest, QuadOrientationWithFlipMirrorAndBoth) {
  // 2x2 texture: red top-left, green top-right, white bottom-left, blue bottom-right.
  const auto rgba = Pixels({kRed, kGreen, kWhite, kBlue});
  const platform::TextureId tex = gl().CreateTexture(2, 2, rgba);
  ASSERT_NE(tex, 0u);
  const float w = 16;
  const float h = 16;
  const struct { const char* name; bool flip, mirror; Colour tl, tr, br, bl; } cases[] = {
      {"plain", false, false, kRed, kGreen, kBlue, kWhite},
      {"flip", true, false, kWhite, kBlue, kGreen, kRed},
      {"mirror", false, true, kGreen, kRed, kWhite, kBlue},
      {"both", true, true, kBlue, kWhite, kRed, kGreen},
  };
  gl().SetAntialias(false);
  for (const auto& c : cases) {
    platform::Quad quad = platform::RectQuad(0, 0, w, h);
    // Only corner positions move; each corner keeps its own texture coordinate, and that turns the
    // picture over. A single flip or mirror also reverses the winding of the quad, so face culling
    // would make it vanish.
    for (auto& p : quad) {
      if (c.flip) p.y = h - p.y;
      if (c.mirror) p.x = w - p.x;
    }
    gl().Render(kBlack, true, [&] { gl().DrawTexture(tex, quad, platform::UniformColours(kWhite), 1, {}); });
    const auto pixels = gl().ReadBackBuffer();
    // The sampled points lie well inside the four 8 x 8 quarters, away from the seams between
    // texels.
    EXPECT_TRUE(Near(pixels.At(2, 2), c.tl)) << c.name;
    EXPECT_TRUE(Near(pixels.At(13, 2), c.tr)) << c.name;
    EXPECT_TRUE(Near(pixels.At(13, 13), c.br)) << c.name;
    EXPECT_TRUE(Near(pixels.At(2, 13), c.bl)) << c.name;
  }
  // The device is shared, so the later tests need filtering switched back on.
  gl().SetAntialias(true);
  gl().FreeTexture(tex);
}

TEST_F(GlDeviceTest, RenderTargetDrawnBackAsTextureIsPixelExact) {
  // A target of no power-of-two size, every pixel its own colour, copied 1:1 with filtering on.
  const int w = 24;
  const int h = 12;
  const int target = gl().MakeRenderTarget(w, h);
  ASSERT_GE(target, 0);
  // x * 10 reaches 230 and y * 20 reaches 220, so both fit a byte and no two pixels are alike. A
  // shift, a swap of axes or an upside-down copy shows up at once; OpenGL counts rows from the
  // bottom, which makes the last one an easy slip.
  auto colour_of = [](int x, int y) {
    return MakeColour(static_cast<std::uint8_t>(x * 10), static_cast<std::uint8_t>(y * 20), 77, 255);
  };
  gl().RenderInto(target, 0, true, [&] {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) gl().PutPixel(x, y, colour_of(x, y), 1);
  });
  gl().Render(kBlack, true, [&] {
    // At 1:1 each pixel centre falls on a texel centre, so even bilinear filtering has to return
    // the exact colour. An offset of half a pixel would mix neighbours.
    gl().DrawTextureRect(gl().RenderTargetTexture(target), 0, 0, w, h, kWhite, 1);
  });
  const auto drawn = gl().ReadRenderTarget(target);
  const auto back = gl().ReadBackBuffer();
  // Counting gives one failure with a total instead of up to 288 separate messages.
  int wrong = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (!Near(drawn.At(x, y), colour_of(x, y)) || !Near(back.At(x, y), colour_of(x, y))) ++wrong;
    }
  }
  EXPECT_EQ(wrong, 0);
  // The column just right of the copy stays black, so the quad does not spill over its edge.
  EXPECT_TRUE(Near(back.At(w, 0), kBlack));
}

TEST_F(GlDeviceTest, WhatIsNotMadeDrawsNothing) {
  const int first = gl().MakeRenderTarget(8, 8);
  // Earlier tests have already made targets on this device, so the number is checked against first
  // and not against a constant.
  EXPECT_EQ(gl().MakeRenderTarget(8, 8), first + 1) << "targets are numbered in the order made";
  EXPECT_EQ(gl().MakeRenderTarget(0, 8), -1);
  EXPECT_EQ(gl().RenderTargetTexture(first + 2), 0u);
  EXPECT_EQ(gl().RenderTargetTexture(-1), 0u);
  EXPECT_TRUE(gl().ReadRenderTarget(first + 2).rgba.empty());

  bool called = false;
  gl().RenderInto(first + 2, kRed, true, [&] { called = true; });
  gl().RenderInto(-1, kRed, true, [&] { called = true; });
  EXPECT_FALSE(called);

  const auto two = Pixels({kRed, kRed});
  // A 2 x 2 texture needs 16 bytes and two holds 8.
  EXPECT_EQ(gl().CreateTexture(2, 2, two), 0u) << "too few pixels";
  EXPECT_EQ(gl().CreateTexture(0, 1, two), 0u);
  const platform::TextureId freed = gl().CreateTexture(1, 1, two);
  gl().FreeTexture(freed);
  gl().FreeTexture(gl().RenderTargetTexture(first));  // ignored: the target stays
  // An empty draw function is allowed: the target is just cleared to green. That it turns up below
  // also proves FreeTexture left it alone.
  gl().RenderInto(first, kGreen, true, {});

  // Three squares side by side: a freed texture at x 0, texture 0 at x 8 and the living target at
  // x 16. Only the last may leave a mark.
  gl().Render(kBlack, true, [&] {
    gl().DrawTextureRect(freed, 0, 0, 8, 8, kWhite, 1);
    gl().DrawTextureRect(0, 0, 8, 8, 8, kWhite, 1);
    gl().DrawTextureRect(gl().RenderTargetTexture(first), 16, 0, 8, 8, kWhite, 1);
  });
  gl().FillRect(0, 16, 8, 8, kWhite, 1);  // outside any render
  const auto pixels = gl().ReadBackBuffer();
  EXPECT_TRUE(Near(pixels.At(4, 4), kBlack));
  EXPECT_TRUE(Near(pixels.At(12, 4), kBlack));
  EXPECT_TRUE(Near(pixels.At(20, 4), kGreen));
  EXPECT_TRUE(Near(pixels.At(4, 20), kBlack));
}

TEST_F(GlDeviceTest, AntialiasSwitchesBetweenBilinearAndNearest) {
  const auto rgba = Pixels({kBlack, kWhite});
  const platform::TextureId tex = gl().CreateTexture(2, 1, rgba);
  for (bool smooth : {true, false}) {
    gl().SetAntialias(smooth);
    EXPECT_EQ(gl().Antialias(), smooth);
    // Two texels stretched over 16 pixels have their centres at x = 4 and x = 12. Bilinear
    // filtering gives mixed greys between them, about 8 pixels, of which 6 are demanded; nearest
    // switches from black to white at x = 8 with nothing between.
    gl().Render(kBlack, true, [&] { gl().DrawTextureRect(tex, 0, 0, 16, 1, kWhite, 1); });
    const auto pixels = gl().ReadBackBuffer();
    int between = 0;
    for (int x = 0; x < 16; ++x) {
      const int red = platform::ColourRed(pixels.At(x, 0));
      if (red > 1 && red < 254) ++between;
      if (!smooth) {
        EXPECT_EQ(red, x < 8 ? 0 : 255) << x;
      }
    }
    if (smooth) {
      EXPECT_GE(between, 6);
    }
  }
  gl().SetAntialias(true);
  gl().FreeTexture(tex);
}

TEST_F(GlDeviceTest, OutlinesLinesPixelsAndPolygonsHitTheirPixels) {
  const Colour half = 0x80FFFFFF;
  gl().Render(kBlack, true, [&] {
    // The outline covers x 2 to 7 and y 2 to 6. White at alpha 128 over black gives 128; a corner
    // drawn by two sides would be blended twice and come out near 192.
    gl().FrameRect(2, 2, 6, 5, half, 1284);
    gl().Line(0, 10, 16, 10, kRed, kBlue, 1);
    gl().PutPixel(12, 3, kGreen, 1);
    // Repeating the last corner folds the quad into a triangle, so half of the 8 x 8 square must
    // stay black.
    gl().FillQuad({{{20, 0}, {28, 0}, {28, 8}, {28, 8}}}, platform::UniformColours(kWhite), 1);
  });
  const auto pixels = gl().ReadBackBuffer();
  const Colour grey = MakeColour(128, 128, 128, 191);  // alpha blends with the same factors
  const struct { int x, y; Colour want; } cases[] = {
      // outline: every border pixel blended once, corners included; inside and outside untouched
      {2, 2, grey}, {7, 2, grey}, {2, 6, grey}, {7, 6, grey}, {4, 2, grey}, {2, 4, grey}, {7, 4, grey},
      {4, 6, grey}, {3, 3, kBlack}, {8, 2, kBlack}, {2, 7, kBlack}, {1, 2, kBlack},
      // line: its row only, the end pixel left out, colours from the first end to the last
      {0, 10, kRed}, {0, 9, kBlack}, {0, 11, kBlack}, {8, 9, kBlack}, {16, 10, kBlack},
      {12, 3, kGreen}, {11, 3, kBlack}, {12, 4, kBlack},
      // triangle (20,0) (28,0) (28,8): the upper right half
      {27, 1, kWhite}, {21, 6, kBlack},
  };
  for (const auto& c : cases) EXPECT_TRUE(Near(pixels.At(c.x, c.y), c.want)) << c.x << "," << c.y;
  // The last drawn pixel is nearly at the end of the blend but not quite pure blue, so it is held
  // to limits rather than to an exact colour.
  const Colour end = pixels.At(15, 10);
  EXPECT_GT(platform::ColourBlue(end), 230);
  EXPECT_LT(platform::ColourRed(end), 25);
}

TEST_F(GlDeviceTest, BackBufferKeepsItsPictureWithoutClearAndAfterFlip) {
  gl().Render(kBlack, true, [&] { gl().FillRect(0, 0, 4, 4, kRed, 1); });
  // OpenGL windows generally leave the back buffer undefined after a swap, so the red square below
  // survives only if the device takes care to keep it.
  gl().Flip();
  // Without a clear the blue is unused, and (20, 20) must remain black.
  gl().Render(kBlue, false, [&] { gl().PutPixel(10, 10, kGreen, 1); });
  auto pixels = gl().ReadBackBuffer();
  EXPECT_EQ(pixels.width, 64);
  EXPECT_EQ(pixels.height, 48);
  EXPECT_TRUE(Near(pixels.At(1, 1), kRed));
  EXPECT_TRUE(Near(pixels.At(10, 10), kGreen));
  EXPECT_TRUE(Near(pixels.At(20, 20), kBlack));
  gl().Render(kBlue, true, {});
  EXPECT_TRUE(Near(gl().ReadBackBuffer().At(1, 1), kBlue));
}

}  // namespace
