#include "editor/fonts/fontatlas.h"

#include <algorithm>
#include <memory>

#include "common/text/numbers.h"
#include "editor/fonts/charsets.h"
#include "editor/fonts/glyphface.h"

namespace quendrel {
namespace {

// Grey level of glyph row k (1 = the glyph's top row) for the fill styles 1..3.
int FillGrey(int fill, int cellHeight, int k) {
  const double step = 150.0 / cellHeight * k;
  switch (fill) {
    case 1:
      return std::min<int64_t>(255, 270 - common::Round(step));  // bright at the top
    case 2:
      return std::min<int64_t>(255, 120 + common::Round(step));  // bright at the bottom
    default:
      return k % 2 == 1 ? 0xBB : 0xFF;  // scan lines
  }
}

// Draws the glyph with its text cell's top-left corner at (x, y) over the page, as text with a
// transparent background: each pixel moves toward the grey by the glyph's coverage. `greyOfRow`
// gives the grey for a page row, or -1 where the glyph is clipped away.
template <class GreyOfRow>
void DrawGlyph(FontPage& page, const GlyphCoverage& glyph, int x, int y, int firstColumn,
               GreyOfRow greyOfRow) {
  for (int gy = 0; gy < glyph.height; ++gy) {
    const int py = y + glyph.top + gy;
    if (py < 0 || py >= kFontPageSize) continue;
    const int grey = greyOfRow(py);
    if (grey < 0) continue;
    for (int gx = 0; gx < glyph.width; ++gx) {
      const int px = x + glyph.left + gx;
      if (px < firstColumn || px >= kFontPageSize) continue;
      const int coverage = glyph.pixels[static_cast<size_t>(gy) * glyph.width + gx];
      if (coverage == 0) continue;
      uint8_t& dest = page[static_cast<size_t>(py) * kFontPageSize + px];
      dest = static_cast<uint8_t>((dest * (255 - coverage) + grey * coverage + 127) / 255);
    }
  }
}

void DrawGlyph(FontPage& page, const GlyphCoverage& glyph, int x, int y, int grey) {
  DrawGlyph(page, glyph, x, y, 0, [grey](int) { return grey; });
}

}  // namespace

int FontPixelSize(int points) {
  // Points at 96 pixels per inch, rounded as the Windows MulDiv rounds (halves away from zero).
  const int64_t v = static_cast<int64_t>(points) * 96;
  return static_cast<int>((v + (v >= 0 ? 36 : -36)) / 72);
}

CellPlace CharCell(const FontAtlas& atlas, int ch) {
  const int perPage = atlas.cols * atlas.rows;
  const int i = ch - kFontFirstChar;
  const int inPage = i % perPage;
  return {i / perPage + 1, inPage % atlas.cols * atlas.cellWidth,
          inPage / atlas.cols * atlas.cellHeight};
}

bool RenderFontPages(const RFont& font, FontAtlas& atlas, std::string* error) {
  std::unique_ptr<GlyphFace> face =
      GlyphFace::Open(font.name, font.bold, font.italic, FontPixelSize(font.size), error);
  if (!face) return false;

  atlas = FontAtlas{};
  atlas.family = face->Family();
  std::array<char32_t, kFontCharCount> codes{};
  std::array<int, kFontCharCount> textWidths{};
  int maxWidth = 0;
  for (int i = 0; i < kFontCharCount; ++i) {
    codes[i] = CharsetCodePoint(font.charset, static_cast<unsigned char>(kFontFirstChar + i));
    textWidths[i] = face->Advance(codes[i]);
    maxWidth = std::max(maxWidth, textWidths[i]);
  }
  const int maxHeight = face->Height();  // every one-character text has the line's height

  int extra = 1;  // always
  if (font.outline > 0) extra += 1;
  if (font.outline == 3) extra += 1;
  if (font.size >= 2) extra += 1;
  if (font.shadow > 0) extra += 3;
  atlas.cellWidth = maxWidth + extra;
  atlas.cellHeight = maxHeight + extra;
  if (atlas.cellWidth > kFontPageSize || atlas.cellHeight > kFontPageSize) {
    if (error)
      *error = "The font \"" + font.name + "\" of size " + std::to_string(font.size) +
               " is too large for a font page of 256 x 256 pixels.";
    return false;
  }
  atlas.cols = kFontPageSize / atlas.cellWidth;
  atlas.rows = kFontPageSize / atlas.cellHeight;
  atlas.pages = kFontCharCount / (atlas.cols * atlas.rows) + 1;

  const int widthExtra = (font.outline == 1 || font.outline == 3 ? 1 : 0) +
                         (font.outline == 2 || font.outline == 3 ? 1 : 0);
  const int shadowGrey = font.shadow > 0 ? 0x44 * std::min(font.shadow, 3) : 0;
  // Outline places relative to the cell: one pixel up-left (styles 1, 3), down-right (2, 3),
  // and for style 3 the remaining six of the eight neighbours of the glyph's place (3, 2).
  struct Offset {
    int x, y;
  };
  std::vector<Offset> outline;
  if (font.outline == 1 || font.outline == 3) outline.push_back({2, 1});
  if (font.outline == 2 || font.outline == 3) outline.push_back({4, 3});
  if (font.outline == 3)
    outline.insert(outline.end(), {{2, 3}, {4, 1}, {2, 2}, {3, 1}, {4, 2}, {3, 3}});

  const int cellHeight = atlas.cellHeight;
  int ch = kFontFirstChar;
  for (int p = 1; p <= atlas.pages; ++p) {
    FontPage a(kFontPageSize * kFontPageSize, 0);
    FontPage b(kFontPageSize * kFontPageSize, 0);
    for (int r = 1; r <= atlas.rows && ch < 256; ++r) {
      for (int c = 1; c <= atlas.cols && ch < 256; ++c, ++ch) {
        const int i = ch - kFontFirstChar;
        const int x0 = (c - 1) * atlas.cellWidth;
        const int y0 = (r - 1) * cellHeight;
        atlas.widths[i] = textWidths[i] + widthExtra;
        const GlyphCoverage glyph = face->Render(codes[i]);
        if (glyph.pixels.empty()) continue;

        // Colour page: the glyph in white, or drawn once per pixel row k = 1..cellHeight,
        // clipped to row y0 + 1 + k (columns 1..255), in that row's grey.
        if (font.fill >= 1 && font.fill <= 3) {
          DrawGlyph(a, glyph, x0 + 3, y0 + 2, 1, [&](int py) {
            const int k = py - y0 - 1;
            return k >= 1 && k <= cellHeight ? FillGrey(font.fill, cellHeight, k) : -1;
          });
        } else {
          DrawGlyph(a, glyph, x0 + 3, y0 + 2, 0xFF);
        }

        // Alpha page: shadow, outline, then the glyph itself.
        if (shadowGrey > 0) DrawGlyph(b, glyph, x0 + 6, y0 + 5, shadowGrey);
        for (const Offset& o : outline) DrawGlyph(b, glyph, x0 + o.x, y0 + o.y, 0xFF);
        DrawGlyph(b, glyph, x0 + 3, y0 + 2, 0xFF);
      }
    }
    atlas.colour.push_back(std::move(a));
    atlas.alpha.push_back(std::move(b));
  }
  return true;
}

std::string FontDataText(const FontAtlas& atlas) {
  std::string text;
  for (int v : {atlas.pages, atlas.cellWidth, atlas.cellHeight, atlas.cols, atlas.rows})
    text += std::to_string(v) + "\r\n";
  for (int w : atlas.widths) text += std::to_string(w) + "\r\n";
  return text;
}

}  // namespace quendrel
