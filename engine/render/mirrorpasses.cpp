/*
 * Draws the reflections of the current room's characters and limits them to the effect shapes. The
 * two reflection passes first mark the depth rows in use and then visit those rows in order, so
 * that overlapping figures stack by depth. The mask and clip passes choose their shapes by the
 * same test, which keeps the holes in the mask and the scaled areas identical. The clip pass reads
 * the texture of MaskTarget, so that target must hold the finished mask beforehand.
 */
#include "engine/render/mirrorpasses.h"

#include <algorithm>
#include <array>

#include "common/text/numbers.h"
#include "engine/render/characterdraw.h"
#include "engine/render/drawhelpers.h"
#include "platform/canvas/quad.h"

namespace quenplay {

namespace {

// Depth row of a reflected character: round((y - subY) / CellSize), at least 1.
int ReflectionRow(const World& world, const Rroomchar& c) {
  // The lower bound of 1 matches the loops, which start at row 1; entry 0 of the marks stays
  // unused.
  return std::max(1, static_cast<int>(common::Round(CharacterDepth(world, c))));
}

bool Mirrored(const World& world, const Rroomchar& c) {
  return c.direction == 4 && !world.Characters[c.charIndex].realLeft;
}

// The shapes that the mask and clip passes handle.
bool HandledShape(const ScreenEffects& fx, const Rfxshape& shape, int i) {
  // `mirrorShape` is a shape number, except that 4 accepts every shape: with 2 only shape 2 can
  // pass, with 4 each active shape of the right style does.
  return (i == fx.mirrorShape || fx.mirrorShape == 4) && shape.active &&
         shape.style == fx.mirrorKind;
}

platform::Quad ShapeQuad(const Rroom& room, const Rfxshape& shape) {
  platform::Quad quad;
  for (int k = 1; k <= 4; ++k) {
    // Corners count from 1 and quad points from 0; subtracting the scroll turns room coordinates
    // into screen coordinates.
    quad[static_cast<std::size_t>(k - 1)] = {static_cast<float>(shape.corners[k].x - room.scrollX),
                                             static_cast<float>(shape.corners[k].y - room.scrollY)};
  }
  return quad;
}

// Visits the characters of the marked rows, rows in the given order, each row's characters
// in slot order.
template <typename Draw>
void VisitRows(RenderContext& context, const std::array<bool, kDepthRows + 1>& marked,
               bool frontFirst, Draw draw) {
  const World& world = context.read();
  for (int n = 1; n <= kDepthRows; ++n) {
    // Turns the order round when the front comes first: n = 1 gives row 48 and n = 48 gives row 1.
    const int row = frontFirst ? kDepthRows + 1 - n : n;
    // Skipping unmarked rows saves the scan over the characters, and it is also what keeps rows
    // behind the mirror line out of the wall pass.
    if (!marked[static_cast<std::size_t>(row)]) continue;
    for (int v = 1; v <= world.RoomCharCount; ++v) {
      const Rroomchar& c = world.RoomChars[v];
      if (!InCurrentRoom(world, c) || ReflectionRow(world, c) != row) continue;
      // The character routines take their character from the context, so this comes before `draw`.
      // It is not cleared afterwards and keeps pointing at the last character visited.
      context.CurrentRoomChar = &context.world.RoomChars[v];
      draw(v, c);
    }
  }
}

}  // namespace

bool InCurrentRoom(const World& world, const Rroomchar& c) {
  // A character in no room is in no current room either, also while no room is loaded.
  return !c.name.empty() && !c.room.empty() && c.room == world.Rooms[world.view.CurrentRoom].name;
}

void floormirrorrender(RenderContext& context) {
  const World& world = context.read();
  std::array<bool, kDepthRows + 1> marked{};
  for (int v = 1; v <= world.RoomCharCount; ++v) {
    const Rroomchar& c = world.RoomChars[v];
    const int row = ReflectionRow(world, c);
    // The upper limit protects the array: a character whose row is above 48 gets no reflection.
    if (InCurrentRoom(world, c) && row <= kDepthRows) marked[static_cast<std::size_t>(row)] = true;
  }
  VisitRows(context, marked, false, [&](int v, const Rroomchar& c) {
    DrawCharacterFloorReflection(context, v, Mirrored(world, c));
  });
}

void wallmirrorrender(RenderContext& context) {
  const World& world = context.read();
  const Rroom& room = world.Rooms[world.view.CurrentRoom];
  const Rfxshape& shape = room.fxShapes[world.ScreenEffects.mirrorShape];
  std::array<bool, kDepthRows + 1> marked{};
  for (int v = 1; v <= world.RoomCharCount; ++v) {
    const Rroomchar& c = world.RoomChars[v];
    const int row = ReflectionRow(world, c);
    if (InCurrentRoom(world, c) && row >= shape.mirrorLine && row <= kDepthRows) {
      marked[static_cast<std::size_t>(row)] = true;
    }
  }
  // Later draws cover earlier ones, so going from front to back leaves the rearmost character's
  // reflection on top, the reverse of the floor pass.
  VisitRows(context, marked, true, [&](int v, const Rroomchar& c) {
    DrawCharacterWallReflection(context, v, Mirrored(world, c), shape.offsetX, shape.offsetY,
                                shape.mirrorLine, shape.roomRelative);
  });
}

void eraserrender(RenderContext& context) {
  const World& world = context.read();
  const Rroom& room = world.Rooms[world.view.CurrentRoom];
  for (int i = 1; i <= kFxShapes; ++i) {
    const Rfxshape& shape = room.fxShapes[i];
    if (!HandledShape(world.ScreenEffects, shape, i)) continue;
    // Opaque blending is essential: it overwrites the mask's alpha with 0, whereas alpha blending
    // a fully transparent colour would leave the mask unchanged.
    context.canvas().FillQuad(ShapeQuad(room, shape), platform::UniformColours(0x00FFFFFF),
                              platform::kBlendOpaque);
  }
}

void clippolyrender(RenderContext& context) {
  const World& world = context.read();
  const RenderTargets& t = world.targets;
  const Rroom& room = world.Rooms[world.view.CurrentRoom];
  // Subtracting the mask wipes the reflection where the mask is still opaque white and keeps it
  // where eraserrender made the mask transparent.
  context.canvas().DrawTextureRect(
      context.device.RenderTargetTexture(t.MaskTarget), 0, 0, static_cast<float>(t.SceneTexWidth),
      static_cast<float>(t.SceneTexHeight), 0xFFFFFFFF, platform::kBlendRevSubtract);
  for (int i = 1; i <= kFxShapes; ++i) {
    const Rfxshape& shape = room.fxShapes[i];
    if (!HandledShape(world.ScreenEffects, shape, i)) continue;
    // White keeps the colours and the top byte scales the alpha: a strength of 128 gives
    // 0x80FFFFFF, about half. Strength has to stay within 0 to 255, since the shift drops higher
    // bits. Where two handled shapes overlap, both factors apply.
    const std::uint32_t colour = (static_cast<std::uint32_t>(shape.strength) << 24) + 0xFFFFFF;
    context.canvas().FillQuad(ShapeQuad(room, shape), platform::UniformColours(colour),
                              platform::kBlendMultiply);
  }
}

}  // namespace quenplay
