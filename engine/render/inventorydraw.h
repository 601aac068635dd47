#pragma once
// The inventory grid of an interface room.
#include <cstdint>
#include <string_view>

#include "engine/render/rendercontext.h"

namespace quenplay {

// Draws the inventory CurrentInventory of the placed character named `name` (the global one
// for "\"none\"") into the inventory field of room `room`: one icon per cell in `colour`,
// with the count of grouped items in the built-in font at `countAlpha`. Item pictures not yet
// pooled are asked for and appear later. Nothing is drawn when no placed character has the
// name.
void DrawInventory(RenderContext& context, std::string_view name, int room, int yShift, int extraY1,
                   std::uint32_t colour, int countAlpha, int extraX, int extraY2);

}  // namespace quenplay
