/*
 * Lays out one inventory as a grid of icons with optional counts. The names and counts are
 * parallel lists picked by the owner's name; each cell maps to a list position, the entry there to
 * an item, and the item's current frame to a pooled picture. A cell that fails at one of these
 * steps is left empty and the others keep their places. Nothing is cached between calls, so
 * changes to the inventory show on the next draw.
 */
#include "engine/render/inventorydraw.h"

#include <string>

#include "common/text/numbers.h"
#include "engine/render/drawhelpers.h"
#include "engine/render/fonttext.h"
#include "platform/canvas/quad.h"

namespace quenplay {

namespace {

using common::Round;

// Borrowed pointers into the world's lists, valid only while that inventory stays in place. Null
// `names` means that no owner was found.
struct InventoryView {
  const StringList* names = nullptr;
  const IntList* counts = nullptr;
  int first = 1;
};

InventoryView FindInventory(const World& world, std::string_view name) {
  const int which = world.view.CurrentInventory;
  if (name == kNoFocus) {
    const Inventory& inv = world.Inventories[which];
    return {&inv.names, &inv.counts, inv.first};
  }
  // The first placed character with the name wins if several share it.
  for (int v = 1; v <= world.RoomCharCount; ++v) {
    const Rroomchar& c = world.RoomChars[v];
    if (c.name == name) return {&c.inventories[which], &c.counts[which], c.invFirst[which]};
  }
  return {};
}

int FindItem(const World& world, const std::string& name) {
  // Items are compared by name in slot order, so the first of two equal names is used; -1 leaves
  // the cell empty.
  for (int i = 1; i <= world.ItemCount; ++i) {
    if (world.Items[i].name == name) return i;
  }
  return -1;
}

}  // namespace

void DrawInventory(RenderContext& context, std::string_view name, int room, int yShift, int extraY1,
                   std::uint32_t colour, int countAlpha, int extraX, int extraY2) {
  const World& world = context.read();
  const InventoryView inv = FindInventory(world, name);
  if (inv.names == nullptr) return;
  const Rroom& r = world.Rooms[room];
  const int gameHeight = world.game.GameHeight;
  // Icon edge before scaling; the 10 added in the steps below is the gap, scaled with it. With z
  // 50 and a spacing of 2 an icon is 100 wide and the next one starts 120 further on.
  const int z = world.game.GameWidth == 320 ? 25 : 50;
  // The task bar room hangs from the bottom of the screen: the game height is added here and
  // `yShift` then lifts the grid by the bar's position.
  const int below = room == world.view.TaskbarRoom ? gameHeight : 0;
  const int stepX = static_cast<int>(Round((z + 10) * r.invSpacingX));
  const int stepY = static_cast<int>(Round((z + 10) * r.invSpacingY));
  for (int col = 1; col <= r.invCols; ++col) {
    for (int row = 1; row <= r.invRows; ++row) {
      // Entry number, counted from 1, filling the grid row by row. With `first` 1 and 4 columns,
      // row 2 and column 3 show entry 1 + 4 + 3 - 1 = 7, stored at index 6.
      const int e = inv.first + r.invCols * (row - 1) + col - 1;
      if (e < 1 || e > static_cast<int>(inv.names->size())) continue;
      const std::string& entry = (*inv.names)[static_cast<std::size_t>(e - 1)];
      const int item = FindItem(world, entry);
      if (item < 0) continue;
      const RItem& it = world.Items[item];
      const std::string& image = it.frames[it.state][it.frame[it.state]].image;
      if (image.empty()) continue;
      const std::string quoted = "\"" + image;
      const int slot = FindImageSlot(world, quoted);
      if (slot < 0) {
        // The count is skipped together with the icon until the picture is pooled.
        if (context.images != nullptr) context.images->loadimage(quoted);
        continue;
      }
      const Rimages& pooled = world.ImagePool[slot];
      const int x = stepX * (col - 1) + r.invX + extraX + 30 - r.scrollX;
      const int y = stepY * (row - 1) + r.invY + extraY1 + extraY2 + 5 - yShift - r.scrollY + below;
      // Only the first tile is drawn, squeezed into the cell, so whatever a larger picture holds
      // in further tiles does not show.
      const TextureHandle tile = TileTexture(pooled, 0, 0);
      if (tile != 0) {
        context.canvas().DrawTexture(
            tile,
            platform::RectQuad(static_cast<float>(x), static_cast<float>(y),
                               static_cast<float>(Round(z * r.invSpacingX)),
                               static_cast<float>(Round(z * r.invSpacingY))),
            platform::UniformColours(colour), platform::kBlendAlpha, TileCoords(pooled, 0, 0));
      }
      // The counts list may be shorter than the names; a missing entry counts as 0 and gets no
      // number.
      const int count = e <= static_cast<int>(inv.counts->size())
                            ? (*inv.counts)[static_cast<std::size_t>(e - 1)]
                            : 0;
      if (world.game.GroupItems && count >= 2) {
        const std::string text = std::to_string(count);
        const int w = FontTextWidth(world, text, kBuiltInFont);
        // Right-aligns the number with the icon: the cell's left edge plus the icon width, less
        // the text width. With z 50, spacing 1 and a text 12 wide it starts 38 pixels into the
        // icon.
        const auto cx = static_cast<int>(
            Round((col - 1) * (z + 10) * r.invSpacingX + r.invSpacingX * z - r.scrollX - w) +
            extraX + r.invX + 30);
        // The same sum as the icon's y, less 2, so the number starts two pixels above the icon's
        // top edge.
        const int cy =
            extraY1 + extraY2 + r.invY + 5 - yShift - r.scrollY - 2 + (row - 1) * stepY + below;
        DrawFontText(context, text, world.game.InfotextColor, kBuiltInFont, static_cast<float>(cx),
                     static_cast<float>(cy), countAlpha, 0);
      }
    }
  }
}

}  // namespace quenplay
