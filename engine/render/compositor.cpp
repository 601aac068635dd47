/*
 * Puts the finished scene picture on the screen with the active effects, then draws the interface
 * over it. The scene targets come in alternating members, and the current parity picks the one to
 * show. When the post-processing targets are not ready, the world is drawn directly instead.
 * Effects are laid down in a fixed order: base picture, motion history, bloom. Geometry for zoom,
 * corner offsets, flip and mirror is worked out in one place and shared by the base picture and
 * the history.
 */
#include "engine/render/compositor.h"

#include <utility>

#include "common/text/numbers.h"
#include "engine/render/drawhelpers.h"
#include "engine/render/worldpass.h"

namespace quenplay {

namespace {

using common::Round;
using platform::kBlendAlpha;
using platform::kBlendOpaque;

constexpr std::uint32_t kWhite = 0xFFFFFFFF;

float F(double value) { return static_cast<float>(value); }

bool Skipping(const World& world) { return world.CutMode.running && world.CutMode.skipping; }

platform::TextureId Texture(RenderContext& context, int base, int k) {
  return context.device.RenderTargetTexture(TargetMember(base, k));
}

// The scene member on the rectangle (left, 0, W, H).
void DrawAt(RenderContext& context, platform::TextureId texture, float left,
            platform::BlendCode code) {
  const RenderTargets& t = context.read().targets;
  context.canvas().DrawTextureRect(texture, left, 0, F(t.SceneQuadWidth), F(t.SceneQuadHeight),
                                   kWhite, code);
}

// Flip and mirror of a point on the screen.
platform::PointF OnScreen(const World& world, double x, double y) {
  // Reflects about the screen size, not the size of the scene rectangle, which can differ.
  const ScreenEffects& fx = world.ScreenEffects;
  if (fx.flip) y = world.game.ScreenHeight - y;
  if (fx.mirror) x = world.game.ScreenWidth - x;
  return {F(x), F(y)};
}

void DrawBloom(RenderContext& context, platform::TextureId source) {
  const World& world = context.read();
  const ScreenEffects& fx = world.ScreenEffects;
  // Indexed by bloomKind; entry 0 is just a filler, as the check below admits 1 to 5.
  static constexpr platform::BlendCode kCodes[6] = {
      0,           platform::kBlendAdd,      platform::kBlendRevSubtract,
      kBlendAlpha, platform::kBlendMultiply, platform::kBlendMin};
  if (fx.bloomKind < 1 || fx.bloomKind > 5) return;
  const platform::BlendCode code = kCodes[fx.bloomKind];
  // Multiply and min are drawn with two layers, the other kinds with six.
  const int layers = fx.bloomKind <= 3 ? 6 : 2;
  // Keeps just the top byte as alpha, so a product of 0x18345678 becomes 0x18000000 and, with
  // white added, 0x18FFFFFF. Without the shifts the low bits would disturb the white.
  const auto a = static_cast<std::uint32_t>(Round(fx.bloomStrength * fx.bloomLevel)) >> 24 << 24;
  const platform::QuadColours colours = platform::UniformColours(a + 0xFFFFFF);
  const double w = world.targets.SceneQuadWidth;
  const double h = world.targets.SceneQuadHeight;
  const double sw = world.game.ScreenWidth;
  const double sh = world.game.ScreenHeight;
  for (int k = 1; k <= layers; ++k) {
    // Each layer makes the visible picture 8 * k pixels larger, 4 * k on each side. The second
    // term allows for a scene rectangle larger than the screen: for sw 640, w 1024 and k 1 it is
    // 5, so ex is 13 and the visible 640 pixels reach from -4 to about 644.
    const double ex = 8 * k + (sw > 0 ? Round(8 * k / sw * (w - sw)) : 0);
    const double ey = 8 * k + (sh > 0 ? Round(8 * k / sh * (h - sh)) : 0);
    const double m = -4 * k;
    platform::Quad quad = platform::RectQuad(F(m), F(m), F(w + ex), F(h + ey));
    if (fx.flip || fx.mirror) {
      const double left = fx.mirror ? sw + 4 * k : m;
      const double right = fx.mirror ? sw - w - ex : w + ex;
      const double top = fx.flip ? sh + 4 * k : m;
      const double bottom = fx.flip ? sh - h - ey : h + ey;
      // The corners keep their order while their positions change sides, which turns the texture
      // round.
      quad = {platform::PointF{F(left), F(top)},
              {F(right), F(top)},
              {F(right), F(bottom)},
              {F(left), F(bottom)}};
    }
    context.canvas().DrawTexture(source, quad, colours, code, platform::kWholeTexture);
  }
}

void DrawMotionHistory(RenderContext& context) {
  const World& world = context.read();
  const ScreenEffects& fx = world.ScreenEffects;
  const platform::QuadColours colours = platform::UniformColours(fx.motionAlpha + 0xFFFFFF);
  for (int n = 4; n >= 1; --n) {
    // The slots form a ring from 1 to 5. With motionSlot 4 the order is 2, 1, 5, 4, and slot 3 is
    // left out. Textures count from 0, hence slot - 1 below.
    int slot = fx.motionSlot + n - 1;
    if (slot > 5) slot -= 5;
    // A settled picture uses the current offsets for all four; otherwise each slot has its own
    // stored quad, which is not enlarged again.
    const platform::Quad quad = fx.quadSettled ? PictureQuad(world, fx.quadOffsets, true)
                                               : PictureQuad(world, fx.motionQuads[slot], false);
    context.canvas().DrawTexture(Texture(context, world.targets.MotionTargets, slot - 1), quad,
                                 colours, kBlendAlpha, platform::kWholeTexture);
  }
}

}  // namespace

platform::Quad PictureQuad(const World& world, const Quad& offsets, bool enlarge) {
  const ScreenEffects& fx = world.ScreenEffects;
  const double s = fx.zoomPercent;
  const double w = world.targets.SceneQuadWidth;
  const double h = world.targets.SceneQuadHeight;
  // Corners run top left, top right, bottom right, bottom left; positive offsets push each one
  // outwards.
  IntPoint d[4] = {offsets[1], offsets[2], offsets[3], offsets[4]};
  if (enlarge) {
    // Growth goes to the right and bottom corners: a width of 1000 at 120 percent adds 200. The
    // shift below then spreads it around the zoom point.
    const auto gx = static_cast<int>(Round(w / 100 * s - w));
    const auto gy = static_cast<int>(Round(h / 100 * s - h));
    d[1].x += gx;
    d[2].x += gx;
    d[2].y += gy;
    d[3].y += gy;
  }
  // Keeps the zoom point in place: 300 at 120 percent would land on 360, so everything moves back
  // by 60. At 100 percent the shift is zero.
  const double zx = static_cast<double>(Round(fx.zoomX / 100.0 * s) - fx.zoomX);
  const double zy = static_cast<double>(Round(fx.zoomY / 100.0 * s) - fx.zoomY);
  // Flip and mirror come last, so offsets and zoom are worked out in the unturned picture.
  return {OnScreen(world, -d[0].x - zx, -d[0].y - zy),
          OnScreen(world, w + d[1].x - zx, -d[1].y - zy),
          OnScreen(world, w + d[2].x - zx, h + d[2].y - zy),
          OnScreen(world, -d[3].x - zx, h + d[3].y - zy)};
}

void powerdeviceRender(RenderContext& context) {
  World& world = context.world;
  if (Skipping(world)) return;
  const ScreenEffects& fx = world.ScreenEffects;
  RenderTargets& t = world.targets;
  // Requires postReady, so a frame shows either the processed picture or the direct world pass
  // further down, not both.
  const bool shown = fx.postProcessing && fx.postReady && world.view.FadeState != "leer";
  const int sourcePair =
      fx.pixelate ? std::as_const(t).PixelateTargets[fx.pixelateLevel] : t.SceneTargets;
  const platform::TextureId source = Texture(context, sourcePair, t.SceneParity);
  const platform::TextureId scene = Texture(context, t.SceneTargets, t.SceneParity);
  platform::Canvas& canvas = context.canvas();

  if (fx.classicDark && shown) {
    // Black goes first because the scene is blended over it and its transparent parts must show
    // something defined.
    canvas.FillRect(0, 0, F(world.game.GameWidth), F(world.game.GameHeight), kOpaque, kBlendOpaque);
    DrawAt(context, scene, 0, kBlendAlpha);
  }
  if (fx.heatRows > 0 && shown) {
    // An opaque scene covers what was drawn before, so with both effects on, underwater replaces
    // the heat picture. The copies on top are shifted by fractions of a pixel. Both use the scene
    // target, not the pixelated source.
    DrawAt(context, scene, 0, kBlendOpaque);
    DrawAt(context, Texture(context, t.CopyTargetsA, t.SceneParity), 0.7F, kBlendAlpha);
    DrawAt(context, Texture(context, t.CopyTargetsA, 2 + t.SceneParity), 1.4F, kBlendAlpha);
  }
  if (fx.underwater && shown) {
    DrawAt(context, scene, 0, kBlendOpaque);
    DrawAt(context, Texture(context, t.CopyTargetsA, t.SceneParity), 0.5F, kBlendAlpha);
    DrawAt(context, Texture(context, t.CopyTargetsA, 2 + t.SceneParity), 1.0F, kBlendAlpha);
    DrawAt(context, Texture(context, t.CopyTargetsB, t.SceneParity), -0.5F, kBlendAlpha);
    DrawAt(context, Texture(context, t.CopyTargetsB, 2 + t.SceneParity), -1.0F, kBlendAlpha);
  }
  // Pixelation, zoom and flip of the base picture apply here alone, since the special pictures
  // above use the plain scene rectangle.
  if (shown && fx.heatRows == 0 && !fx.underwater && !fx.classicDark) {
    canvas.DrawTexture(source, PictureQuad(world, fx.quadOffsets, true),
                       platform::UniformColours(kWhite),
                       fx.flip || fx.mirror ? kBlendOpaque : kBlendAlpha, platform::kWholeTexture);
  }
  if (fx.motionBlur && fx.postReady && world.view.FadeState != "leer" && fx.motionCount > 10) {
    DrawMotionHistory(context);
  }
  if (shown && fx.bloomLevel > 0) DrawBloom(context, source);
  if (!fx.postReady) {
    // The flag is set around this call and cleared before the interface pass runs.
    t.WorldPass = true;
    DrawWorldPass(context);
  }
  t.WorldPass = false;
  // Drawn last so that the effects do not touch it; at a game width of 320 this step is left out.
  if (world.game.GameWidth != 320 && context.interfacePass != nullptr) {
    context.interfacePass->Draw(context);
  }
}

}  // namespace quenplay
