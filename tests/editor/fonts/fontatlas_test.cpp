/*
 * Renders fonts into glyph pages and measures the result instead of comparing stored pictures.
 * DejaVu builds a font, Render turns it into an atlas, CharCell finds a character's cell and Ink
 * measures the lit pixels in it. The effect tests render a plain atlas first and compare outline,
 * shadow and fill with it, so they hold only relative to that plain rendering. Two numbering rules
 * run through the code: CellPlace.page counts from 1 while the page vectors count from 0, and
 * widths starts at character 32. The expected widths and heights are exact, so the DejaVu fonts
 * must be installed.
 */
#include "editor/fonts/fontatlas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "editor/fonts/charsets.h"

namespace quendrel {
namespace {

RFont DejaVu(int size = 12) {
  RFont font;
  font.name = "DejaVu Sans";
  font.size = size;
  return font;
}

// The expectation is not fatal: a failed rendering is reported with its error text, and the caller
// still gets the atlas as it was left.
FontAtlas Render(const RFont& font) {
  FontAtlas atlas;
  std::string error;
  EXPECT_TRUE(RenderFontPages(font, atlas, &error)) << error;
  return atlas;
}

struct Box {
  int x0, y0, x1, y1;  // inclusive
  int count = 0;
};

// The lit pixels of a page inside a cell: their count and bounding box relative to the cell.
Box Ink(const FontAtlas& atlas, const FontPage& page, const CellPlace& cell) {
  // The start values are an inside-out box, so the first lit pixel sets all four edges. A cell
  // without ink keeps 1000 and -1 with count 0, which means a caller must look at the count before
  // it relies on the edges.
  Box box{1000, 1000, -1, -1};
  // A page is one flat array, row after row. The cell's corner is added before indexing, while the
  // box keeps coordinates relative to the cell, so boxes from different cells can be compared.
  for (int y = 0; y < atlas.cellHeight; ++y)
    for (int x = 0; x < atlas.cellWidth; ++x)
      if (page[(cell.y + y) * kFontPageSize + cell.x + x] > 0) {
        ++box.count;
        box.x0 = std::min(box.x0, x), box.y0 = std::min(box.y0, y);
        box.x1 = std::max(box.x1, x), box.y1 = std::max(box.y1, y);
      }
  return box;
}

TEST(FontAtlas, MetricsOfAPlainFont) {
  const FontAtlas atlas = Render(DejaVu(12));  // 16 pixels to the em
  EXPECT_EQ(atlas.family, "DejaVu Sans");
  // Advance widths in pixels; an undefined byte of the code page has none.
  const std::pair<int, int> widths[] = {{' ', 5},  {'i', 4},   {'A', 11}, {'M', 14},
                                        {'W', 16}, {0xC4, 11}, {0x81, 0}};
  // The table starts at the space: 'A' is 65 and has its width at index 33.
  for (auto [ch, width] : widths) EXPECT_EQ(atlas.widths[ch - 32], width) << ch;
  const int maxWidth = *std::max_element(atlas.widths.begin(), atlas.widths.end());
  EXPECT_EQ(atlas.cellWidth, maxWidth + 2);
  EXPECT_EQ(atlas.cellHeight, 19 + 2);  // line height 15 + 4 pixels
  EXPECT_EQ(atlas.cols, 256 / atlas.cellWidth);
  EXPECT_EQ(atlas.rows, 256 / atlas.cellHeight);
  // The division rounds down and one page is always added. With 168 cells a page, 224 characters
  // give 1 + 1 = 2 pages; with exactly 112 cells they give 3, the last one empty.
  EXPECT_EQ(atlas.pages, 224 / (atlas.cols * atlas.rows) + 1);
  EXPECT_EQ(atlas.colour.size(), static_cast<size_t>(atlas.pages));
  EXPECT_EQ(atlas.alpha.size(), static_cast<size_t>(atlas.pages));
}

TEST(FontAtlas, GlyphsLieInTheirCellsAndTheAlphaPageMatches) {
  const FontAtlas atlas = Render(DejaVu(12));
  // int{'A'} gives the whole list one type; a braced list mixing char and int could not be deduced
  // in a range-for.
  for (int ch : {int{'A'}, int{'W'}, int{'g'}, 0xC4, 255}) {
    const CellPlace cell = CharCell(atlas, ch);
    const Box ink = Ink(atlas, atlas.colour[cell.page - 1], cell);
    // This must come before the edge checks and stop the test: an empty box (x0 1000, x1 -1) would
    // pass them.
    ASSERT_GT(ink.count, 10) << ch;
    // The text origin lies at (3, 2) inside the cell; the glyph stays inside its advance.
    EXPECT_GE(ink.x0, 3) << ch;
    // The advance covers columns 3 to 2 + width, so this bound lets one more column at the right
    // edge be lit.
    EXPECT_LE(ink.x1, 3 + atlas.widths[ch - 32]) << ch;
    EXPECT_GE(ink.y0, 2) << ch;
    EXPECT_LT(ink.y1, 2 + 19) << ch;
  }
  // The space has an advance of 5 pixels but no ink. It is the first character, so its cell lies
  // on the first page.
  EXPECT_EQ(Ink(atlas, atlas.colour[0], CharCell(atlas, ' ')).count, 0);
  // Without outline and shadow the alpha page is the glyphs in white, as the colour page.
  EXPECT_EQ(atlas.alpha, atlas.colour);
  // Character 255 ends up on the last page.
  const CellPlace last = CharCell(atlas, 255);
  EXPECT_EQ(last.page, atlas.pages);
}

TEST(FontAtlas, OutlineAndShadowWidenCellsAndAddAlphaOnly) {
  const FontAtlas plain = Render(DejaVu(12));
  struct Case {
    int outline, shadow, cellExtra, widthExtra;
  };
  // The extras add up: outline 1 or 2 costs one pixel, outline 3 costs two, and a shadow of either
  // style costs three in the cell but nothing in the advance. Outline 3 with shadow 2 thus gives 2
  // + 3 = 5 for the cell and 2 for the width.
  const Case cases[] = {{1, 0, 1, 1}, {2, 0, 1, 1}, {3, 0, 2, 2}, {0, 1, 3, 0}, {3, 2, 5, 2}};
  for (const Case& c : cases) {
    RFont font = DejaVu(12);
    font.outline = c.outline;
    font.shadow = c.shadow;
    const FontAtlas atlas = Render(font);
    SCOPED_TRACE(testing::Message() << "outline " << c.outline << " shadow " << c.shadow);
    EXPECT_EQ(atlas.cellWidth, plain.cellWidth + c.cellExtra);
    EXPECT_EQ(atlas.cellHeight, plain.cellHeight + c.cellExtra);
    // Characters without an advance are left out, as the extra width is expected only where there
    // is a glyph to widen.
    for (int i = 0; i < kFontCharCount; ++i)
      if (plain.widths[i] > 0) {
        ASSERT_EQ(atlas.widths[i], plain.widths[i] + c.widthExtra) << i;
      }

    // The colour page keeps the plain glyph; the alpha page has more around it.
    const CellPlace at = CharCell(atlas, 'A'), pt = CharCell(plain, 'A');
    for (int y = 0; y < plain.cellHeight; ++y)
      for (int x = 0; x < plain.cellWidth; ++x)
        ASSERT_EQ(atlas.ColourAt(at.page, at.x + x, at.y + y),
                  plain.ColourAt(pt.page, pt.x + x, pt.y + y));
    const Box colour = Ink(atlas, atlas.colour[at.page - 1], at);
    const Box alpha = Ink(atlas, atlas.alpha[at.page - 1], at);
    EXPECT_GT(alpha.count, colour.count);
    // The shadow falls to the right and down, so the outline's left edge can be checked with or
    // without one.
    if (c.outline == 1 || c.outline == 3) {
      EXPECT_EQ(alpha.x0, colour.x0 - 1);
    }
    // With a shadow the lowest row belongs to the shadow, three pixels down, and hides the single
    // outline row from the box.
    if ((c.outline == 2 || c.outline == 3) && c.shadow == 0) {
      EXPECT_EQ(alpha.y1, colour.y1 + 1);
    }
    if (c.shadow > 0) {
      EXPECT_EQ(alpha.x1, colour.x1 + 3);
      EXPECT_EQ(alpha.y1, colour.y1 + 3);
      // Where the shadow lies alone at full cover its level is 0x44 x style.
      bool pureShadow = false;
      // One matching pixel is enough. The level is 68 for style 1 and 136 for style 2.
      for (int y = 0; y < atlas.cellHeight; ++y)
        for (int x = 0; x < atlas.cellWidth; ++x)
          pureShadow |= atlas.AlphaAt(at.page, at.x + x, at.y + y) == 0x44 * c.shadow;
      EXPECT_TRUE(pureShadow);
    }
  }
}

TEST(FontAtlas, FillStylesShadeTheColourPageByRow) {
  const FontAtlas plain = Render(DejaVu(12));
  const int h = plain.cellHeight;
  struct Case {
    int fill;
    // A std::function lets lambdas with and without a capture stand in one table.
    std::function<int(int)> grey;  // of glyph row k = 1..cellHeight
  };
  // With a cell height of 21 the step is about 7.14 a row. Fill 1 starts at 270 - 7 = 263, cut to
  // 255, and falls to 120 in row 21; fill 2 climbs from 127 to 270, again cut to 255; fill 3
  // alternates 187 and 255.
  const Case cases[] = {
      {1,
       [h](int k) { return std::min(255, 270 - static_cast<int>(std::nearbyint(150.0 / h * k))); }},
      {2,
       [h](int k) { return std::min(255, 120 + static_cast<int>(std::nearbyint(150.0 / h * k))); }},
      {3, [](int k) { return k % 2 == 1 ? 187 : 255; }},
  };
  for (const Case& c : cases) {
    RFont font = DejaVu(12);
    font.fill = c.fill;
    const FontAtlas atlas = Render(font);
    EXPECT_EQ(atlas.alpha, plain.alpha) << c.fill;
    // The upright stem of 'I' gives many rows with a fully covered pixel. The same cell serves
    // both atlases because a fill does not change the layout.
    const CellPlace cell = CharCell(atlas, 'I');
    int fullRows = 0;
    for (int y = 0; y < h; ++y) {
      int plainMax = 0, filledMax = 0;
      for (int x = 0; x < atlas.cellWidth; ++x) {
        plainMax = std::max<int>(plainMax, plain.ColourAt(cell.page, cell.x + x, cell.y + y));
        filledMax = std::max<int>(filledMax, atlas.ColourAt(cell.page, cell.x + x, cell.y + y));
      }
      // Only a pixel at full cover shows the row's grey itself; at a soft edge the cover would
      // darken it further.
      if (plainMax != 255) continue;
      ++fullRows;
      // The glyph starts at cell row 2, which is k = 1, hence y - 1.
      EXPECT_EQ(filledMax, c.grey(y - 1)) << "fill " << c.fill << " row " << y;
    }
    // Without this the test would pass even if every row had been skipped above.
    EXPECT_GT(fullRows, 8) << c.fill;
  }
}

TEST(FontAtlas, CellsFillPagesRowByRow) {
  FontAtlas atlas;
  atlas.cellWidth = 32;
  atlas.cellHeight = 18;
  atlas.cols = 8;
  atlas.rows = 14;  // 112 cells a page: characters 32..143, 144..255, and an empty third page
  // Character 143 has index 111: column 111 % 8 = 7 gives x = 224, row 111 / 8 = 13 gives y = 234.
  // Index 112 starts page 2.
  const std::pair<int, CellPlace> cases[] = {{32, {1, 0, 0}},
                                             {40, {1, 0, 18}},
                                             {143, {1, 224, 234}},
                                             {144, {2, 0, 0}},
                                             {255, {2, 224, 234}}};
  for (auto [ch, want] : cases) {
    const CellPlace got = CharCell(atlas, ch);
    EXPECT_EQ(got.page, want.page) << ch;
    EXPECT_EQ(got.x, want.x) << ch;
    EXPECT_EQ(got.y, want.y) << ch;
  }
  const FontAtlas big = Render(DejaVu(48));
  EXPECT_EQ(big.pages, 224 / (big.cols * big.rows) + 1);
  const CellPlace w = CharCell(big, 'W');
  EXPECT_GT(Ink(big, big.colour[w.page - 1], w).count, 100);
}

TEST(FontAtlas, FacesSizesAndCharsets) {
  // A face the system lacks is drawn with its substitute.
  RFont missing = DejaVu(12);
  missing.name = "No Such Face At All";
  // Render expects success, so an unknown face name must not count as an error.
  const FontAtlas substitute = Render(missing);
  EXPECT_FALSE(substitute.family.empty());
  EXPECT_GT(substitute.widths['A' - 32], 0);

  // Byte 0xC0 is a Cyrillic letter in the Russian set, another glyph than the default set's.
  RFont russian = DejaVu(12);
  russian.charset = 2;
  const FontAtlas cyrillic = Render(russian), latin = Render(DejaVu(12));
  const CellPlace cell = CharCell(latin, 0xC0);
  EXPECT_GT(Ink(cyrillic, cyrillic.colour[cell.page - 1], cell).count, 10);
  EXPECT_NE(cyrillic.colour, latin.colour);

  FontAtlas tooLarge;
  std::string error;
  // 200 points come to about 267 pixels, more than the 256 of a page side, so not even one cell
  // fits.
  EXPECT_FALSE(RenderFontPages(DejaVu(200), tooLarge, &error));
  EXPECT_NE(error.find("too large"), std::string::npos) << error;

  // Pixels are points times 4 / 3 without the fraction: 10 points give 13.33, hence 13.
  const std::pair<int, int> sizes[] = {{12, 16}, {10, 13}, {13, 17}, {9, 12}};
  for (auto [points, pixels] : sizes) EXPECT_EQ(FontPixelSize(points), pixels) << points;
}

TEST(Charsets, BytesToCharacters) {
  struct Case {
    int charset;
    unsigned char byte;
    char32_t cp;
  };
  // A code point of 0 means the byte has no character, as for the control bytes 0x1F and 0x7F. Set
  // 12 passes 0xB0 through unchanged, and the unknown set 99 gives the same result for 0x80 as set
  // 0.
  const Case cases[] = {
      {0, 'A', U'A'},     {0, 0x80, 0x20AC}, {0, 0x81, 0},       {0, 0x7F, 0},
      {0, 0x1F, 0},       {1, 0x8A, 0x0160}, {2, 0xC0, 0x0410},  {3, 0xC1, 0x0391},
      {4, 0xD0, 0x011E},  {5, 0xC7, 0x0627}, {6, 0xE0, 0x05D0},  {7, 0xC3, 0x0102},
      {8, 0xA1, 0x0E01},  {9, 0xC0, 0x0104}, {10, 0xB1, 0xFF71}, {10, 0x82, 0},
      {11, 0xB0, 0x2591}, {12, 0xB0, 0xB0},  {99, 0x80, 0x20AC},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CharsetCodePoint(c.charset, c.byte), c.cp) << c.charset << " " << int(c.byte);
}

}  // namespace
}  // namespace quendrel
