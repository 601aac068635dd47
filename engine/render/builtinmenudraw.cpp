/*
 * Darkens the game picture and paints either the confirmation box or the whole save/load panel
 * over it. Colours come from the game settings and are combined with the current menu fade, so
 * everything fades together. The panel is painted from back to front: frame, background, slot
 * list, then buttons and text. Positions are counted from the panel's corner and have to agree
 * with the areas used for the pointer.
 */
#include "engine/render/builtinmenudraw.h"

#include <string>

#include "engine/render/drawhelpers.h"
#include "engine/render/fonttext.h"

namespace quenplay {

namespace {

using platform::kBlendAlpha;

float F(int v) { return static_cast<float>(v); }

struct MenuColours {
  std::uint32_t f = 0;  // the menu fade's colour: black with the menu's alpha
  int alpha = 0;
  std::uint32_t border = 0, background = 0, text = 0, highlight = 0;
};

// The sum works like an OR: c.f brings the alpha over black, while fill and border bring the
// colour. The frame follows the fill so that the fill does not cover it.
void Box(RenderContext& context, const MenuColours& c, int x, int y, int w, int h,
         std::uint32_t fill) {
  context.canvas().FillRect(F(x), F(y), F(w), F(h), c.f + fill, kBlendAlpha);
  context.canvas().FrameRect(F(x), F(y), F(w), F(h), c.f + c.border, kBlendAlpha);
}

// Text fades through the separate alpha argument, so its colour is passed without c.f.
void Label(RenderContext& context, const MenuColours& c, const std::string& text, int x, int y,
           bool marked) {
  DrawFontText(context, text, marked ? c.border : c.text, kBuiltInFont, F(x), F(y), c.alpha, 0);
}

const char* SpeedName(int speed) {
  switch (speed) {
    case 2: return "Fast";
    case 3: return "Normal";
    case 4: return "Slow";
    default: return "";
  }
}

}  // namespace

void DrawBuiltInMenu(RenderContext& context) {
  const World& world = context.read();
  const MenuState& menu = world.menu;
  if (!menu.BuiltInMenuOpen && !menu.ConfirmShown) return;
  const GameSettings& g = world.game;
  const InterfaceFade& fade = world.view.MenuFade;
  MenuColours c;
  c.f = fade.colour;
  c.alpha = fade.alpha;
  c.border = g.MenuBorderColor;
  c.background = g.MenuBackgroundColor;
  c.text = g.MenuTextColor;
  c.highlight = g.MenuBackgroundColor + 0x101010;
  // At alpha 0 the grey is 255 and multiplying leaves the game unchanged; at 255 it is 255 - 127 =
  // 128, about half brightness.
  const int grey = 255 - fade.alpha / 2;
  context.canvas().FillRect(0, 0, F(g.GameWidth), F(g.GameHeight), kOpaque + Rgb(grey, grey, grey),
                            platform::kBlendMultiply);
  const int cx = g.GameWidth / 2;
  const int cy = g.GameHeight / 2;
  if (menu.ConfirmShown) {
    Box(context, c, cx - 51, cy - 16, 79, 42, c.background);
    Label(context, c, "Really?", cx - 40, cy - 15, false);
    // The answer starts at x -31, y 3 from the centre, just where the "yes" area begins; move both
    // together.
    Label(context, c, "(y/n)", cx - 31, cy + 3, false);
    return;
  }
  const int l = cx - 120;
  const int t = cy - 120;
  const int lh = world.BuiltInFontLineHeight;
  Box(context, c, l - 3, t, 246, 240, 0);
  Box(context, c, l, t + 3, 240, 234, c.background);
  Box(context, c, l, t + 3, 178, 170, c.highlight);
  for (int i = 1; i <= 10; ++i) {
    const bool selected = i == menu.MenuSlot;
    // With a line height of 17, row 3 has its text at t + 35 and its dividing line at t + 51.
    Label(context, c, world.SaveSlotNames[i] + (selected ? "<" : ""), l + 2, t + 1 + (i - 1) * lh,
          selected);
    context.canvas().Line(F(l), F(t + i * lh), F(l + 169), F(t + i * lh), c.f + c.border,
                          c.f + c.border, kBlendAlpha);
  }
  // entry is compared with MenuHover to mark the button, so it must be spelled like the entry of
  // the matching pointer area.
  struct Button {
    const char* entry;
    const char* label;
    int top, labelX;
  };
  static constexpr Button kButtons[] = {{"load", "LOAD", 20, 181},
                                        {"save", "SAVE", 50, 181},
                                        {"new", "NEW", 100, 185},
                                        {"quit", "QUIT", 130, 185}};
  for (const Button& b : kButtons) {
    Box(context, c, l + 180, t + b.top, 50, 20, c.highlight);
    Label(context, c, b.label, l + b.labelX, t + b.top + 1, menu.MenuHover == b.entry);
  }
  context.canvas().Line(F(l), F(t + 210), F(l + 239), F(t + 210), c.f + c.border, c.f + c.border,
                        kBlendAlpha);
  Label(context, c, std::string("Textspeed : ") + SpeedName(world.speech.TextSpeed), l + 43,
        t + 185, menu.MenuHover == "textspeed");
  // Shown under the same condition as its pointer area, below the line at 210 that separates the
  // two areas.
  if (g.TextOnOffAllowed) {
    Label(context, c, world.speech.TextOn ? "Text : ON" : "Text : OFF", l + 75, t + 213,
          menu.MenuHover == "textonoff");
  }
}

}  // namespace quenplay
