/*
 * Works out the sizes of the back buffer and the scene targets, then makes render targets on the
 * device and keeps the index of each group's first one in World::targets. SetScreenSizes has to
 * run before MakeTargets, which reads the texture sizes it stores. MakeStartupTargets has to come
 * before other targets are made, because it fills its noise and scan-line targets by fixed
 * indexes. After that MakeTargets adds groups on demand, for an effect through
 * MakeTargetsForEffect or for a room change through CaptureFadeSnapshot.
 */
#include "engine/render/rendertargets.h"

#include "engine/render/effectpasses.h"
#include "engine/render/worldpass.h"

namespace quenplay {

namespace {

// Doubles from 1 until n fits, so 320 gives 512, 200 gives 256 and an exact power such as 512
// stays as it is. Zero or less gives 1, and the result stops at 16384 even for a larger n.
int PowerOfTwoAtLeast(int n) {
  int p = 1;
  while (p < n && p < (1 << 14)) p <<= 1;
  return p;
}

// Makes `count` targets in a row; the index of the first, or -1 when it could not be made.
int MakeRow(platform::GraphicsDevice& device, int count, int width, int height) {
  int first = -1;
  for (int i = 0; i < count; ++i) {
    // Only the first index is kept, so a row is usable as base plus offset only while the device
    // hands out consecutive indexes.
    const int index = device.MakeRenderTarget(width, height);
    if (i == 0) first = index;
  }
  return first;
}

void MakeIfMissing(int& base, platform::GraphicsDevice& device, int count, int width, int height) {
  // A negative base means not made yet. A base that is still negative after a failure is tried
  // again on the next call, while a made group keeps its old size even if the scene sizes change
  // later.
  if (base < 0) base = MakeRow(device, count, width, height);
}

}  // namespace

void SetScreenSizes(GameSettings& game, RenderTargets& targets) {
  // For 320 x 200 the device gets 640 x 400, the scene texture is 512 x 256 and its quad is drawn
  // at 1024 x 512, so texture and game picture are enlarged by the same factor.
  const int scale = game.GameWidth == 320 ? 2 : 1;
  game.ScreenWidth = game.GameWidth * scale;
  game.ScreenHeight = game.GameHeight * scale;
  targets.SceneTexWidth = PowerOfTwoAtLeast(game.GameWidth);
  targets.SceneTexHeight = PowerOfTwoAtLeast(game.GameHeight);
  targets.SceneQuadWidth = targets.SceneTexWidth * scale;
  targets.SceneQuadHeight = targets.SceneTexHeight * scale;
}

void MakeTargets(World& world, platform::GraphicsDevice& device, TargetGroup group) {
  RenderTargets& t = world.targets;
  const int w = t.SceneTexWidth;
  const int h = t.SceneTexHeight;
  switch (group) {
    case TargetGroup::Scene:
      MakeIfMissing(t.SceneTargets, device, 2, w, h);
      break;
    case TargetGroup::Pixelate:
      for (int level = 1; level <= 3; ++level) {
        // Each level halves both sides: a 512 x 256 scene gives pairs of 256 x 128, 128 x 64 and
        // 64 x 32. Level is also the index, so PixelateTargets[0] is not touched here.
        MakeIfMissing(t.PixelateTargets[level], device, 2, w >> level, h >> level);
      }
      break;
    case TargetGroup::CopyA:
      MakeIfMissing(t.CopyTargetsA, device, 4, w, h);
      break;
    case TargetGroup::CopyB:
      MakeIfMissing(t.CopyTargetsB, device, 4, w, h);
      break;
    case TargetGroup::Motion:
      MakeIfMissing(t.MotionTargets, device, 5, w / 2, h / 2);
      break;
    case TargetGroup::FadeSnapshot:
      MakeIfMissing(t.SceneTargets, device, 2, w, h);
      MakeIfMissing(t.FadeSnapshotTarget, device, 1, w, h);
      break;
    case TargetGroup::Mirrors:
      MakeIfMissing(t.FloorMirrorTarget, device, 1, w, h);
      MakeIfMissing(t.WallMirrorTargets, device, 3, w, h);
      MakeIfMissing(t.MaskTarget, device, 1, w, h);
      break;
  }
}

void MakeTargetsForEffect(World& world, platform::GraphicsDevice& device, std::string_view effect) {
  static constexpr struct {
    std::string_view effect;
    TargetGroup groups[2];
    int count;
  } kNeeds[] = {
      {"pixelate", {TargetGroup::Pixelate}, 1},
      {"blur", {TargetGroup::Pixelate}, 1},
      {"heat", {TargetGroup::CopyA}, 1},
      {"underwater", {TargetGroup::CopyA, TargetGroup::CopyB}, 2},
      {"motionblur", {TargetGroup::Motion}, 1},
  };
  for (const auto& need : kNeeds) {
    // A name that is not in the table makes no targets of its own but still reaches the scene pair
    // below.
    if (need.effect != effect) continue;
    for (int i = 0; i < need.count; ++i) MakeTargets(world, device, need.groups[i]);
  }
  if (world.ScreenEffects.postProcessing) MakeTargets(world, device, TargetGroup::Scene);
}

void CaptureFadeSnapshot(RenderContext& context) {
  World& world = context.world;
  MakeTargets(world, context.device, TargetGroup::FadeSnapshot);
  const bool copy = world.ScreenEffects.postProcessing && world.ScreenEffects.postReady;
  context.device.RenderInto(world.targets.FadeSnapshotTarget, 0, true, [&] {
    if (copy) {
      copyrender(context);
    } else {
      // The flag is put back to its former value and not simply cleared, so a capture made while
      // it was already set leaves it set.
      const bool worldPass = world.targets.WorldPass;
      world.targets.WorldPass = true;
      DrawWorldPass(context);
      world.targets.WorldPass = worldPass;
    }
  });
  world.view.FadeSnapshotReady = true;
}

void MakeStartupTargets(RenderContext& context) {
  platform::GraphicsDevice& device = context.device;
  // The returned indexes are dropped: the loop counts up to and including kScanLineTarget so that
  // the fixed indexes used below exist on a device that starts empty.
  for (int i = 0; i <= kScanLineTarget; ++i) device.MakeRenderTarget(kNoiseSize, kNoiseSize);
  for (int i = 0; i < kNoiseTargetCount; ++i) {
    device.RenderInto(kGreyNoiseTargets + i, 0, true, [&] { noiserender(context); });
  }
  for (int i = 0; i < kNoiseTargetCount; ++i) {
    device.RenderInto(kColourNoiseTargets + i, 0, true, [&] { colornoiserender(context); });
  }
  device.RenderInto(kScanLineTarget, 0x00FFFFFF, true, [&] { scanlinerender(context); });
  if (context.read().ScreenEffects.postProcessing) {
    MakeTargets(context.world, device, TargetGroup::Scene);
  }
}

}  // namespace quenplay
