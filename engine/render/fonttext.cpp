/*
 * Measures and draws text whose glyphs lie in grids on 256-pixel font pages. DrawFontText measures
 * the text first to align it, then walks its bytes, drawing one cell each and moving x by the
 * byte's own advance.
 */
#include "engine/render/fonttext.h"

#include "platform/canvas/quad.h"

namespace quenplay {

namespace {

constexpr int kPageSize = 256;  // font pages are 256 x 256 pixels

}  // namespace

int FontTextWidth(const World& world, std::string_view text, int font) {
  const BitmapFont& f = world.Fonts[font];
  int width = 0;
  // The cast keeps bytes from 128 up from becoming negative indexes where char is signed.
  for (const char c : text) width += f.advance[static_cast<unsigned char>(c)];
  return width;
}

void DrawFontText(RenderContext& context, std::string_view text, std::uint32_t colour, int font,
                  float x, float y, int alpha, int alignment) {
  // Must come before the font is looked up.
  if (font < 1 || font > kFontSlots) font = 1;
  const BitmapFont& f = context.read().Fonts[font];
  const int w = FontTextWidth(context.read(), text, font);
  if (alignment == 2) x -= static_cast<float>(w);
  // The integer half keeps the shift in whole pixels: a width of 45 moves x by 22.
  if (alignment == 1) x -= static_cast<float>(w / 2);
  const int perPage = f.cols * f.rows;
  const std::uint32_t drawColour = colour + (static_cast<std::uint32_t>(alpha) << 24);
  for (const char ch : text) {
    const int c = static_cast<unsigned char>(ch);
    if (c < 32) continue;
    // A font without a grid would divide by zero below; its text just moves x on.
    if (perPage > 0) {
      // Glyphs start at byte 32 and pages at 1. With 16 columns and 4 rows, byte 100 gives n = 68:
      // page 2, column 4, row 0.
      const int n = c - 32;
      const int pattern = n % perPage;
      const TextureHandle page = f.pageImages[n / perPage + 1];
      const int col = pattern % f.cols;
      const int row = pattern / f.cols;
      if (page != 0) {
        context.canvas().DrawTexture(
            page,
            platform::RectQuad(x, y, static_cast<float>(f.cellWidth),
                               static_cast<float>(f.cellHeight)),
            platform::UniformColours(drawColour), platform::kBlendAlpha,
            platform::TexelRect(static_cast<float>(col * f.cellWidth),
                                static_cast<float>(row * f.cellHeight),
                                static_cast<float>(f.cellWidth), static_cast<float>(f.cellHeight),
                                kPageSize, kPageSize));
      }
    }
    // Runs even when the page is missing, so the rest of the text keeps its place.
    x += static_cast<float>(f.advance[c]);
  }
}

}  // namespace quenplay
