/*
 * Runs a frame from the timer's call: mirror targets, scene and effect targets, the device's
 * render, the due logic steps, the flip. The passes are callbacks that get only the context, so
 * this code writes their settings into the world or the context just before each render-into call.
 * WorldPass selects what PowerTimerRender draws, and SceneParity separates the scene member on
 * show from the one being filled. Parity changes once at the very end, because the passes and the
 * compositor of one frame must agree on it.
 */
#include "engine/render/frameloop.h"

#include <utility>

#include "engine/render/compositor.h"
#include "engine/render/drawhelpers.h"
#include "engine/render/effectpasses.h"
#include "engine/render/mirrorpasses.h"
#include "engine/render/rendertargets.h"
#include "engine/render/worldpass.h"

namespace quenplay {

namespace {

constexpr platform::Colour kCleared = 0;
constexpr platform::Colour kMaskCleared = 0xFFFFFFFF;

// Member i (1..count) of a list of targets; -1 for another member or a list not made.
int ListMember(int base, int i, int count) {
  // i counts from 1 and TargetMember from 0: base 20 with i = 5 gives target 24.
  return i >= 1 && i <= count ? TargetMember(base, i - 1) : -1;
}

bool HasShapeOfStyle(const Rroom& room, int style) {
  for (int i = 1; i <= kFxShapes; ++i) {
    if (room.fxShapes[i].active && room.fxShapes[i].style == style) return true;
  }
  return false;
}

}  // namespace

FrameLoop::FrameLoop(World& world, platform::GraphicsDevice& device, platform::FrameTimer& timer)
    : context_(world, device), timer_(timer) {}

void FrameLoop::PowerTimerRender() {
  if (context_.read().targets.WorldPass) {
    DrawWorldPass(context_);
  } else if (context_.interfacePass != nullptr) {
    // Without an interface pass nothing is drawn.
    context_.interfacePass->Draw(context_);
  }
}

void FrameLoop::PowertimerProcess() {
  // Calling an empty std::function would throw, so a loop without a step does nothing.
  if (logic_step_) logic_step_();
}

void FrameLoop::RunDueSteps() {
  // The speed is handed over before the steps run, so a step that changes TimerSpeed affects the
  // next call.
  timer_.SetSpeed(context_.read().step.TimerSpeed);
  timer_.Process([this] { PowertimerProcess(); });
}

void FrameLoop::MirrorPasses() {
  World& world = context_.world;
  platform::GraphicsDevice& device = context_.device;
  const Rroom& room = std::as_const(world).Rooms[world.view.CurrentRoom];
  ScreenEffects& fx = world.ScreenEffects;
  const RenderTargets& t = world.targets;
  auto render = [&](int target, platform::Colour background, bool clear,
                    void (*pass)(RenderContext&)) {
    device.RenderInto(target, background, clear, [&] { pass(context_); });
  };
  if (HasShapeOfStyle(room, 0)) {
    // Three stages: draw the reflection, draw the mask for the shape, then clip the reflection.
    // The last one must not clear its target, or the reflection would be lost.
    render(t.FloorMirrorTarget, kCleared, true, floormirrorrender);
    fx.mirrorShape = 4;
    fx.mirrorKind = 0;
    render(t.MaskTarget, kMaskCleared, true, eraserrender);
    render(t.FloorMirrorTarget, kCleared, false, clippolyrender);
  }
  if (HasShapeOfStyle(room, 1)) {
    for (int i = 1; i <= kFxShapes; ++i) {
      if (room.fxShapes[i].style != 1) continue;
      const int member = ListMember(t.WallMirrorTargets, i, kFxShapes);
      // The mask target is shared by all mirrors, so each wall has to finish its mask and clipping
      // before the next one begins.
      fx.mirrorShape = i;
      render(member, kCleared, true, wallmirrorrender);
      fx.mirrorKind = 1;
      render(t.MaskTarget, kMaskCleared, true, eraserrender);
      render(member, kCleared, false, clippolyrender);
    }
  }
}

void FrameLoop::PostProcessing() {
  World& world = context_.world;
  platform::GraphicsDevice& device = context_.device;
  ScreenEffects& fx = world.ScreenEffects;
  RenderTargets& t = world.targets;
  MakeTargets(world, device, TargetGroup::Scene);
  if (!fx.postReady) {
    // Counting from 0, three frames raise the counter to 3 and the fourth sets postReady.
    if (fx.postWarmup > 2) {
      fx.postReady = true;
    } else {
      ++fx.postWarmup;
    }
  }
  auto render = [&](int target, platform::Colour background, bool clear, auto pass) {
    device.RenderInto(target, background, clear, [&] { pass(); });
  };
  auto draw = [this] { PowerTimerRender(); };
  const int parity = t.SceneParity;
  // The new scene goes into the member not on show, because the effect passes below still read the
  // shown one.
  const int scene = TargetMember(t.SceneTargets, 1 - parity);
  if (fx.classicDark) {
    render(scene, 0x00FFFFFF, true, draw);
    // Drawn without clearing, since it multiplies the scene just rendered.
    render(scene, kCleared, false, [this] { makedark(context_); });
  } else {
    render(scene, kCleared, true, draw);
  }
  if (world.game.GameWidth == 320) {
    // PowerTimerRender now draws the interface over the scene in the same target. The flag must be
    // set back, as later drawing expects the world pass.
    t.WorldPass = false;
    render(scene, kCleared, false, draw);
    t.WorldPass = true;
  }
  const auto pixelate = [this] { pixelaterender(context_); };
  const auto copy = [this] { copyrender(context_); };
  if (fx.motionCapture) {
    // pixelaterender reads the level from the world; level 1 stores the shown scene at half size.
    fx.pixelateLevel = 1;
    render(ListMember(t.MotionTargets, fx.motionSlot, 5), kCleared, true, pixelate);
    if (!fx.quadSettled) fx.motionQuads[fx.motionSlot] = fx.quadOffsets;
    // The slots form a ring of 1 to 5: after 5 comes 1.
    fx.motionSlot = fx.motionSlot + 1 > 5 ? 1 : fx.motionSlot + 1;
    fx.motionCapture = false;
  }
  if (fx.underwater) {
    const int copies[4] = {
        TargetMember(t.CopyTargetsA, parity), TargetMember(t.CopyTargetsA, 2 + parity),
        TargetMember(t.CopyTargetsB, parity), TargetMember(t.CopyTargetsB, 2 + parity)};
    // All copies are full pictures first; each then loses the rows that are not in its band, which
    // is why the second pass does not clear.
    for (const int target : copies) render(target, kCleared, true, copy);
    for (int band = 1; band <= 4; ++band) {
      fx.underwaterBand = band;
      render(copies[band - 1], kCleared, false, [this] { underwaterrender(context_); });
    }
  }
  if (fx.heatRows > 0) {
    const int copies[2] = {TargetMember(t.CopyTargetsA, parity),
                           TargetMember(t.CopyTargetsA, 2 + parity)};
    for (const int target : copies) render(target, kCleared, true, copy);
    for (int band = 1; band <= 2; ++band) {
      // The heat band travels in the context, while the underwater band is kept in ScreenEffects.
      context_.heatBand = band;
      render(copies[band - 1], kCleared, false, [this] { balkenwegrender(context_); });
    }
  }
  if (fx.pixelate) {
    render(TargetMember(std::as_const(t).PixelateTargets[fx.pixelateLevel], 1 - parity), kCleared,
           true, pixelate);
  }
}

// Handles one idle call. While a movie is waited for, only the logic steps run: nothing is drawn
// or flipped and the parity stays.
void FrameLoop::PowertimerTimer() {
  World& world = context_.world;
  platform::GraphicsDevice& device = context_.device;
  if (device.Antialias() != world.targets.CanvasAntialias) {
    device.SetAntialias(world.targets.CanvasAntialias);
  }
  context_.frameRate = timer_.FrameRate();
  if (world.script.MovieWait) {
    RunDueSteps();
    return;
  }
  if (world.view.EnableFxShape && world.view.CurrentRoom > 0) MirrorPasses();
  // Set before either path, since both the scene pass and the compositor may draw the world.
  world.targets.WorldPass = true;
  if (!world.ScreenEffects.postProcessing) {
    world.ScreenEffects.postReady = false;
  } else {
    PostProcessing();
  }
  // A cutscene being skipped still runs its steps but is not rendered.
  const bool skipping = world.CutMode.running && world.CutMode.skipping;
  if (!skipping) {
    device.Render(kCleared, world.view.ShakeX == 0 && world.view.ShakeY == 0, [this, &device] {
      powerdeviceRender(context_);
      if (context_.video != nullptr) context_.video->Draw(device);
    });
  }
  RunDueSteps();
  // The state is read again because the steps just run may have started or ended the skipping.
  if (!(world.CutMode.running && world.CutMode.skipping)) device.Flip();
  // The scene filled in this frame becomes the one shown in the next.
  world.targets.SceneParity = 1 - world.targets.SceneParity;
}

}  // namespace quenplay
