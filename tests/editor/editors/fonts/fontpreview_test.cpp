// The font preview's pixels: the grey ground, the white lines, the shadow and the eight outline
// copies, and the fill styles row by row, each checked against the plain drawing of the same
// font, where a fully covered glyph pixel is white and the ground is untouched.
#include "editor/editors/fonts/fontpreview.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using quendrel::DrawFontPreview;
using quendrel::RFont;

constexpr QRgb kGround = qRgb(136, 136, 136);

RFont Font(int size = 20) {
  RFont f;
  f.name = "DejaVu Sans";
  f.size = size;
  f.bold = true;
  return f;
}

bool White(const QImage& image, int x, int y) { return image.pixel(x, y) == qRgb(255, 255, 255); }

TEST(FontPreview, WithoutAFontOnlyGrey) {
  const QImage image = DrawFontPreview(nullptr);
  ASSERT_EQ(image.size(), QSize(247, 136));
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ASSERT_EQ(image.pixel(x, y), kGround);
}

TEST(FontPreview, ThreeWhiteLinesCentredOnTheirRows) {
  const RFont font = Font();
  const QImage image = DrawFontPreview(&font);
  for (int line = 0; line < 3; ++line) {
    SCOPED_TRACE(line);
    const quendrel::FontPreviewPlace place = quendrel::FontPreviewLinePlace(font, line);
    EXPECT_EQ(place.x, 124 - place.width / 2);
    int white = 0, outside = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, y) == kGround) continue;
        const bool inLine = y >= place.y && y < place.y + place.height && x >= place.x - 1 && x <= place.x + place.width;
        if (inLine) white += White(image, x, y);
        // Nothing is drawn between the lines.
        if (!inLine && y >= place.y - 1 && y < place.y + place.height + 1 && x > 0 && x < 246) ++outside;
      }
    EXPECT_GT(white, 30);
    EXPECT_EQ(outside, 0);
  }
}

TEST(FontPreview, ShadowAndOutlineCopiesFallWhereTheGlyphsAreMoved) {
  // Where the plain drawing has a fully covered pixel q, a copy moved by d covers q + d fully in
  // its colour; the white glyph drawn last then covers q + d only as much as the plain drawing
  // did, which the plain grey there tells: grey 136 + c * 119 / 255 for coverage c.
  const RFont plainFont = Font(24);
  const QImage plain = DrawFontPreview(&plainFont);
  const struct {
    int outline, shadow;
    std::vector<std::pair<int, int>> offsets;
    int colour;
  } cases[] = {
      {3, 0, {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}, 0},
      {1, 0, {{-1, -1}}, 0},
      {2, 0, {{1, 1}}, 0},
      {0, 1, {{3, 3}}, 102},
      {0, 2, {{3, 3}}, 68},
      {0, 3, {{3, 3}}, 34},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "outline " << c.outline << " shadow " << c.shadow);
    RFont font = plainFont;
    font.outline = c.outline;
    font.shadow = c.shadow;
    const QImage image = DrawFontPreview(&font);
    for (const auto& [dx, dy] : c.offsets) {
      int checked = 0;
      for (int y = 1; y + 4 < plain.height(); ++y)
        for (int x = 1; x + 4 < plain.width(); ++x) {
          const int there = qRed(plain.pixel(x + dx, y + dy));
          if (!White(plain, x, y) || there > 200) continue;
          const int expected = c.colour + (there - 136) * (255 - c.colour) / 119;
          const QRgb got = image.pixel(x + dx, y + dy);
          ASSERT_NEAR(qRed(got), expected, 3) << x << "," << y << " moved " << dx << "," << dy;
          ASSERT_EQ(qRed(got), qBlue(got));
          ++checked;
        }
      EXPECT_GT(checked, 5) << dx << "," << dy;
    }
    // The glyphs stay white on top.
    for (int y = 0; y < plain.height(); ++y)
      for (int x = 0; x < plain.width(); ++x)
        if (White(plain, x, y)) {
          ASSERT_GE(qRed(image.pixel(x, y)), 253) << x << "," << y;
        }
  }
}

TEST(FontPreview, FillsShadeTheLinesRowByRow) {
  const RFont plainFont = Font(20);
  const QImage plain = DrawFontPreview(&plainFont);
  const quendrel::FontPreviewPlace place = quendrel::FontPreviewLinePlace(plainFont, 0);
  const int h = place.height;
  ASSERT_GT(h, 10);
  for (int fill = 1; fill <= 3; ++fill) {
    SCOPED_TRACE(fill);
    RFont font = plainFont;
    font.fill = fill;
    const QImage image = DrawFontPreview(&font);
    std::set<int> greysSeen;
    for (int y = place.y; y < place.y + h; ++y) {
      const int i = y - place.y + 1;
      const int r = static_cast<int>(std::nearbyint(150.0 / h * i));
      const int g = fill == 1 ? std::min(255, 270 - r) : fill == 2 ? std::min(255, r + 120) : (i % 2 == 1 ? 187 : 255);
      for (int x = 1; x < 247; ++x)
        if (White(plain, x, y)) {
          ASSERT_EQ(image.pixel(x, y), qRgb(g, g, g)) << x << "," << y << " row " << i;
          greysSeen.insert(g);
        }
    }
    if (fill == 3) {
      EXPECT_EQ(greysSeen, (std::set<int>{187, 255}));
    } else {
      EXPECT_GT(greysSeen.size(), 5u);
    }
  }
}

}  // namespace
