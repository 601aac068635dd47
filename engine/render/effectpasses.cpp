/*
 * Fills the current render target with noise, scan lines, copies of the shown scene, or the same
 * copies with rows cut out. The callbacks take nothing but the context, so their settings
 * (pixelateLevel, underwaterBand, heatBand) must be set before the render-into call. The two band
 * passes clear rows of a picture already in the target, and makedark multiplies one, so those
 * targets must not be cleared in between.
 */
#include "engine/render/effectpasses.h"

#include "engine/render/drawhelpers.h"

namespace quenplay {

namespace {

using platform::kBlendOpaque;

int Random255(RenderContext& context) {
  // Both bounds are included, so 255 itself does not occur.
  return std::uniform_int_distribution<int>(0, 254)(context.random);
}

platform::TextureId ShownScene(RenderContext& context) {
  const RenderTargets& t = context.read().targets;
  // SceneParity names the member on show; the frame's new picture goes into the other one.
  return context.device.RenderTargetTexture(TargetMember(t.SceneTargets, t.SceneParity));
}

// Clears the full-width rows [top, top + count) to transparent black.
void ClearRows(RenderContext& context, int top, int count) {
  // Empty bands, such as the {0, 0} fillers of the underwater patterns, end here.
  if (count <= 0) return;
  // Opaque blending writes the zeros into the target; alpha blending with alpha 0 would leave the
  // rows as they were.
  context.canvas().FillRect(0, static_cast<float>(top),
                            static_cast<float>(context.read().game.GameWidth),
                            static_cast<float>(count), 0, kBlendOpaque);
}

}  // namespace

void noiserender(RenderContext& context) {
  for (int y = 0; y <= kNoiseSize; ++y) {
    for (int x = 0; x <= kNoiseSize; ++x) {
      const auto g = static_cast<std::uint32_t>(Random255(context));
      // The factor copies the brightness into all three channels: 0x80 becomes 0x808080.
      context.canvas().PutPixel(x, y, g * 0x010101, kBlendOpaque);
    }
  }
}

void colornoiserender(RenderContext& context) {
  for (int y = 0; y <= kNoiseSize; ++y) {
    for (int x = 0; x <= kNoiseSize; ++x) {
      // Separate statements fix the order of the draws; as arguments of one call their order would
      // be unspecified.
      const int r = Random255(context);
      const int g = Random255(context);
      const int b = Random255(context);
      context.canvas().PutPixel(x, y, Rgb(r, g, b), kBlendOpaque);
    }
  }
}

void scanlinerender(RenderContext& context) {
  for (int i = 0; i <= 85; ++i) {
    const auto y = static_cast<float>(3 * i + 2);
    context.canvas().Line(0, y, kNoiseSize, y, kOpaque, kOpaque, kBlendOpaque);
  }
}

void pixelaterender(RenderContext& context) {
  const RenderTargets& t = context.read().targets;
  static constexpr int kFactor[4] = {0, 2, 4, 8};
  const int level = context.read().ScreenEffects.pixelateLevel;
  // Keeps f from being 0 in the divisions below. At level 2 a 1024 x 512 scene becomes 256 x 128.
  if (level < 1 || level > 3) return;
  const int f = kFactor[level];
  context.canvas().DrawTextureRect(
      ShownScene(context), 0, 0, static_cast<float>(t.SceneTexWidth / f),
      static_cast<float>(t.SceneTexHeight / f), 0xFFFFFFFF, kBlendOpaque);
}

void copyrender(RenderContext& context) {
  const RenderTargets& t = context.read().targets;
  context.canvas().DrawTextureRect(ShownScene(context), 0, 0, static_cast<float>(t.SceneTexWidth),
                                   static_cast<float>(t.SceneTexHeight), 0xFFFFFFFF, kBlendOpaque);
}

// Joins neighbouring rows of other bands into one clear: with bands 1, 2, 2, 1 and heatBand 1,
// rows 1 and 2 go in a single call. Rows beyond the table count as band 0.
void balkenwegrender(RenderContext& context) {
  const World& world = context.read();
  const ScreenEffects& fx = world.ScreenEffects;
  const int last = world.game.GameHeight;
  int runStart = -1;
  // The extra row at last + 1 never counts as another band, so it closes a run that reaches the
  // bottom.
  for (int row = 0; row <= last + 1; ++row) {
    const bool other = row <= last && (row < static_cast<int>(fx.heatRowBands.size())
                                           ? fx.heatRowBands[static_cast<std::size_t>(row)]
                                           : 0) != context.heatBand;
    if (other && runStart < 0) runStart = row;
    if (!other && runStart >= 0) {
      ClearRows(context, runStart, row - runStart);
      runStart = -1;
    }
  }
}

void underwaterrender(RenderContext& context) {
  const World& world = context.read();
  const ScreenEffects& fx = world.ScreenEffects;
  struct Band {
    int from, to;
  };
  // Rows [t + from, t + to) cleared per band pattern, t = 64 b - phase.
  static constexpr Band kPatterns[4][3] = {
      {{0, 4}, {12, 24}, {24, 56}},
      {{0, 12}, {24, 64}, {0, 0}},
      {{0, 36}, {44, 56}, {0, 0}},
      {{0, 44}, {56, 64}, {0, 0}},
  };
  const int pattern = fx.underwaterBand;
  if (pattern < 1 || pattern > 4) return;
  // The phase shifts the bands up, and the additional ones fill the bottom: at height 480 and
  // phase 20 they start at -20, 44 and so on up to 492. Pattern 2 keeps rows 12 to 23 of each 64.
  for (int b = 0; b <= world.game.GameHeight / 64 + 1; ++b) {
    const int t = 64 * b - fx.underwaterPhase;
    for (const Band& band : kPatterns[pattern - 1])
      ClearRows(context, t + band.from, band.to - band.from);
  }
}

void makedark(RenderContext& context) {
  const GameSettings& game = context.read().game;
  // Each channel falls to 94/255, so white 255 becomes 94.
  context.canvas().FillRect(0, 0, static_cast<float>(game.GameWidth),
                            static_cast<float>(game.GameHeight), 0xFF5E5E5E,
                            platform::kBlendMultiply);
}

}  // namespace quenplay
