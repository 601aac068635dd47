/*
 * Renders three sample lines in software onto a small grey image. Each line is first shaped into
 * glyph coverage maps with pen positions, then painted several times in different colours and
 * offsets. The passes run from back to front, shadow, outline, then face, because each one blends
 * over what is already there.
 */
#include "editor/editors/fonts/fontpreview.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/text/numbers.h"
#include "editor/editors/fonts/fontlist.h"
#include "editor/fonts/charsets.h"
#include "editor/fonts/fontatlas.h"
#include "editor/fonts/glyphface.h"

namespace quendrel {

const FontPreviewLine kFontPreviewLines[3] = {
    {"AaBbCcXxYyZz", 3},
    {"0123456789", 48},
    {"!?\xC4\xD6\xDC$%\xA7\xD3\xCD+", 96},
};

namespace {

constexpr QRgb kBackground = qRgb(136, 136, 136);
constexpr int kCentre = 124;

std::unique_ptr<GlyphFace> OpenFace(const RFont& font) {
  return GlyphFace::Open(DrawingFaceName(font.name), font.bold, font.italic, FontPixelSize(font.size));
}

// One line of text as the glyphs of the font's character set, with its pen positions.
struct ShapedLine {
  std::vector<GlyphCoverage> glyphs;
  std::vector<int> pens;
  int width = 0;
};

// Each pen is the sum of the advances before it: advances of 7, 6 and 8 give pens 0, 7 and 13 and
// a width of 21.
ShapedLine Shape(GlyphFace& face, int charset, const char* text) {
  ShapedLine line;
  for (const char* c = text; *c; ++c) {
    // The cast keeps bytes above 127 from turning negative where plain char is signed.
    const char32_t code = CharsetCodePoint(charset, static_cast<unsigned char>(*c));
    line.pens.push_back(line.width);
    line.glyphs.push_back(face.Render(code));
    line.width += face.Advance(code);
  }
  return line;
}

// Draws the line with its text origin at (x, y) in `colour`, as text with a transparent
// background: each pixel inside `clip` moves toward the colour by the glyph's coverage.
void DrawLine(QImage& image, const ShapedLine& line, int x, int y, QRgb colour, QRect clip) {
  // Cutting the clip to the image keeps scanLine and row[px] in bounds even when a glyph or an
  // offset reaches past the edge.
  clip &= image.rect();
  for (size_t g = 0; g < line.glyphs.size(); ++g) {
    const GlyphCoverage& glyph = line.glyphs[g];
    for (int gy = 0; gy < glyph.height; ++gy) {
      const int py = y + glyph.top + gy;
      if (py < clip.top() || py > clip.bottom()) continue;
      auto* row = reinterpret_cast<QRgb*>(image.scanLine(py));
      for (int gx = 0; gx < glyph.width; ++gx) {
        const int px = x + line.pens[g] + glyph.left + gx;
        if (px < clip.left() || px > clip.right()) continue;
        const int cover = glyph.pixels[static_cast<size_t>(gy) * glyph.width + gx];
        if (cover == 0) continue;
        const QRgb d = row[px];
        // Adding 127 rounds to the nearest value. Background 136 under white at coverage 128 gives
        // (136 * 127 + 255 * 128 + 127) / 255 = 196.
        auto mix = [cover](int dest, int src) { return (dest * (255 - cover) + src * cover + 127) / 255; };
        row[px] = qRgb(mix(qRed(d), qRed(colour)), mix(qGreen(d), qGreen(colour)), mix(qBlue(d), qBlue(colour)));
      }
    }
  }
}

QRgb Grey(int g) { return qRgb(g, g, g); }

}  // namespace

FontPreviewPlace FontPreviewLinePlace(const RFont& font, int line) {
  std::unique_ptr<GlyphFace> face = OpenFace(font);
  // A face that cannot be opened, or a line outside 0..2, yields a place of all zeros.
  if (!face || line < 0 || line > 2) return {};
  const ShapedLine shaped = Shape(*face, font.charset, kFontPreviewLines[line].text);
  return {kCentre - shaped.width / 2, kFontPreviewLines[line].y, shaped.width, face->Height()};
}

QImage DrawFontPreview(const RFont* font) {
  QImage image(kFontPreviewWidth, kFontPreviewHeight, QImage::Format_RGB32);
  image.fill(kBackground);
  if (!font) return image;
  std::unique_ptr<GlyphFace> face = OpenFace(*font);
  if (!face) return image;

  struct Placed {
    ShapedLine line;
    int x, y;
  };
  std::vector<Placed> lines;
  for (const FontPreviewLine& l : kFontPreviewLines) {
    ShapedLine shaped = Shape(*face, font->charset, l.text);
    const int x = kCentre - shaped.width / 2;
    lines.push_back({std::move(shaped), x, l.y});
  }
  const QRect all = image.rect();
  auto drawAll = [&](int dx, int dy, QRgb colour) {
    for (const Placed& p : lines) DrawLine(image, p.line, p.x + dx, p.y + dy, colour, all);
  };

  // Indexed by the shadow value; entry 0 is never drawn. The greys are the background 136 darkened
  // by a quarter, a half and three quarters: 102, 68 and 34.
  static constexpr int kShadowGrey[4] = {0, 102, 68, 34};
  if (font->shadow >= 1 && font->shadow <= 3) drawAll(3, 3, Grey(kShadowGrey[font->shadow]));

  // Styles 1 and 2 put one black copy up-left or down-right; style 3 puts one at each of the eight
  // neighbouring offsets. The face drawn later covers the middle.
  if (font->outline == 1) drawAll(-1, -1, Grey(0));
  if (font->outline == 2) drawAll(1, 1, Grey(0));
  if (font->outline == 3)
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (dx != 0 || dy != 0) drawAll(dx, dy, Grey(0));

  if (font->fill < 1 || font->fill > 3) {
    drawAll(0, 0, Grey(255));
    return image;
  }
  // Row by row: for i = 1..h only the strip of row y + i - 1, columns 1..246, in that row's grey.
  const int h = face->Height();
  for (const Placed& p : lines) {
    for (int i = 1; i <= h; ++i) {
      // r climbs to 150 at the last row whatever the height. With h = 30 it is 5 * i: fill 1 stays
      // at 255 through row 3 and falls to 120 at row 30, while fill 2 starts at 125 and reaches
      // 255 at row 27.
      const int r = static_cast<int>(common::Round(150.0 / h * i));
      int g = 255;
      if (font->fill == 1) g = std::min(255, 270 - r);
      if (font->fill == 2) g = std::min(255, r + 120);
      if (font->fill == 3) g = i % 2 == 1 ? 187 : 255;
      // The whole line is drawn again for each row, but the one-row clip lets each pixel blend
      // only once. Glyph parts outside the h rows get no face colour here.
      DrawLine(image, p.line, p.x, p.y, Grey(g), QRect(1, p.y + i - 1, kFontPreviewWidth - 1, 1));
    }
  }
  return image;
}

}  // namespace quendrel
