#pragma once
// The interface rooms over the room: the sub-room, the task bar, the room shown in every room
// and the coin interface, each with its background, objects, inventory field and the texts
// bound to it.
#include "engine/render/rendercontext.h"

namespace quenplay {

void DrawSubroom(RenderContext& context);
void DrawTaskbar(RenderContext& context);
void DrawAnywhereRoom(RenderContext& context);
void DrawCoinInterface(RenderContext& context);

}  // namespace quenplay
