#pragma once
// The render targets of the frame loop: the device and scene sizes, the 13 targets start-up
// makes and fills, and the groups made on first need by the effects and room changes.
#include <string_view>

#include "engine/render/rendercontext.h"

namespace quenplay {

// The groups of targets made on first need. Each is made once; its indexes go into
// World::targets.
enum class TargetGroup {
  Scene,         // SceneTargets: a pair at scene size
  Pixelate,      // PixelateTargets: pairs at 1/2, 1/4 and 1/8 of the scene size
  CopyA,         // CopyTargetsA: two pairs at scene size
  CopyB,         // CopyTargetsB: two pairs at scene size
  Motion,        // MotionTargets: five at half the scene size
  FadeSnapshot,  // FadeSnapshotTarget at scene size (with the scene pair)
  Mirrors,       // FloorMirrorTarget, WallMirrorTargets (three), MaskTarget at scene size
};

// The back-buffer size (twice the game size for 320-pixel-wide games), the size of every
// scene-sized target (the powers of two that hold the game size: 512 x 256 for 320 x 200 and
// 320 x 240, 1024 x 512 for 640 x 480, 1024 x 1024 for 800 x 600 and 1024 x 768) and the size
// a scene target is drawn at on the device (scaled like the game).
void SetScreenSizes(GameSettings& game, RenderTargets& targets);

// Makes a group when it has not been made yet.
void MakeTargets(World& world, platform::GraphicsDevice& device, TargetGroup group);

// Makes what a screen effect started by name needs: its own targets, then the scene pair when
// post-processing is on.
void MakeTargetsForEffect(World& world, platform::GraphicsDevice& device, std::string_view effect);

// A room change with a blending fade style: the room being left goes into FadeSnapshotTarget
// (made with the scene pair when missing): a copy of the shown scene while post-processing is
// ready, else a world pass. Sets FadeSnapshotReady.
void CaptureFadeSnapshot(RenderContext& context);

// Start-up on a device with no targets yet: the 13 noise and scan-line targets (indexes 0..12)
// filled once, and the scene pair when post-processing is on from the start.
void MakeStartupTargets(RenderContext& context);

}  // namespace quenplay
