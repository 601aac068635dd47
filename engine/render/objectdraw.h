#pragma once
// Room objects and particles: one frame of an object definition each.
#include "engine/render/rendercontext.h"

namespace quenplay {

// Draws context.CurrentRoomObject as an object of room `room` (the current room, the sub-room,
// the coin interface, the task bar or the anywhere room: colour, opacity and shift follow the
// kind of room). `slot` is the object's slot in that room (not otherwise used).
void DrawRoomObject(RenderContext& context, int slot, int room);

// Draws particle 1..500 turned by its angle about its centre (screen pixels: no scroll, no
// shake).
void DrawParticle(RenderContext& context, int particle);

// The pool slot of a frame's picture: the frame's cached slot, or, when that is negative, the
// slot found by name (stored back in the frame). -1 when the frame has no such picture.
int CachedImageSlot(const World& world, const std::string& name, int& cachedSlot, bool quoted);

}  // namespace quenplay
