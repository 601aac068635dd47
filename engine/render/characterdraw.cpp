/*
 * Draws the placed character that the context currently points to, in one of three ways: directly,
 * upside down on the floor or in a wall mirror. Each public drawing routine fills in a pose with
 * animation, frame, scale, colour and offsets, and one shared routine turns it into textured
 * tiles. Scales come from the character's depth row and the two depth lines of the current room.
 * Direct drawing stores its scale in the character, while the reflections work out their own and
 * leave the stored one alone.
 */
#include "engine/render/characterdraw.h"

#include <algorithm>
#include <cmath>

#include "common/text/numbers.h"
#include "engine/render/drawhelpers.h"
#include "engine/walk/mirroranim.h"
#include "platform/canvas/quad.h"

namespace quenplay {

namespace {

using common::Round;
using common::Trunc;

// How one drawing of a character differs from the plain one.
struct Pose {
  int animation = 0;
  int frame = 0;
  bool mirrored = false;
  bool floor = false;  // upside down below the feet
  double scale = 1.0;
  int extraX = 0;  // wall mirror offsets
  int extraY = 0;
  std::uint32_t colour = kOpaque;
};

// The pool slot of a character frame's picture: the cached slot, looked up again when it is
// empty or the pool entry there no longer has that name.
int CharacterImageSlot(const World& world, const std::string& name, int& cachedSlot) {
  if (name.empty()) return -1;
  const std::string quoted = "\"" + name;
  if (cachedSlot >= 0) {
    const std::string& pooled = world.ImagePool[cachedSlot].name;
    if (pooled == quoted || pooled == name) return cachedSlot;
  }
  cachedSlot = FindImageSlot(world, quoted);
  return cachedSlot;
}

void DrawPose(RenderContext& context, const Rroomchar& c, const Pose& pose) {
  const World& world = context.read();
  const int a = pose.animation;
  // Animations count from 1. These checks must come before the frame tables are indexed, as an
  // uncreated character or one without frames has nothing to read.
  if (!world.Characters.Created(c.charIndex) || a < 1 || a > kAnimations) return;
  const Rcharacter& def = world.Characters[c.charIndex];
  if (!def.frames.Allocated()) return;
  const Rframe& frame = def.frames[a][pose.frame];
  // The same frame as above, taken through the writable world because the image slots found are
  // stored in it.
  Rframe& cache = context.world.Characters[c.charIndex].frames[a][pose.frame];
  const Rroom& room = world.Rooms[world.view.CurrentRoom];
  const ViewState& view = world.view;
  const double s = pose.scale;

  int fx = def.footpoint[a].x;
  const int fy = def.footpoint[a].y;
  const Rimages* pooled[2] = {
      PooledImage(world, CharacterImageSlot(world, frame.image1, cache.imageSlot1)),
      PooledImage(world, CharacterImageSlot(world, frame.image2, cache.imageSlot2))};
  int ox[2] = {frame.x1, frame.x2};
  int oy[2] = {frame.y1, frame.y2};
  for (int k = 0; k < 2; ++k) {
    const int w = pooled[k] ? pooled[k]->width : 0;
    const int h = pooled[k] ? pooled[k]->height : 0;
    // Reflects a part within the animation's box: in a box 100 wide, a part at 10 that is 30 wide
    // moves to 100 - 10 - 30 = 60. A missing picture counts as size 0 and is skipped later.
    if (pose.mirrored) ox[k] = def.width[a] - ox[k] - w;
    if (pose.floor) oy[k] = def.height[a] - oy[k] - h;
  }
  // The foot point is reflected too, otherwise the character would jump sideways when it turns
  // round.
  if (pose.mirrored) fx = def.width[a] - fx;
  for (int k = 0; k < 2; ++k) {
    // Scales around the foot point, so the feet stay in place. With fy 100, s 0.5 and a part at
    // 20, the result is 50 + 10 = 60: the distance of 80 to the feet becomes 40.
    oy[k] = static_cast<int>(Trunc((1 - s) * fy + s * oy[k]));
    ox[k] = static_cast<int>(Trunc((1 - s) * fx + s * ox[k]));
  }

  const int gap = world.game.GameWidth == 320 ? 3 : 5;
  for (int k = 0; k < 2; ++k) {
    const Rimages* image = pooled[k];
    if (image == nullptr) continue;
    platform::BlendCode code = image->hasAlpha ? platform::kBlendAlpha : platform::kBlendOpaque;
    if (world.ScreenEffects.classicDark) code = platform::kBlendAdd;
    for (int i = 0; i < image->rows; ++i) {
      for (int j = 1; j <= image->cols; ++j) {
        const TextureHandle tile = TileTexture(*image, i, j - 1);
        if (tile == 0) continue;
        // Mirroring also reverses the order of the tiles. For a picture 300 wide with 256-pixel
        // tiles, the first goes to 44 and the second, at -212, is held at 1. Rows do the same for
        // the floor pose.
        const int tx =
            pose.mirrored ? std::max(image->width - kTileSize * j, 1) : kTileSize * (j - 1);
        const int ty =
            pose.floor ? std::max(image->height - kTileSize * (i + 1), 1) : kTileSize * i;
        // Parts, tile offsets and the foot point are in character pixels, position and scroll in
        // room pixels. subX is taken off just as CharacterDepth takes off subY.
        const int x = static_cast<int>(Round(c.x) + ox[k] + Trunc(tx * s) + view.JiggleX +
                                       view.ShakeX - room.scrollX - fx - Round(c.subX)) +
                      pose.extraX;
        int y = static_cast<int>(Round(c.y) + oy[k] + Trunc(ty * s) + view.JiggleY + view.ShakeY -
                                 room.scrollY - fy - Round(c.subY)) +
                pose.extraY;
        // Cancels the foot offset, so the upside-down picture begins at the feet instead of ending
        // there. The gap pulls it up 3 or 5 pixels to overlap them.
        if (pose.floor) y += static_cast<int>(Trunc(fy * s)) - gap;
        const auto w = static_cast<float>(Trunc(TileWidth(*image, j - 1) * s));
        const auto h = static_cast<float>(Trunc(TileHeight(*image, i) * s));
        context.canvas().DrawTexture(
            tile, platform::RectQuad(static_cast<float>(x), static_cast<float>(y), w, h),
            platform::UniformColours(pose.colour), code,
            TileCoords(*image, i, j - 1, pose.mirrored, pose.floor));
      }
    }
  }
}

}  // namespace

double RoomDepthStep(const World& world) {
  // A zoomFactor of 3 has no case of its own, since the default already gives 0.03.
  switch (world.Rooms[world.view.CurrentRoom].zoomFactor) {
    case 1:
      return 0.01;
    case 2:
      return 0.02;
    case 4:
      return 0.04;
    case 5:
      return 0.05;
    case 6:
      return 0.06;
    case 7:
      return 0.07;
    case 8:
      return 0.08;
    case 9:
      return 0.09;
    default:
      return 0.03;
  }
}

double DepthScaleAt(const World& world, double d, int zoom, bool noZoom) {
  const Rroom& room = world.Rooms[world.view.CurrentRoom];
  const double l1 = room.depthLine1;
  const double l2 = room.depthLine2;
  double s = 1.0;
  // With lines at 10 and 20 and a step of 0.03, row 5 gives 1 - 0.03 * 10 = 0.7, row 15 gives 0.85
  // and row 20 or more gives 1. Above the first line the scale therefore stops shrinking.
  if (l1 >= d) s = l2 - l1;
  if (l1 < d && d < l2) s = l2 - d;
  if (d < l2) s = 1 - RoomDepthStep(world) * s;
  s = s * zoom / 100;
  // Comes after the zoom percent, so a character without zoom ignores that as well.
  if (noZoom) s = 1.0;
  if (s < 0.05) s = 0.05;
  return s;
}

double CharacterDepth(const World& world, const Rroomchar& c) {
  const int cell = world.game.CellSize;
  return cell > 0 ? (static_cast<double>(c.y) - c.subY) / cell : 0.0;
}

// The wall reflection uses the result directly as its mirrored flag.
bool UsesOwnLeftFrames(const World& world, int charIndex, int facing) {
  if (world.Characters[charIndex].realLeft) return true;
  return facing != 3;
}

void DrawCharacter(RenderContext& context, int v, bool mirrored) {
  (void)v;
  Rroomchar* c = context.CurrentRoomChar;
  if (c == nullptr) return;
  const World& world = context.read();
  const Rcharacter& def = world.Characters[c->charIndex];
  // Drawings between two logic steps reuse the stored scale, and a fixed scale is kept as it is.
  if (world.step.StepRan && !c->scaleFixed) {
    c->depthScale = DepthScaleAt(world, CharacterDepth(world, *c), c->zoom, def.noZoom);
  }
  Pose pose;
  pose.animation = c->animation;
  pose.frame = c->frame[c->animation];
  pose.mirrored = mirrored;
  pose.scale = c->depthScale;
  const RgbInt& light = world.Rooms[world.view.CurrentRoom].light;
  // In classicDark neither tint nor room light is used; DrawPose then adds the picture instead of
  // blending it.
  pose.colour = world.ScreenEffects.classicDark
                    ? kOpaque
                    : kOpaque + LitRgb(c->tint.r, c->tint.g, c->tint.b, light);
  DrawPose(context, *c, pose);
}

void DrawCharacterFloorReflection(RenderContext& context, int v, bool mirrored) {
  (void)v;
  const Rroomchar* c = context.CurrentRoomChar;
  if (c == nullptr) return;
  const World& world = context.read();
  Pose pose;
  pose.animation = c->animation;
  pose.frame = c->frame[c->animation];
  pose.mirrored = mirrored;
  pose.floor = true;
  // Computed for this drawing alone; depthScale is neither read nor changed.
  pose.scale = DepthScaleAt(world, CharacterDepth(world, *c), c->zoom,
                            world.Characters[c->charIndex].noZoom);
  pose.colour = kOpaque + Rgb(c->tint);
  DrawPose(context, *c, pose);
}

void DrawCharacterWallReflection(RenderContext& context, int v, bool mirrored, int offsetX,
                                 int offsetY, int mirrorLine, bool roomRelative) {
  (void)v;
  (void)mirrored;
  const Rroomchar* c = context.CurrentRoomChar;
  if (c == nullptr) return;
  const World& world = context.read();
  const bool noZoom = world.Characters[c->charIndex].noZoom;
  const int cell = world.game.CellSize;
  const double d = CharacterDepth(world, *c);
  // Pixels between the feet and the mirror's row.
  const double dist = (d - mirrorLine) * cell;
  const double t = DepthScaleAt(world, mirrorLine, c->zoom, noZoom);
  // The image stands as far behind the mirror as the character is in front: for row 30 and a
  // mirror at 20, it is scaled as at row 10.
  const double s = DepthScaleAt(world, 2.0 * mirrorLine - d, c->zoom, noZoom);
  // Moves the feet up to the mirror and then on by the same distance, shrunk by s / t. For dist
  // 40, s 0.6 and t 0.8 that is offsetY - 30 - 40. The minimum of 0.05 in DepthScaleAt keeps t
  // from being zero.
  const int h = static_cast<int>(Trunc(offsetY - s / t * dist - dist));
  if (roomRelative) {
    const auto k =
        static_cast<int>(world.Rooms[world.view.CurrentRoom].width / 2 - Round(c->x - c->subX));
    // Replaces the given offset and draws the image towards the room's middle: 100 pixels left of
    // it with s / t 0.75, the shift is 100 - 75 = 25 to the right.
    offsetX = static_cast<int>(k - Round(s / t * k));
  }
  Pose pose;
  pose.animation = MirrorAnimIndex(c->animation, world.Characters[c->charIndex], c->talkTime);
  // Read with the mirror's animation, so this has to follow the line above.
  pose.frame = c->frame[pose.animation];
  pose.mirrored = UsesOwnLeftFrames(world, c->charIndex, c->direction);
  pose.scale = s;
  pose.extraX = offsetX;
  pose.extraY = h;
  pose.colour = kOpaque + Rgb(c->tint);
  DrawPose(context, *c, pose);
}

}  // namespace quenplay
