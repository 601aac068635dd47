/*
 * Draws one frame of a room change over the finished picture, driven by the FadeStyle, FadeState
 * and FadeLevel of the view. Level 255 stands for the fully visible room and level 0 for the
 * covered one, so the same code serves fading in and fading out. DrawRoomTransition picks the
 * style and keeps no state of its own; whoever advances FadeLevel sets the pace. Styles from 6 up
 * depend on CaptureFadeSnapshot having filled the snapshot target before, and use black when it
 * has not.
 */
#include "engine/render/roomtransition.h"

#include <algorithm>

#include "common/text/numbers.h"
#include "engine/render/drawhelpers.h"
#include "engine/render/interfacedraw.h"

namespace quenplay {

namespace {

using common::Round;
using platform::kBlendAlpha;
using platform::kBlendOpaque;

constexpr std::uint32_t kBlack = 0;  // drawn with blending off: black with no alpha

float F(double v) { return static_cast<float>(v); }

// The bars grow from nothing at level 255 to half the game size at level 0, where they meet. With
// a game height of 480 and level 155, hb is 240 / 255 * 100, rounded to 94. The side bars run down
// over the bottom bar, which does not show because both are opaque black.
void Bars(RenderContext& context, int level, float width, float height) {
  const World& w = context.read();
  const int hb = static_cast<int>(Round((w.game.GameHeight / 2) / 255.0 * (255 - level)));
  const int vb = static_cast<int>(Round((w.game.GameWidth / 2) / 255.0 * (255 - level)));
  platform::Canvas& canvas = context.canvas();
  canvas.FillRect(0, 0, width, F(hb), kBlack, kBlendOpaque);
  canvas.FillRect(0, height - F(hb), width, F(hb), kBlack, kBlendOpaque);
  canvas.FillRect(0, F(hb), F(vb), height - F(hb), kBlack, kBlendOpaque);
  canvas.FillRect(width - F(vb), F(hb), F(vb), height - F(hb), kBlack, kBlendOpaque);
}

// Stretches the hole picture around the centre and fills what lies outside it with four black
// rectangles. The half sizes grow to twice the half screen: for a height of 480, rh is 241 at
// level 128 and 480 at level 255. The hole therefore passes the screen edges at about half the
// fade, and the second half moves its rim out past the corners.
void Iris(RenderContext& context, int level) {
  const World& w = context.read();
  const int gw = w.game.GameWidth;
  const int gh = w.game.GameHeight;
  const int cx = gw / 2;
  const int cy = gh / 2;
  const int rh = static_cast<int>(Round(cy / 255.0 * 2 * level));
  const int rw = static_cast<int>(Round(cx / 255.0 * 2 * level));
  if (const Rimages* hole = PooledImage(w, 1)) {
    DrawImageStretched(context, *hole, F(cx - rw), F(cy - rh), F(2 * rw), F(2 * rh), 0xFFFFFFFF,
                       kBlendAlpha);
  }
  platform::Canvas& canvas = context.canvas();
  // Once the hole reaches the edge no strip is left to fill, and without this test the heights
  // would turn negative.
  if (cy - rh >= 1) {
    canvas.FillRect(0, 0, F(gw), F(cy - rh), kBlack, kBlendOpaque);
    canvas.FillRect(0, F(cy + rh), F(gw), F(gh - cy - rh), kBlack, kBlendOpaque);
  }
  if (cx - rw >= 1) {
    canvas.FillRect(0, F(cy - rh), F(cx - rw), F(2 * rh), kBlack, kBlendOpaque);
    canvas.FillRect(F(cx + rw), F(cy - rh), F(gw - cx - rw), F(2 * rh), kBlack, kBlendOpaque);
  }
}

// Ten strips start at multiples of a tenth of the height, each 10 levels after the one above, and
// each grows to at most 50 pixels. At FadeLevel 156, k is 100: strip 0 has its full 50 pixels,
// strip 7 has 30 and strip 9 has 10.
void Blinds(RenderContext& context) {
  const World& w = context.read();
  const int band = w.game.GameHeight / 10;
  const int k = 256 - w.view.FadeLevel;
  for (int t = 0; t <= 9 && 10 * t < k; ++t) {
    context.canvas().FillRect(0, F(t * band), F(w.game.GameWidth), F(std::min(k - 10 * t, 50)),
                              kBlack, kBlendOpaque);
  }
}

// Each quarter turn takes 64 levels, and the quarters follow one another. At FadeLevel 155 the
// first quarter is complete (a = 64), the second stands at 36 and the others are skipped. The
// triangles together fill a diamond whose corners lie a whole screen size from the centre, which
// is just enough to hold the screen's corners.
void ClockWipe(RenderContext& context) {
  const World& w = context.read();
  const int gw = w.game.GameWidth;
  const int gh = w.game.GameHeight;
  const double c = gw / 2;
  const double m = gh / 2;
  for (int q = 0; q <= 3; ++q) {
    const int a = std::min(255 - w.view.FadeLevel - 64 * q, 64);
    if (a < 1) continue;
    const double vx = static_cast<double>(Round(gw / 64.0 * a));
    const double vy = static_cast<double>(Round(gh / 64.0 * a));
    platform::PointF start, moving;
    switch (q) {
      case 0: start = {F(c), F(-m)}, moving = {F(c + vx), F(vy - m)}; break;
      case 1: start = {F(3 * c), F(m)}, moving = {F(3 * c - vx), F(m + vy)}; break;
      case 2: start = {F(c), F(3 * m)}, moving = {F(c - vx), F(3 * m - vy)}; break;
      default: start = {F(-c), F(m)}, moving = {F(vx - c), F(m - vy)}; break;
    }
    const platform::PointF centre{F(c), F(m)};
    // Repeating the moving corner folds the quad into a triangle.
    context.canvas().FillQuad({centre, start, moving, moving},
                              platform::UniformColours(kOpaque), kBlendOpaque);
  }
}

}  // namespace

void DrawRoomTransition(RenderContext& context) {
  const World& w = context.read();
  const ViewState& v = w.view;
  const int style = v.FadeStyle;
  if (style >= 6) {
    // In this state the new room is fully shown and needs no cover.
    if (v.FadeState == "voll") return;
    // The cover is opaque at level 0 and gone at 255. Clamping before the shift keeps an
    // out-of-range level from spilling into wrong alpha bits.
    const auto a = static_cast<std::uint32_t>(std::clamp(255 - v.FadeLevel, 0, 255)) << 24;
    const RenderTargets& t = w.targets;
    if (v.FadeSnapshotReady) {
      // Drawn at the full texture size, since the snapshot was made with those power-of-two sides;
      // the game picture then lands at its original scale.
      context.canvas().DrawTextureRect(context.device.RenderTargetTexture(t.FadeSnapshotTarget), 0,
                                       0, F(t.SceneTexWidth), F(t.SceneTexHeight), a + 0xFFFFFF,
                                       kBlendAlpha);
    } else {
      context.canvas().FillRect(0, 0, F(w.game.GameWidth), F(w.game.GameHeight), a, kBlendAlpha);
    }
    return;
  }
  if (v.FadeState != "fadein" && v.FadeState != "fadeout") return;
  const int level = std::clamp(v.FadeLevel, 0, 255);
  // The device size; a 320-pixel-wide game draws its interface into the game-sized scene, so
  // the bars stand at its edges there.
  const bool small = w.game.GameWidth == 320;
  const auto width = F(small ? w.game.GameWidth : w.game.ScreenWidth);
  const auto height = F(small ? w.game.GameHeight : w.game.ScreenHeight);
  switch (style) {
    case 1:
      // Multiplying by grey darkens the picture: level 255 leaves it unchanged and level 0 turns
      // it black.
      context.canvas().FillRect(0, 0, width, height, kOpaque + Rgb(level, level, level),
                                platform::kBlendMultiply);
      break;
    case 2: Bars(context, level, width, height); break;
    case 3: Iris(context, level); break;
    case 4: Blinds(context); break;
    case 5: ClockWipe(context); break;
    default: break;
  }
}

}  // namespace quenplay
