#pragma once
// One drawn frame of a running game: the frame timer's handler. It fills the mirror targets,
// draws the world pass into the scene target not shown (post-processing) with the effect
// passes that derive from the shown one, has the device render the compositor, runs the logic
// steps that are due, and flips. The picture a frame shows is the one the previous frame's
// world pass drew; the logic steps of a frame come after its render, so the picture never
// shows the world ahead of the steps.
#include <functional>

#include "engine/render/rendercontext.h"
#include "platform/canvas/frametimer.h"

namespace quenplay {

class FrameLoop {
 public:
  // The world, device and timer must outlive the loop.
  FrameLoop(World& world, platform::GraphicsDevice& device, platform::FrameTimer& timer);

  RenderContext& Context() { return context_; }
  // One logic step (the game's ProcessFrame); run once per due tick of the timer.
  void SetLogicStep(std::function<void()> step) { logic_step_ = std::move(step); }
  void SetInterfacePass(InterfacePass* pass) { context_.interfacePass = pass; }
  void SetImageCache(ImageCache* images) { context_.images = images; }
  // The video player whose picture covers the frame while a video plays (like a window in
  // front of the game's); none: no video is drawn.
  void SetVideoPlayer(VideoPlayer* video) { context_.video = video; }

  // The frame handler: the timer calls it once per idle pass.
  void PowertimerTimer();
  // Draws the world pass or the interface pass, as WorldPass says.
  void PowerTimerRender();
  // The timer's process step: one logic step.
  void PowertimerProcess();

 private:
  void RunDueSteps();
  void MirrorPasses();
  void PostProcessing();

  RenderContext context_;
  platform::FrameTimer& timer_;
  std::function<void()> logic_step_;
};

}  // namespace quenplay
