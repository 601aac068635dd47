/*
 * Paints the current room from back to front, so what is drawn later covers what came before.
 * DrawWorldPass sets the clip rectangle and then goes through pictures, layer 0 objects, the
 * depth-sorted middle, front objects, texts, lightning and finally the overlays over the whole
 * picture. DrawDepthRows is the core: it mixes objects, characters and wall mirrors by their row
 * on the floor, using WorldDepthRow for the characters. World is mostly only read, but
 * DrawOverlays advances the monitor counter, so each extra pass moves that effect on.
 */
#include "engine/render/worldpass.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "common/text/numbers.h"
#include "engine/render/characterdraw.h"
#include "engine/render/drawhelpers.h"
#include "engine/render/effectpasses.h"
#include "engine/render/fonttext.h"
#include "engine/render/mirrorpasses.h"
#include "engine/render/objectdraw.h"
#include "platform/canvas/quad.h"

namespace quenplay {

namespace {

using platform::kBlendAlpha;

// Stored as the x of a chain's first point to mark that the chain holds no points to draw.
constexpr float kNoPoint = -199.0F;

float F(int value) { return static_cast<float>(value); }

// The room's parallax (at half the scroll) or background.
void DrawRoomPicture(RenderContext& context, const std::string& name, int divisor) {
  const World& world = context.read();
  const Rroom& room = world.Rooms[world.view.CurrentRoom];
  const Rimages* image = PooledImage(world, FindImageSlot(world, name));
  if (image == nullptr) return;
  const ViewState& view = world.view;
  // The divisor slows the scroll: at scrollX 101 the parallax moves 50 pixels and the background
  // 101. Jiggle and shake are added undivided, so both pictures jump together.
  const int x = -(room.scrollX / divisor) + view.JiggleX + view.ShakeX;
  const int y = -(room.scrollY / divisor) + view.JiggleY + view.ShakeY;
  DrawImageTiles(context.canvas(), *image, F(x), F(y), OpaqueLight(room.light),
                 image->hasAlpha ? kBlendAlpha : platform::kBlendOpaque);
}

// The particles have a single layer setting and the pass calls this once for each layer from 4
// down to 1, so at most one of those calls draws them.
void DrawParticles(RenderContext& context, int layer) {
  const World& world = context.read();
  if (world.ParticleSettings.layer != layer || world.ScreenEffects.classicDark) return;
  const int last = std::min(kParticles, world.Particles.HighestSlot());
  for (int p = 1; p <= last; ++p) {
    if (world.Particles[p].active) DrawParticle(context, p);
  }
}

// Objects of a layer, in slot order; `baseline` 0 draws every baseline.
void DrawObjects(RenderContext& context, int layer, int baseline) {
  const World& world = context.read();
  const int current = world.view.CurrentRoom;
  const Rroom& room = world.Rooms[current];
  for (int i = 1; i <= room.objectCount; ++i) {
    const Rroomobj& o = room.objects[i];
    if (o.name.empty() || o.layer != layer || o.state < 1) continue;
    if (baseline != 0 && o.baseline != baseline) continue;
    // Set before each draw so that the context names the object being drawn; it stays on the last
    // one afterwards.
    context.CurrentRoomObject = &o;
    DrawRoomObject(context, i, current);
  }
}

bool ShapeOfStyle(const Rroom& room, int style) {
  for (int i = 1; i <= kFxShapes; ++i) {
    if (room.fxShapes[i].active && room.fxShapes[i].style == style) return true;
  }
  return false;
}

// Covers the full texture size, so the mirror picture lines up pixel for pixel with the scene, and
// tints it with the room's light.
void DrawMirrorTarget(RenderContext& context, int target) {
  const World& world = context.read();
  const RenderTargets& t = world.targets;
  context.canvas().DrawTextureRect(
      context.device.RenderTargetTexture(target), 0, 0, F(t.SceneTexWidth), F(t.SceneTexHeight),
      OpaqueLight(world.Rooms[world.view.CurrentRoom].light), kBlendAlpha);
}

// Works in two steps. First every row that holds something is marked, then the rows are walked
// from 1 upwards, so a higher row is drawn later and stands in front. The marks spare the empty
// rows a search through all objects and characters.
void DrawDepthRows(RenderContext& context) {
  const World& world = context.read();
  const Rroom& room = world.Rooms[world.view.CurrentRoom];
  std::array<bool, kDepthRows + 1> flags{};
  auto mark = [&](int row) {
    // A row outside 1..kDepthRows is not marked, so what stands there is not drawn here. This also
    // keeps 0 from reaching DrawObjects, where it would mean every baseline.
    if (row >= 1 && row <= kDepthRows) flags[static_cast<std::size_t>(row)] = true;
  };
  for (int i = 1; i <= room.objectCount; ++i) {
    const Rroomobj& o = room.objects[i];
    if (!o.name.empty() && o.layer == 1) mark(o.baseline);
  }
  for (int v = 1; v <= world.RoomCharCount; ++v) {
    const Rroomchar& c = world.RoomChars[v];
    if (InCurrentRoom(world, c)) mark(WorldDepthRow(world, c));
  }
  for (int i = 1; i <= kFxShapes; ++i) {
    const Rfxshape& shape = room.fxShapes[i];
    if (shape.active && shape.style == 1) mark(shape.mirrorLine);
  }

  DrawParticles(context, 3);
  struct Entry {
    double d;
    int v;
  };
  std::vector<Entry> row;
  for (int line = 1; line <= kDepthRows; ++line) {
    if (!flags[static_cast<std::size_t>(line)]) continue;
    // Within a row the wall mirror comes first, then the objects, then the characters, so a
    // character stands in front of an object on the same baseline.
    if (world.view.EnableFxShape) {
      for (int i = 1; i <= kFxShapes; ++i) {
        const Rfxshape& shape = room.fxShapes[i];
        if (shape.active && shape.style == 1 && shape.mirrorLine == line) {
          DrawMirrorTarget(context, TargetMember(world.targets.WallMirrorTargets, i - 1));
        }
      }
    }
    DrawObjects(context, 1, line);
    row.clear();
    for (int v = 1; v <= world.RoomCharCount; ++v) {
      const Rroomchar& c = world.RoomChars[v];
      if (!InCurrentRoom(world, c) || WorldDepthRow(world, c) != line) continue;
      const Entry entry{CharacterDepth(world, c), v};
      // Inserts before the first entry with a greater depth, which keeps the row sorted.
      // Characters of equal depth keep their slot order, so they do not swap places between
      // frames.
      const auto at =
          std::find_if(row.begin(), row.end(), [&](const Entry& e) { return e.d > entry.d; });
      row.insert(at, entry);
    }
    for (const Entry& e : row) {
      // Taken through context.world because the context holds a pointer that may be written
      // through, while the rest of this function reads a const World.
      Rroomchar& c = context.world.RoomChars[e.v];
      context.CurrentRoomChar = &c;
      DrawCharacter(context, e.v, c.direction == 4 && !world.Characters[c.charIndex].realLeft);
    }
  }
}

void DrawRoomTexts(RenderContext& context) {
  const World& world = context.read();
  const Rroom& room = world.Rooms[world.view.CurrentRoom];
  const int last = std::min(1000, world.TextLines.HighestSlot());
  for (int i = 1; i <= last; ++i) {
    const RTextline& t = world.TextLines[i];
    if (t.layer != 1 || t.room != room.name || !t.active || t.shown.empty()) continue;
    // The colour is split with its lowest byte first and dimmed by the room's light, so room texts
    // darken along with the scene. Screen texts are drawn without this step.
    const std::uint32_t colour =
        LitRgb(static_cast<int>(t.color & 0xFF), static_cast<int>((t.color >> 8) & 0xFF),
               static_cast<int>((t.color >> 16) & 0xFF), room.light);
    DrawFontText(context, t.shown, colour, t.font, t.x - F(room.scrollX), t.y - F(room.scrollY),
                 255, t.align);
  }
}

// A chain of lines from the start through the points to the end.
void DrawChain(RenderContext& context, const LightningBolt& bolt,
               const FixedArray<FloatPoint, 1, kBoltPoints>& points, std::uint32_t startEnd,
               std::uint32_t firstPoint, std::uint32_t inner) {
  platform::Canvas& canvas = context.canvas();
  const int n = std::clamp(bolt.count, 0, kBoltPoints);
  // With no points the bolt is one straight line, and this early return keeps points[1] and
  // points[n] below from being read at n = 0.
  if (n == 0) {
    canvas.Line(bolt.x1, bolt.y1, bolt.x2, bolt.y2, startEnd, startEnd, kBlendAlpha);
    return;
  }
  canvas.Line(bolt.x1, bolt.y1, points[1].x, points[1].y, startEnd, firstPoint, kBlendAlpha);
  // Joins the inner points only. With n = 3 it draws 1 to 2 and 2 to 3, which together with the
  // first and last line makes four pieces.
  for (int i = 1; i < n; ++i) {
    canvas.Line(points[i].x, points[i].y, points[i + 1].x, points[i + 1].y, inner, inner,
                kBlendAlpha);
  }
  canvas.Line(points[n].x, points[n].y, bolt.x2, bolt.y2, inner, startEnd, kBlendAlpha);
}

void DrawLightning(RenderContext& context) {
  const World& world = context.read();
  for (int b = 1; b <= kLightningBolts; ++b) {
    const LightningBolt& bolt = world.LightningBolts[b];
    if (!bolt.active) continue;
    const std::uint32_t c = bolt.colour;
    // The previous shape is drawn first and fainter, so the current one lies over its afterglow.
    // The alphas are added to the colour, so bolt.colour needs a clear top byte or the sums would
    // overflow.
    if (bolt.previousPoints[1].x != kNoPoint) {
      DrawChain(context, bolt, bolt.previousPoints, c, c + 0x77000000, c + 0x88000000);
    }
    if (bolt.points[1].x != kNoPoint) {
      DrawChain(context, bolt, bolt.points, kOpaque + c, kOpaque + c, kOpaque + c);
    }
  }
}

// Leaves the alpha in the top byte, ready to be added to a 24-bit colour.
std::uint32_t AlphaOf(std::uint32_t colour) { return colour & 0xFF000000; }

// The effects lie over one another in this order, each blended with all before it, so moving a
// block changes the picture. The white flash comes last and covers everything else.
void DrawOverlays(RenderContext& context) {
  World& world = context.world;
  const ScreenEffects& fx = world.ScreenEffects;
  const GameSettings& game = world.game;
  const RenderTargets& t = world.targets;
  const RgbInt& light = std::as_const(world).Rooms[world.view.CurrentRoom].light;
  platform::Canvas& canvas = context.canvas();
  const float gw = F(game.GameWidth);
  const float gh = F(game.GameHeight);
  if (AlphaOf(fx.fogColour) != 0) {
    // Only the alpha of fogColour is used. The tint is half the room's light, so a light of 200
    // gives 100 in that channel.
    canvas.FillRect(0, 0, F(t.SceneTexWidth), F(t.SceneTexHeight),
                    Rgb(light.r / 2, light.g / 2, light.b / 2) + AlphaOf(fx.fogColour),
                    kBlendAlpha);
  }
  if (AlphaOf(fx.noiseCurrent) != 0) {
    canvas.DrawTextureRect(
        context.device.RenderTargetTexture(kGreyNoiseTargets + fx.noiseFrame / 2), 0, 0, gw, gh,
        0xFFFFFF + AlphaOf(fx.noiseCurrent), kBlendAlpha);
  }
  if (AlphaOf(fx.colourNoiseCurrent) != 0) {
    canvas.DrawTextureRect(
        context.device.RenderTargetTexture(kColourNoiseTargets + fx.colourNoiseFrame / 2), 0, 0, gw,
        gh, 0xFFFFFF + AlphaOf(fx.colourNoiseCurrent), kBlendAlpha);
  }
  if (fx.scanlines) {
    canvas.DrawTextureRect(context.device.RenderTargetTexture(kScanLineTarget), 0, 0, gw, gh,
                           0xFFFFFF + AlphaOf(fx.scanlinesStrength), platform::kBlendRevSubtract);
  }
  if (fx.monitor) {
    ScreenEffects& counter = world.ScreenEffects;
    // Counts 1 to 50 and starts over, one step for each drawn pass.
    counter.monitorFrame = counter.monitorFrame + 1 > 50 ? 1 : counter.monitorFrame + 1;
    // In the second half of the count the bars move down by a quarter of the height. At 480 with
    // no offset they start at 0, 240 and 480, then at 120, 360 and 600, each 96 high.
    const int s = counter.monitorFrame >= 26 ? game.GameHeight / 4 : 0;
    const int tops[3] = {s + fx.monitorOffset, s + game.GameHeight / 2 + fx.monitorOffset,
                         s + game.GameHeight + fx.monitorOffset};
    for (const int top : tops) {
      canvas.FillRect(0, F(top), gw, F(game.GameHeight / 5), AlphaOf(fx.monitorStrength),
                      kBlendAlpha);
    }
  }
  if (fx.super8) {
    const int f = fx.super8Flicker;
    // Brightens the whole picture evenly: a flicker of 2 adds 30 to each channel, and 0 adds
    // nothing.
    canvas.FillRect(0, 0, gw, gh, kOpaque + Rgb(15 * f, 15 * f, 15 * f), platform::kBlendAdd);
    for (int i = 1; i <= 3; ++i) {
      const auto x = F(fx.super8LineX[i]);
      canvas.Line(x, 0, x + 4, gh, 0x66000000, 0x44000000, kBlendAlpha);
    }
    if (fx.super8ScratchCountdown < 4) {
      for (int i = 1; i <= 2; ++i) {
        const Quad& q = fx.super8Scratches[i];
        platform::Quad quad;
        for (int k = 1; k <= 4; ++k) {
          // The stored corners count from 1 and the canvas quad from 0.
          quad[static_cast<std::size_t>(k - 1)] = {F(q[k].x), F(q[k].y)};
        }
        canvas.FillQuad(quad, {0x66000000, 0x44000000, 0x99000000, 0x77000000}, kBlendAlpha);
      }
    }
  }
  if (fx.whiteFlashAlpha != 0) {
    // The alpha is shifted into the top byte, so whiteFlashAlpha has to stay within 0..255.
    canvas.FillRect(0, 0, F(t.SceneTexWidth), F(t.SceneTexHeight),
                    0xFFFFFF + (static_cast<std::uint32_t>(fx.whiteFlashAlpha) << 24), kBlendAlpha);
  }
}

}  // namespace

// Rounds to the nearest row with halves going down: 100.5 gives 100 and 100.6 gives 101, while
// anything below 1 gives row 1. DrawDepthRows uses it both to mark and to draw, so the two steps
// agree on each character's row.
int WorldDepthRow(const World& world, const Rroomchar& c) {
  const double d = CharacterDepth(world, c);
  const double whole = std::floor(d);
  const int row = d - whole == 0.5 ? static_cast<int>(whole) : static_cast<int>(std::lround(d));
  return std::max(1, row);
}

void DrawWorldPass(RenderContext& context) {
  const World& world = context.read();
  // With the frozen background no room is drawn; the interface pass takes over, if the context has
  // one.
  if (world.menu.BuiltInMenuOpen && world.menu.MenuFrozenBackground) {
    if (context.interfacePass != nullptr) context.interfacePass->DrawFromBuiltInMenu(context);
    return;
  }
  // In this state there is no room picture to show, so not even the clip rectangle is set.
  if (world.view.FadeState == "leer") return;
  const ViewState& view = world.view;
  const GameSettings& game = world.game;
  const Rroom& room = world.Rooms[view.CurrentRoom];
  const bool classicDark = world.ScreenEffects.classicDark;

  // Cuts drawing to the part of the shaken picture that is still on the screen. At a width of 640,
  // a shake of 5 leaves 5 to 640 and a shake of -5 leaves 0 to 635.
  context.canvas().SetClipRect(std::max(0, view.ShakeX), std::max(0, view.ShakeY),
                               std::min(game.GameWidth, view.ShakeX + game.GameWidth),
                               std::min(game.GameHeight, view.ShakeY + game.GameHeight));
  if (!classicDark) DrawRoomPicture(context, room.parallax, 2);
  // Layer 4 particles go between the two pictures, so they show only where the background lets the
  // parallax through.
  DrawParticles(context, 4);
  if (!classicDark) DrawRoomPicture(context, room.background, 1);
  DrawObjects(context, 0, 0);
  // The floor mirror is drawn over the rear objects but before the depth rows, so characters and
  // objects standing on the floor cover their reflections.
  if (view.EnableFxShape && ShapeOfStyle(room, 0)) {
    DrawMirrorTarget(context, world.targets.FloorMirrorTarget);
  }
  DrawDepthRows(context);
  DrawParticles(context, 2);
  DrawObjects(context, 2, 0);
  DrawRoomTexts(context);
  DrawParticles(context, 1);
  DrawLightning(context);
  DrawOverlays(context);
}

}  // namespace quenplay
