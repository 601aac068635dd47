#pragma once
// Text in the bitmap fonts.
#include <cstdint>
#include <string_view>

#include "engine/render/rendercontext.h"

namespace quenplay {

// Sum of the advance widths of the text's bytes in font `font` (1..100 expected; another number
// reads as a font without glyphs).
int FontTextWidth(const World& world, std::string_view text, int font);

// Draws the text with its top-left at (x, y), moved left by its width (alignment 2) or by half
// of it (alignment 1). `colour` is RGB (alpha 0); `alpha` 0..255. A font number outside 1..100
// becomes 1. Bytes below 32 have no glyph and draw nothing.
void DrawFontText(RenderContext& context, std::string_view text, std::uint32_t colour, int font,
                  float x, float y, int alpha, int alignment);

}  // namespace quenplay
