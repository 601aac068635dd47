#pragma once
// A game font drawn into the bitmap pages the engine draws its text from. The 224 characters
// 32..255 of the font's character set each get one cell of cellWidth x cellHeight pixels; cells
// fill the 256 x 256 pages row by row, left to right, page after page. Every page comes as a
// colour page (the glyphs' brightness: white, or greys for the fill styles) and an alpha page
// (the opacity of glyph, outline and shadow). The glyph's text origin lies at (3, 2) inside its
// cell; the outline rings it by one pixel, the shadow lies three pixels right of and below it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "editor/model/entities.h"

namespace quendrel {

inline constexpr int kFontPageSize = 256;
inline constexpr int kFontFirstChar = 32;
inline constexpr int kFontCharCount = 224;  // characters 32..255

// One page: 256 x 256 grey levels, row by row from the top.
using FontPage = std::vector<uint8_t>;

struct FontAtlas {
  int pages = 0;
  int cellWidth = 0;
  int cellHeight = 0;
  int cols = 0;
  int rows = 0;
  // Advance width in pixels of characters 32..255 (index 0 is character 32).
  std::array<int, kFontCharCount> widths{};
  std::vector<FontPage> colour;  // pages 1..pages at indices 0..pages-1
  std::vector<FontPage> alpha;
  std::string family;  // the face that was drawn (a substitute for a missing face)

  uint8_t ColourAt(int page, int x, int y) const { return colour[page - 1][y * kFontPageSize + x]; }
  uint8_t AlphaAt(int page, int x, int y) const { return alpha[page - 1][y * kFontPageSize + x]; }
};

// Where character `ch` (32..255) lies: its page (from 1) and its cell's top-left pixel.
struct CellPlace {
  int page = 0;
  int x = 0;
  int y = 0;
};
CellPlace CharCell(const FontAtlas& atlas, int ch);

// The em height in pixels of a font of `points` points on a 96 dpi screen.
int FontPixelSize(int points);

// Draws the font. False with the reason when no font can be loaded at all, or when a cell of
// this font is larger than a page.
bool RenderFontPages(const RFont& font, FontAtlas& atlas, std::string* error = nullptr);

// The metrics file: pages, cellWidth, cellHeight, cols, rows, then the 224 advance widths, one
// decimal number per line, each line ended by CR LF.
std::string FontDataText(const FontAtlas& atlas);

}  // namespace quendrel
