/*
 * Draws text slots and the text prompt from World without changing them. The slot loops differ in
 * what they take: DrawScreenTexts uses layer 0 and each slot's own alpha, DrawBoundTexts uses the
 * caller's layer, offset and alpha.
 */
#include "engine/render/textlinedraw.h"

#include <algorithm>
#include <cstdint>

#include "engine/render/fonttext.h"

namespace quenplay {

namespace {

// Strips the top byte of a stored colour, because DrawFontText gets the alpha as a separate
// argument.
constexpr std::uint32_t kRgb = 0x00FFFFFF;

bool Shown(const RTextline& t) { return t.active && !t.shown.empty(); }

void DrawSlot(RenderContext& context, const RTextline& t, float dx, float dy, int alpha) {
  DrawFontText(context, t.shown, t.color & kRgb, t.font, t.x + dx, t.y + dy, alpha, t.align);
}

// The caret blinks: shown while the step counter (0..49) is below 14 or from 26 to 37.
bool CaretShown(int stepCounter) {
  return stepCounter < 14 || (stepCounter >= 26 && stepCounter <= 37);
}

}  // namespace

void DrawScreenTexts(RenderContext& context) {
  const World& world = context.read();
  const int last = std::min(1000, world.TextLines.HighestSlot());
  for (int i = 1; i <= last; ++i) {
    const RTextline& t = world.TextLines[i];
    if (t.layer == 0 && Shown(t)) DrawSlot(context, t, 0.0F, 0.0F, t.alpha);
  }
}

void DrawTextEntry(RenderContext& context) {
  const World& world = context.read();
  const Entertextstuff& prompt = world.EnterText;
  if (!prompt.active) return;
  const float x = static_cast<float>(prompt.x);
  const float y = static_cast<float>(prompt.y);
  if (!prompt.shown.empty()) {
    DrawFontText(context, prompt.shown, prompt.color & kRgb, prompt.font, x, y, 255, 0);
  }
  // Only the caret depends on the step counter; the prompt text is already drawn by now.
  if (!CaretShown(world.step.StepCounter)) return;
  // With bracketPos 2 and caret 3 the caret stands after the first 5 characters. The clamp keeps
  // the count within the text, since substr throws on a start past the end and the sum may be
  // negative or too large.
  const std::size_t before = static_cast<std::size_t>(std::clamp(
      prompt.bracketPos + prompt.caret, 0, static_cast<int>(prompt.shown.size())));
  // A font number outside 1..kFontSlots is measured as font 1, so the width lookup has a valid
  // slot.
  const int font = prompt.font >= 1 && prompt.font <= kFontSlots ? prompt.font : 1;
  const float caretX =
      x + static_cast<float>(FontTextWidth(world, std::string_view(prompt.shown).substr(0, before),
                                           font));
  DrawFontText(context, "_", prompt.color & kRgb, prompt.font, caretX, y, 255, 0);
}

void DrawBoundTexts(RenderContext& context, int layer, std::string_view room, float dx, float dy,
                    int alpha) {
  const World& world = context.read();
  const int last = std::min(1000, world.TextLines.HighestSlot());
  for (int i = 1; i <= last; ++i) {
    const RTextline& t = world.TextLines[i];
    // The room name is compared for layer 1 only; slots of other layers pass whatever room they
    // hold.
    if (t.layer != layer || !Shown(t) || (layer == 1 && t.room != room)) continue;
    DrawSlot(context, t, dx, dy, alpha);
  }
}

}  // namespace quenplay
