#pragma once
// The render callbacks of the floor and wall mirrors: the reflections of the current room's
// characters, and the mask and clip passes that keep them inside the effect shapes.
#include "engine/render/rendercontext.h"

namespace quenplay {

inline constexpr int kDepthRows = 48;

// True when a placed character is in the current room (it has a name and that room's name).
bool InCurrentRoom(const World& world, const Rroomchar& c);

// Floor reflections of the current room's characters, rows 1..48 from the back.
void floormirrorrender(RenderContext& context);
// Wall reflections for shape mirrorShape of the characters at or in front of its mirror line,
// rows 48..1 from the front.
void wallmirrorrender(RenderContext& context);
// Punches the polygons of the shapes the mask pass handles (mirrorShape, or all for 4, of
// style mirrorKind) out of an opaque white mask, as transparent white.
void eraserrender(RenderContext& context);
// Clears a reflection outside those polygons and scales its alpha inside by the shape's
// strength.
void clippolyrender(RenderContext& context);

}  // namespace quenplay
