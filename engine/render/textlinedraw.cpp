#include "engine/render/textlinedraw.h"

#include <algorithm>

#include "engine/render/fonttext.h"

namespace quenplay {

namespace {

constexpr std::uint32_t kRgbMask = 0x00FFFFFF;
constexpr int kTextSlots = 1000;

bool Visible(const RTextline& t) { return t.active && !t.shown.empty(); }

void DrawSlot(RenderContext& context, const RTextline& t, float dx, float dy, int alpha) {
  DrawFontText(context, t.shown, t.color & kRgbMask, t.font, t.x + dx, t.y + dy, alpha, t.align);
}

}  // namespace

void DrawScreenTexts(RenderContext& context) {
  const World& world = context.read();
  const int last = std::min(kTextSlots, world.TextLines.HighestSlot());
  for (int i = 1; i <= last; ++i) {
    const RTextline& t = world.TextLines[i];
    if (t.layer == 0 && Visible(t)) DrawSlot(context, t, 0, 0, t.alpha);
  }
}

void DrawTextEntry(RenderContext& context) {
  const World& world = context.read();
  const Entertextstuff& entry = world.EnterText;
  if (!entry.active) return;
  const auto x = static_cast<float>(entry.x);
  const auto y = static_cast<float>(entry.y);
  const std::uint32_t colour = entry.color & kRgbMask;
  if (!entry.shown.empty()) DrawFontText(context, entry.shown, colour, entry.font, x, y, 255, 0);
  // The caret blinks with the step counter (0..49).
  const int step = world.step.StepCounter;
  if (!(step < 14 || (step >= 26 && step <= 37))) return;
  const auto before = static_cast<std::size_t>(
      std::clamp(entry.bracketPos + entry.caret, 0, static_cast<int>(entry.shown.size())));
  const int font = entry.font >= 1 && entry.font <= kFontSlots ? entry.font : 1;
  const int offset = FontTextWidth(world, std::string_view(entry.shown).substr(0, before), font);
  DrawFontText(context, "_", colour, entry.font, x + static_cast<float>(offset), y, 255, 0);
}

void DrawBoundTexts(RenderContext& context, int layer, std::string_view room, float dx, float dy,
                    int alpha) {
  const World& world = context.read();
  const int last = std::min(kTextSlots, world.TextLines.HighestSlot());
  for (int i = 1; i <= last; ++i) {
    const RTextline& t = world.TextLines[i];
    if (t.layer != layer || !Visible(t) || (layer == 1 && t.room != room)) continue;
    DrawSlot(context, t, dx, dy, alpha);
  }
}

}  // namespace quenplay
