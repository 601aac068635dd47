/*
 * Builds the sentence for the pointer and its height on the screen from the pointer, command, view
 * and settings state, then draws it. Drawing composes the line first, stores its text in the
 * world's pointer state and then decides whether to show it. Composing itself changes nothing in
 * the world.
 */
#include "engine/render/actionline.h"

#include "engine/render/fonttext.h"

namespace quenplay {

namespace {

// Drops the label's first character, so "*door" gives "door". The empty check is needed because
// substr(1) throws on an empty string.
std::string AfterFlag(const std::string& label) {
  return label.empty() ? std::string() : label.substr(1);
}

}  // namespace

ActionLineText ComposeActionLine(const World& world) {
  ActionLineText line;
  const PointerState& p = world.pointer;
  const GameSettings& g = world.game;
  const ViewState& v = world.view;
  if (v.FadeState == "voll" && !world.CutMode.running && !world.TextMode.active) {
    std::string s = g.WalkText + " ";
    if (!p.CurrentCommand.empty()) {
      // A command missing from the table leaves just this blank before the label.
      s = " ";
      for (int i = 1; i <= 20; ++i) {
        if (world.Commands[i].name == p.CurrentCommand) {
          s = world.Commands[i].text + " ";
          break;
        }
      }
    }
    s += AfterFlag(p.HoverLabel);
    // A forced line replaces the whole sentence; link text replaces the verb and keeps the label.
    if (!p.ForcedActionLine.empty()) {
      s = p.ForcedActionLine;
    } else if (!p.LinkItemText.empty()) {
      s = p.LinkItemText + AfterFlag(p.HoverLabel);
    }
    line.text = std::move(s);
  }
  const bool bar = g.TaskbarOn && !g.TaskbarRoomName.empty();
  if (g.TaskbarTop) {
    line.y = (bar ? g.TaskbarHeight + v.TaskbarSlide : 0) + g.ActionTextHeight;
  } else {
    line.y = g.GameHeight - world.Fonts[1].cellHeight - (bar ? v.TaskbarPos - v.TaskbarSlide : 0) -
             g.ActionTextHeight;
  }
  return line;
}

void DrawActionLine(RenderContext& context) {
  World& world = context.world;
  ActionLineText line = ComposeActionLine(world);
  // Stored before the checks below, so the text is current even while the line is hidden.
  world.pointer.ActionLine = line.text;
  const World& read = world;
  const GameSettings& g = read.game;
  if (!g.ActionTextOn || !g.ActionTextShown || read.menu.BuiltInMenuOpen ||
      read.view.MenuRoomShown || line.text.empty()) {
    return;
  }
  const int width = FontTextWidth(read, line.text, 1);
  DrawFontText(context, line.text, g.InfotextColor, 1,
               static_cast<float>(g.GameWidth / 2 - width / 2), static_cast<float>(line.y), 255,
               0);
}

}  // namespace quenplay
