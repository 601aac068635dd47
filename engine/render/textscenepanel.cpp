/*
 * Draws the choices of a text scene, either as stacked text rows or as a strip of item icons.
 * DrawTextScenePanel checks that the panel is visible, resolves position, colours, blending and
 * background into a Panel, and hands it to TextRows or ItemRows according to MultipleChoiceMode.
 * Both read the rows from World::TextRows and skip empty ones, so the entries close up without
 * gaps. A background picture replaces the styled fills and borders of the panel itself.
 */
#include "engine/render/textscenepanel.h"

#include <string>

#include "engine/render/fonttext.h"
#include "engine/render/interfacedraw.h"

namespace quenplay {

namespace {

using platform::kBlendAlpha;

// Built anew for each draw. The two pointers are borrowed and must not outlive it; look has to be
// set before the row functions run, while a null background selects the styled look.
struct Panel {
  float x0 = 0;
  float w = 0;
  std::uint32_t fade = 0;    // the panel fade's colour (black with its alpha)
  std::uint32_t p = 0;       // colour the fills add their colour to
  std::uint32_t alpha = 0;   // the panel's alpha, 0..255
  platform::BlendCode code = 0;
  const TextsceneStyle* look = nullptr;
  const Rimages* background = nullptr;
};

// Two frames, one pixel inside the other, give a border two pixels thick.
void Outline(RenderContext& context, const Panel& panel, float top, float height) {
  const std::uint32_t c = panel.fade + panel.look->borderColor;
  context.canvas().FrameRect(panel.x0, top, panel.w, height, c, kBlendAlpha);
  context.canvas().FrameRect(panel.x0 + 1, top + 1, panel.w - 2, height - 2, c, kBlendAlpha);
}

void TextRows(RenderContext& context, const Panel& panel) {
  const World& world = context.read();
  const int font = world.speech.DefaultFont;
  const int lh = world.Fonts.InRange(font) ? world.Fonts[font].cellHeight : 0;
  const int rows = world.TextMode.shownCount;
  // A y below 1 puts the panel on the lower screen edge; otherwise y is its top. Four rows of
  // height 20 at y 30 give a bottom of 110, from which the rows are stacked upwards.
  const int bottom = world.TextMode.y < 1 ? world.game.GameHeight : rows * lh + world.TextMode.y;
  const TextsceneStyle& look = *panel.look;
  if (panel.background != nullptr) {
    DrawImageStretched(context, *panel.background, panel.x0, static_cast<float>(bottom - lh * rows),
                       panel.w, static_cast<float>(lh * rows), 0xFFFFFF + (panel.alpha << 24),
                       kBlendAlpha);
  }
  int k = 0;
  // Runs from the last row to the first because the stack grows upwards, which leaves the first
  // row on top. k counts only the rows drawn, so an empty row takes no space.
  for (int i = rows; i >= 1; --i) {
    // shownCount may be larger than the table, so rows beyond kSceneRows are passed over before
    // they are read.
    if (i > kSceneRows) continue;
    const std::string& text = world.TextRows[i];
    if (text.empty()) continue;
    ++k;
    const auto t = static_cast<float>(bottom - lh * k);
    const bool hovered = i == world.TextMode.hoverRow;
    if (panel.background == nullptr) {
      if (look.style < 4) {
        context.canvas().FillRect(panel.x0, t, panel.w, static_cast<float>(lh),
                                  panel.p + (hovered ? look.selectedColor : look.areaColor),
                                  panel.code);
      }
      const std::uint32_t border = panel.fade + look.borderColor;
      if (look.border == 1) {
        context.canvas().FrameRect(panel.x0, t, panel.w, static_cast<float>(lh), border,
                                   kBlendAlpha);
      }
      if (look.border == 2) {
        context.canvas().Line(panel.x0, t, panel.x0 + panel.w, t, border, border, kBlendAlpha);
      }
    }
    std::uint32_t colour = look.textColor;
    if (hovered && panel.background != nullptr) {
      // Over a picture there is no fill to mark the hovered row, so its text is brightened. A sum
      // that leaves 24 bits becomes white: 0xF0F0F0 + 0x202020 is 0x1111110, which would otherwise
      // spill into the alpha byte.
      colour += 0x202020;
      if (colour >= 0x1000000) colour = 0xFFFFFF;
    }
    DrawFontText(context, std::string_view(text).substr(1), colour, font, panel.x0 + 5, t,
                 static_cast<int>(panel.alpha), 0);
  }
  // This has to wait for the loop, since only then does k hold the number of rows that the outline
  // encloses.
  if (look.border == 3 && panel.background == nullptr) {
    Outline(context, panel, static_cast<float>(bottom - lh * k), static_cast<float>(lh * k));
  }
}

void ItemRows(RenderContext& context, const Panel& panel) {
  const World& world = context.read();
  const bool small = world.game.GameWidth == 320;
  const int z = small ? 25 : 50;
  const int g = small ? 5 : 10;
  // The strip is one icon plus a gap above and below: 35 pixels high for a 320-pixel-wide game and
  // 70 otherwise. As with the text rows, a y below 1 puts it on the lower edge.
  const int bottom = world.TextMode.y < 1 ? world.game.GameHeight : 2 * g + z + world.TextMode.y;
  const TextsceneStyle& look = *panel.look;
  const auto top = static_cast<float>(bottom - (2 * g + z));
  const auto height = static_cast<float>(2 * g + z);
  if (panel.background != nullptr) {
    DrawImageStretched(context, *panel.background, panel.x0, top, panel.w, height,
                       0xFFFFFF + (panel.alpha << 24), kBlendAlpha);
  } else {
    if (look.style < 4) {
      context.canvas().FillRect(panel.x0, top, panel.w, height, panel.p + look.areaColor,
                                panel.code);
    }
    if (look.border < 4) Outline(context, panel, top, height);
  }
  int k = 0;
  for (int i = 1; i <= world.TextMode.shownCount && i <= kSceneRows; ++i) {
    const std::string& text = world.TextRows[i];
    if (text.empty()) continue;
    ++k;
    // Icons are placed by k, not by row number. With z 50 and g 10 the third one starts 10 + 2 *
    // 60 = 130 pixels right of the panel's edge.
    const auto x = panel.x0 + static_cast<float>(g + (k - 1) * (z + g));
    const auto y = static_cast<float>(bottom - (z + g));
    const auto side = static_cast<float>(z);
    if (look.style < 4) {
      // Compared with k, the position among the drawn icons, whereas TextRows compares the row
      // number.
      const bool hovered = k == world.TextMode.hoverRow;
      context.canvas().FillRect(x, y, side, side,
                                panel.p + (hovered ? look.selectedColor : look.areaColor),
                                panel.code);
    }
    if (look.border < 3 && panel.background == nullptr) {
      context.canvas().FrameRect(x, y, side, side, panel.fade + look.borderColor, kBlendAlpha);
    }
    const std::string name = text.substr(1);
    // The row text after its first character is the item's name. The first item with that name
    // ends the search, even if it has no picture.
    for (int item = 1; item <= world.Items.HighestSlot() && item <= 1000; ++item) {
      if (world.Items[item].name != name) continue;
      if (const Rimages* picture = ItemPicture(context, item)) {
        DrawImageStretched(context, *picture, x, y, side, side, 0xFFFFFF + (panel.alpha << 24),
                           PictureCode(*picture));
      }
      break;
    }
  }
}

}  // namespace

void DrawTextScenePanel(RenderContext& context) {
  const World& world = context.read();
  const Rtextmode& t = world.TextMode;
  const InterfaceFade& fade = world.view.PanelFade;
  if (!t.active || world.view.MenuRoomShown) return;
  // In state 3 the panel is drawn only while some of its fade is left.
  if (!(t.state == 2 || (t.state == 3 && fade.level >= 1))) return;
  Panel panel;
  panel.look = &world.game.TextsceneStyle;
  const int style = panel.look->style;
  // Styles 1 and 2 blend, style 3 adds. Styles from 4 up draw no fills at all, so their code of 0
  // is not used.
  panel.code = style == 1 || style == 2 ? kBlendAlpha : style == 3 ? platform::kBlendAdd : 0;
  panel.fade = fade.colour;
  panel.alpha = fade.alpha;
  // Style 2 fills at half the panel's alpha: 200 becomes 100 in the top byte. The low three bytes
  // are zero, so adding a fill colour keeps that colour unchanged.
  panel.p = style == 2 ? (panel.alpha / 2) << 24 : fade.colour;
  panel.x0 = static_cast<float>(t.x);
  panel.w = static_cast<float>(t.width < 1 ? world.game.GameWidth : t.width);
  if (world.game.TextsceneBgOn) {
    // The name is looked up with a quotation mark in front. If no picture is found the pointer
    // stays null and the styled panel is drawn.
    panel.background = FindPicture(context, "\"" + world.game.TextsceneBgImage, false);
  }
  if (world.game.MultipleChoiceMode) {
    ItemRows(context, panel);
  } else {
    TextRows(context, panel);
  }
}

}  // namespace quenplay
