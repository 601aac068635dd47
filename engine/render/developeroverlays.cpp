/*
 * Draws three independent text layers over the finished game picture and builds their contents
 * from the world on each call. All of them write through Text, which fixes the font and strips the
 * alpha from the colour. The Gameinfo page comes last, so its darkening also covers the status
 * line and the console. It is also the one layer that writes to the world, telling through
 * GameinfoMore whether the page was filled.
 */
#include "engine/render/developeroverlays.h"

#include <algorithm>

#include "common/text/numbers.h"
#include "engine/input/hotspots.h"
#include "engine/render/fonttext.h"

namespace quenplay {

namespace {

using platform::kBlendAlpha;

// DrawFontText adds the alpha into the top byte, so that byte must be 0 beforehand: 0xFF plus an
// alpha of 255 would wrap to 0xFE.
constexpr std::uint32_t kRgbMask = 0x00FFFFFF;
constexpr int kConsoleRows = 15;

float F(int v) { return static_cast<float>(v); }

// An unknown room or a slot outside 1..kRoomObjects gives an empty name, so callers can pass the
// hotspot's number unchecked.
std::string ObjectName(const World& world, int room, int slot) {
  if (!world.Rooms.InRange(room) || slot < 1 || slot > kRoomObjects) return {};
  return world.Rooms[room].objects[slot].name;
}

void Text(RenderContext& context, std::string_view text, std::uint32_t argb, int x, int y,
          int alpha = 255) {
  DrawFontText(context, text, argb & kRgbMask, kBuiltInFont, F(x), F(y), alpha, 0);
}

void DrawConsole(RenderContext& context) {
  const World& world = context.read();
  const Rkonsole& console = world.Console;
  const int gw = world.game.GameWidth;
  const int h = world.game.GameHeight / 3;
  platform::Canvas& canvas = context.canvas();
  canvas.FillRect(0, 0, F(gw), F(h), 0xAA006478, kBlendAlpha);
  canvas.FrameRect(0, 0, F(gw), F(h), 0xFF004456, kBlendAlpha);
  canvas.FrameRect(1, 1, F(gw - 2), F(h - 2), 0xAA000817, kBlendAlpha);
  canvas.FillRect(2, F(h - 24), F(gw - 2), 2, 0xAA000817, kBlendAlpha);
  Text(context, "Quendrel Gameengine Version 2.9.6", 0xFF006478, gw - 345, h - 22, 90);
  const auto count = static_cast<int>(console.log.size());
  // r counts back from the newest line, which is 1. With 40 lines and scroll 0, r = 1 is log[39]
  // at y = h - 41 and r = 15 is log[25]; with scroll 2 the lowest line is log[37]. The limit by
  // count keeps the index from going below 0.
  for (int r = console.scroll + 1; r <= std::min(count, console.scroll + kConsoleRows); ++r) {
    const std::string& line = console.log[static_cast<std::size_t>(count - r)];
    const int y = h - (r - console.scroll) * 14 - 27;
    // The mark only selects the colour and is cut off before drawing.
    if (!line.empty() && line[0] == kConsoleStatusMark) {
      Text(context, std::string_view(line).substr(1), 0xFFBBCCDD, 4, y);
    } else {
      Text(context, line, 0xFFAAEEFF, 4, y);
    }
  }
  Text(context, console.input, 0xFFAAEEFF, 4, h - 21);
  if (world.step.StepCounter >= 26) {
    // The input starts at x = 4, so the caret stands 2 pixels behind its end.
    const int x = FontTextWidth(world, console.input, kBuiltInFont) + 6;
    canvas.FillRect(F(x), F(h - 9), 10, 4, 0xFFAAEEFF, kBlendAlpha);
    canvas.FrameRect(F(x), F(h - 9), 10, 4, 0xFF000000, kBlendAlpha);
  }
}

void DrawGameinfo(RenderContext& context) {
  World& world = context.world;
  const World& read = world;
  const MenuState& menu = read.menu;
  context.canvas().FillRect(0, 0, F(read.game.GameWidth), F(read.game.GameHeight), 0xFF888888,
                            platform::kBlendMultiply);
  const std::uint32_t white = 0xFFFFFF;
  const int alpha = 220;
  Text(context, "Gameinfo : 1=Nums, 2=Bools, 3=Strings, N=NextPage", white, 1, 25, alpha);
  static constexpr const char* kTitles[] = {"Showing Numbers Page ", "Showing Bools Page ",
                                            "Showing Strings Page "};
  // The clamp keeps kTitles[kind - 1] inside the table.
  const int kind = std::clamp(menu.GameinfoKind, 1, 3);
  Text(context, kTitles[kind - 1] + std::to_string(menu.GameinfoPage), white, 1, 40, alpha);
  // A height of 480 gives (480 - 65) / 15 = 27 rows, so page 2 skips 27 matches. A height too
  // small for a row gives 0 instead of a negative count.
  const int perPage = std::max(0, (read.game.GameHeight - 65) / 15);
  const int skip = perPage * (menu.GameinfoPage - 1);
  int matched = 0;
  int drawn = 0;
  // Called for each match in slot order. The skipped ones must be counted too, since matched is
  // what finds the start of the page.
  const auto entry = [&](const std::string& text) {
    if (matched++ < skip || drawn >= perPage) return;
    Text(context, text, white, 20, 60 + 15 * drawn, alpha);
    ++drawn;
  };
  if (kind == 2) {
    const int last = std::min(1000, read.GameBools.HighestSlot());
    for (int i = 1; i <= last; ++i) {
      const RGamebool& b = read.GameBools[i];
      if (!b.name.empty()) entry(b.name + " = " + (b.value ? "true" : "false"));
    }
  } else {
    const int last = std::min(3000, read.GameVars.HighestSlot());
    for (int i = 1; i <= last; ++i) {
      const Rgameint& v = read.GameVars[i];
      // Numbers and strings share one table: kind 3 keeps the string variables, kind 1 the others.
      if (v.name.empty() || v.isString != (kind == 3)) continue;
      entry(v.name + " = " + (v.isString ? v.text : std::to_string(v.value)));
    }
  }
  // A full page is taken as the sign that more may follow; a page without rows never sets it.
  world.menu.GameinfoMore = perPage > 0 && drawn == perPage;
}

}  // namespace

std::string StatusLineText(const World& world, int frameRate) {
  const std::string& hotspot = world.pointer.HotspotName;
  const std::string_view prefix = HotspotPrefix(hotspot);
  const int n = HotspotNumber(hotspot);
  const ViewState& v = world.view;
  std::string text;
  if (hotspot == "walk") {
    text = "walkmap";
  } else if (prefix == "obj") {
    // The prefix decides in which room the same slot number is looked up: the current room, the
    // sub room or the taskbar room.
    text = ObjectName(world, v.CurrentRoom, n);
  } else if (prefix == "sub") {
    text = ObjectName(world, v.SubRoom, n);
  } else if (prefix == "bed") {
    text = ObjectName(world, v.TaskbarRoom, n);
  } else if (prefix == "ite") {
    if (world.Items.InRange(n)) text = world.Items[n].name;
  } else if (prefix == "chr") {
    if (world.RoomChars.InRange(n)) text = world.RoomChars[n].name;
  }
  if (world.menu.SpeedFactor > 1.0) {
    // The number is cut to three characters, not rounded: a text of 1.25 shows as 1.2.
    text += " >> " + common::FloatToStr(world.menu.SpeedFactor).substr(0, 3) + "X";
  }
  if (world.menu.DevPause) text += " [PAUSE]";
  return text + " " + std::to_string(frameRate);
}

void DrawDeveloperOverlays(RenderContext& context) {
  const World& world = context.read();
  if (world.menu.DevMode) {
    Text(context, StatusLineText(world, context.frameRate), 0xFFFFFFFF, 1, 1);
  }
  if (world.Console.open) DrawConsole(context);
  if (world.menu.GameinfoShown) DrawGameinfo(context);
}

}  // namespace quenplay
