/*
 * Breaks a speech text into lines by measured width, moves the block so that it stays on the game
 * screen, and draws each line centred on its own. The position is flipped or mirrored first, so
 * the clamping works on the place where the text really appears.
 */
#include "engine/render/speechtext.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/text/numbers.h"
#include "engine/render/fonttext.h"

namespace quenplay {

void DrawSpeechText(RenderContext& context, std::string_view text, float x, float y, int progress,
                    int font, std::uint32_t colour) {
  const World& world = context.read();
  const int gameWidth = world.game.GameWidth;
  const int gameHeight = world.game.GameHeight;
  if (world.ScreenEffects.flip) y = static_cast<float>(gameHeight) - y;
  if (world.ScreenEffects.mirror) x = static_cast<float>(gameWidth) - x;

  const BitmapFont& f = world.Fonts[font];
  int alpha = 255;
  // With 10 fade frames, progress 4 gives alpha 102. A font without fade frames stays opaque,
  // which also avoids dividing by zero.
  if (f.fadeFrames > 0) {
    alpha = std::clamp(static_cast<int>(common::Round(255.0 / f.fadeFrames * progress)), 0, 255);
  }

  std::vector<std::string> lines(1);
  for (const char c : text) {
    lines.back() += c;
    // The width is tested only after a blank, so words are never split and a line may run past a
    // third of the width by its last word.
    if (c == ' ' && FontTextWidth(world, lines.back(), font) > gameWidth / 3 &&
        static_cast<int>(lines.size()) < kSpeechLines) {
      lines.emplace_back();
    }
  }
  // A break at the very end leaves an empty line, which would push the whole block up by one line.
  if (lines.back().empty() && lines.size() > 1) lines.pop_back();

  const int lh = static_cast<int>(common::Round(f.cellHeight * 0.85));
  const int n = static_cast<int>(lines.size());
  // The top is corrected before the bottom, so a block taller than the screen ends at the lower
  // edge and loses its first lines.
  if (y - static_cast<float>(n * lh) < 0) y = static_cast<float>(n * lh);
  if (y > static_cast<float>(gameHeight)) y = static_cast<float>(gameHeight);
  for (int k = 1; k <= n; ++k) {
    const std::string& line = lines[static_cast<std::size_t>(k - 1)];
    const int half = FontTextWidth(world, line, font) / 2;
    float cx = x;
    if (cx - static_cast<float>(half) < 0) cx = static_cast<float>(half);
    if (cx + static_cast<float>(half) > static_cast<float>(gameWidth)) {
      cx = static_cast<float>(gameWidth - half);
    }
    DrawFontText(context, line, colour, font, cx - static_cast<float>(half),
                 y - static_cast<float>(lh * (n - k + 1)), alpha, 0);
  }
}

}  // namespace quenplay
