#pragma once
// Speech and narrator texts: wrapped lines above a point.
#include <cstdint>
#include <string_view>

#include "engine/render/rendercontext.h"

namespace quenplay {

inline constexpr int kSpeechLines = 20;

// Wraps the text after a blank once a line is wider than a third of the game width (at most
// 20 lines; the rest stays on the last one) and draws the lines centred on x, the last line
// ending at y, kept inside the game screen. `progress` counts the font's fade frames.
void DrawSpeechText(RenderContext& context, std::string_view text, float x, float y, int progress,
                    int font, std::uint32_t colour);

}  // namespace quenplay
