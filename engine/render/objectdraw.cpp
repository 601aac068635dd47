/*
 * Draws one frame of an object definition, either for a room object or for a particle. Both paths
 * look up the definition, work out a colour, and draw the frame's two images in order, the second
 * over the first. Pool slots found by name are written back into the shared definition, so the
 * other objects that use the frame skip the search. DrawRoomObject expects the caller to have set
 * context.CurrentRoomObject.
 */
#include "engine/render/objectdraw.h"

#include <array>

#include "common/text/numbers.h"
#include "engine/render/drawhelpers.h"
#include "platform/canvas/quad.h"

namespace quenplay {

namespace {

// The frame of a definition that a caller may store a cached slot in; a scratch frame when
// the indexes are out of range (the write then changes nothing).
Rframe& WritableFrame(World& world, int objIndex, int state, int frame) {
  return world.Objects[objIndex].frames[state][frame];
}

// The two images of a frame with their offsets, each with the pool slot the definition caches
// for it.
struct FrameImage {
  // Both references point into the object definition, so a write to `cachedSlot` updates the
  // world, and the struct must not outlive the frame.
  const std::string& name;
  int& cachedSlot;
  int x, y;
};
// `frame` and `cache` must be the same frame, once read-only and once writable; otherwise a slot
// would be stored against the wrong picture.
std::array<FrameImage, 2> FrameImages(const Rframe& frame, Rframe& cache) {
  return {{{frame.image1, cache.imageSlot1, frame.x1, frame.y1},
           {frame.image2, cache.imageSlot2, frame.x2, frame.y2}}};
}

}  // namespace

int CachedImageSlot(const World& world, const std::string& name, int& cachedSlot, bool quoted) {
  if (name.empty()) return -1;
  // Only a negative slot starts a search, so a failed one is repeated on the next draw. A slot
  // once found is used without comparing the name again, and is right only while the pool keeps
  // that picture there.
  if (cachedSlot < 0) cachedSlot = FindImageSlot(world, quoted ? "\"" + name : name);
  return cachedSlot;
}

void DrawRoomObject(RenderContext& context, int slot, int room) {
  (void)slot;
  const World& world = context.read();
  const Rroomobj* o = context.CurrentRoomObject;
  // Covers a call made without CurrentRoomObject set as well as an object whose definition does
  // not exist.
  if (o == nullptr || !world.Objects.Created(o->objIndex)) return;
  const Robj& def = world.Objects[o->objIndex];
  if (!def.frames.Allocated()) return;
  const int state = o->state;
  const int frameNo = o->frame[state];
  const Rframe& frame = def.frames[state][frameNo];
  const Rroom& r = world.Rooms[room];
  const ViewState& view = world.view;
  const GameSettings& game = world.game;

  // Colour, opacity and shifts by the kind of room; a later match overrides an earlier one.
  std::uint32_t colour = 0;
  int opacity = 255;
  bool matched = false;
  bool quoted = false;
  int shiftX = 0;
  int shiftY = 0;
  bool jiggle = true;
  // These tests are not exclusive. A later match replaces colour and opacity, but `quoted` stays
  // set: a room that is both sub-room and coin room keeps quoted names.
  if (room == view.SubRoom) {
    // The fade goes into the top byte above the tint: an alpha of 128 adds 0x80000000.
    colour = Rgb(o->tint) + (static_cast<std::uint32_t>(view.SubroomFade.alpha) << 24);
    opacity = view.SubroomFade.alpha;
    matched = quoted = true;
  }
  if (room == view.CoinSubRoom) {
    colour = Rgb(o->tint) + (static_cast<std::uint32_t>(view.CoinFade.alpha) << 24);
    opacity = view.CoinFade.alpha;
    shiftX = view.CoinOffsetX;
    shiftY = view.CoinOffsetY;
    matched = true;
  }
  if (room == view.TaskbarRoom) {
    colour = Rgb(o->tint) + game.AnywhereAlphaMask;
    opacity = game.AnywhereAlpha;
    shiftX = 0;
    // Equals the shift DrawTaskbar gives the background, so the objects stay in place on the bar
    // while it slides.
    shiftY = game.GameHeight + view.TaskbarSlide - view.TaskbarPos;
    jiggle = false;
    matched = quoted = true;
  }
  if (room == view.AnywhereRoom) {
    colour = Rgb(o->tint) + game.AnywhereAlphaMask;
    opacity = game.AnywhereAlpha;
    // Clears shifts that an earlier match may have left.
    shiftX = shiftY = 0;
    jiggle = false;
    matched = quoted = true;
  }
  // The dark mode applies only to objects of the room itself, never to those of the four interface
  // rooms.
  const bool classicDark = !matched && world.ScreenEffects.classicDark;
  if (!matched) {
    const RgbInt& light = world.Rooms[view.CurrentRoom].light;
    if (classicDark) {
      colour = kOpaque;
    } else if (def.lighten) {
      // Lightening objects keep their own tint; the room's light is mixed in only for the others.
      colour = kOpaque + Rgb(o->tint);
    } else {
      colour = kOpaque + LitRgb(o->tint.r, o->tint.g, o->tint.b, light);
    }
  }

  Rframe& cache = WritableFrame(context.world, o->objIndex, state, frameNo);
  for (const FrameImage& image : FrameImages(frame, cache)) {
    const Rimages* pooled =
        PooledImage(world, CachedImageSlot(world, image.name, image.cachedSlot, quoted));
    // An image that is not pooled is skipped without being asked for; the frame's other image is
    // still drawn.
    if (pooled == nullptr) continue;
    // A picture without alpha must be blended too once the opacity is below 255, or the fade would
    // not show.
    platform::BlendCode code =
        pooled->hasAlpha || opacity != 255 ? platform::kBlendAlpha : platform::kBlendOpaque;
    if (def.lighten) code = platform::kBlendAdd;
    // The order of these tests sets the priority: dark mode beats lightening, and lightening beats
    // the choice by alpha.
    if (classicDark) code = platform::kBlendRevSubtract;
    const int jx = jiggle ? view.JiggleX : 0;
    const int jy = jiggle ? view.JiggleY : 0;
    // The screen shake moves objects in each kind of room, while the jiggle is left out for the
    // task bar and the anywhere room.
    const float x = o->x - static_cast<float>(r.scrollX) +
                    static_cast<float>(image.x + jx + view.ShakeX + shiftX);
    const float y = o->y - static_cast<float>(r.scrollY) +
                    static_cast<float>(image.y + jy + view.ShakeY + shiftY);
    DrawImageTiles(context.canvas(), *pooled, x, y, colour, code);
  }
}

void DrawParticle(RenderContext& context, int particle) {
  const World& world = context.read();
  const Particle& p = world.Particles[particle];
  if (!world.Objects.Created(p.object)) return;
  const Robj& def = world.Objects[p.object];
  if (!def.frames.Allocated()) return;
  const int frameNo = p.frame[p.state];
  const Rframe& frame = def.frames[p.state][frameNo];
  // Lightening particles are drawn in plain white; the others take the room's light as their
  // colour.
  const std::uint32_t colour =
      def.lighten ? 0xFFFFFFFF : kOpaque + Rgb(world.Rooms[world.view.CurrentRoom].light);
  Rframe& cache = WritableFrame(context.world, p.object, p.state, frameNo);
  for (const FrameImage& image : FrameImages(frame, cache)) {
    const Rimages* pooled =
        PooledImage(world, CachedImageSlot(world, image.name, image.cachedSlot, true));
    if (pooled == nullptr) continue;
    // Only the first tile is drawn, so a particle picture has to fit into one tile to appear
    // whole.
    const TextureHandle tile = TileTexture(*pooled, 0, 0);
    if (tile == 0) continue;
    const platform::BlendCode code = def.lighten        ? platform::kBlendAdd
                                     : pooled->hasAlpha ? platform::kBlendAlpha
                                                        : platform::kBlendOpaque;
    // The position is rounded before the image offset is added: p.x 10.6 with an offset of 4 gives
    // 15. This is the centre about which the quad turns.
    const float cx = static_cast<float>(common::Round(p.x) + image.x);
    const float cy = static_cast<float>(common::Round(p.y) + image.y);
    context.canvas().DrawTexture(
        tile,
        platform::RotatedQuad(cx, cy, static_cast<float>(TileWidth(*pooled, 0)),
                              static_cast<float>(TileHeight(*pooled, 0)),
                              static_cast<float>(p.angle), 1.0F),
        platform::UniformColours(colour), code, TileCoords(*pooled, 0, 0));
  }
}

}  // namespace quenplay
