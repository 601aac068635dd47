/*
 * Draws the pointer picture, the item it carries and the hover label, and saves and restores the
 * system pointer's position. ShownCursor picks the slot and CursorCorner turns it into a screen
 * position that both draw functions use, so picture and label move together. ParkPointer draws
 * nothing: it compares the wanted state with PointerParked and acts when the two differ.
 */
#include "engine/render/cursordraw.h"

#include <string>

#include "engine/render/fonttext.h"
#include "engine/render/interfacedraw.h"

namespace quenplay {

namespace {

constexpr int kCursorSide = 32;

float F(int v) { return static_cast<float>(v); }

bool Shaking(const World& world) { return world.view.ShakeX != 0 || world.view.ShakeY != 0; }

}  // namespace

// The fade test comes first, so the loading cursor wins over a text scene. A current slot outside
// 1..kCursors, such as 0, becomes 1.
int ShownCursor(const World& world) {
  if (world.view.FadeState != "voll") return kLoadingCursor;
  if (world.TextMode.active) return 1;
  const int current = world.MouseCursors.current;
  return current >= 1 && current <= kCursors ? current : 1;
}

// With the pointer at (100, 80) and a click point of (5, 3) the corner is (95, 77).
IntPoint CursorCorner(const World& world) {
  const IntPoint click = world.MouseCursors.clickPoint[ShownCursor(world)];
  return {world.pointer.MouseX - click.x, world.pointer.MouseY - click.y};
}

void DrawCursor(RenderContext& context) {
  const World& world = context.read();
  const MenuState& menu = world.menu;
  if (world.CutMode.running || world.EnterText.active || Shaking(world)) return;
  if (!world.pointer.PointerShown && !menu.BuiltInMenuOpen && !menu.ConfirmShown) return;
  const Rmouse& m = world.MouseCursors;
  const int k = ShownCursor(world);
  // A frame number outside 1..kCursorFrames shows frame 1.
  const int frame = m.frame[k] >= 1 && m.frame[k] <= kCursorFrames ? m.frame[k] : 1;
  const IntPoint corner = CursorCorner(world);
  if (const Rimages* picture = FindPicture(context, "\"" + m.frames[k][frame], false)) {
    DrawImageStretched(context, *picture, F(corner.x), F(corner.y), kCursorSide, kCursorSide,
                       0xFFFFFFFF, PictureCode(*picture));
  }
  const int item = world.pointer.LinkCursorItem;
  if (item >= 1 && world.game.ItemIconDrag && !menu.BuiltInMenuOpen) {
    if (const Rimages* picture = ItemPicture(context, item)) {
      // The item's top-left corner lies at the middle of the 32-pixel cursor picture.
      const int z = world.game.GameWidth == 320 ? 25 : 50;
      DrawImageStretched(context, *picture, F(corner.x + 16), F(corner.y + 16), F(z), F(z),
                         0xFFFFFFFF, platform::kBlendAlpha);
    }
  }
}

void ParkPointer(World& world, SystemPointer* pointer) {
  const World& read = world;
  const PointerState& p = read.pointer;
  const bool hidden = !p.PointerShown && p.MouseDisabled && !read.menu.BuiltInMenuOpen;
  const bool park = read.CutMode.running || read.EnterText.active || hidden || Shaking(read);
  // The position is saved on the first parked call; later calls must not overwrite it with
  // wherever the pointer has moved since.
  if (park && !p.PointerParked) {
    const IntPoint at = pointer != nullptr ? pointer->Position() : IntPoint{};
    world.pointer.ParkedPointerX = at.x;
    world.pointer.ParkedPointerY = at.y;
    world.pointer.PointerParked = true;
  } else if (!park && p.PointerParked) {
    if (pointer != nullptr) pointer->MoveTo({p.ParkedPointerX, p.ParkedPointerY});
    world.pointer.PointerParked = false;
  }
}

void DrawHoverLabel(RenderContext& context) {
  const World& world = context.read();
  const std::string& label = world.pointer.HoverLabel;
  if (world.CutMode.running || world.view.FadeState != "voll" || label.empty() ||
      label[0] != '1' || world.menu.BuiltInMenuOpen) {
    return;
  }
  const IntPoint corner = CursorCorner(world);
  const int width = FontTextWidth(world, label, 1);
  int x = corner.x - width / 2;
  // The right edge is checked last: in a 320-pixel game a 100-pixel label centred at 300 moves
  // from 250 to 220.
  if (x < 0) x = 0;
  if (x + width > world.game.GameWidth) x = world.game.GameWidth - width;
  const int y = corner.y - world.Fonts[1].cellHeight;
  DrawFontText(context, std::string_view(label).substr(1), world.game.InfotextColor, 1, F(x), F(y),
               255, 0);
}

}  // namespace quenplay
