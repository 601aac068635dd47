/*
 * Opens the window's device at the size worked out from the game and puts the frame timer, the
 * frame loop and the interface pass on top of it. The constructor takes a device that is already
 * open, so a screen never exists without one.
 */
#include "engine/app/gamescreen.h"

#include "engine/render/rendertargets.h"

namespace quenplay {

GameScreen::GameScreen(std::unique_ptr<platform::GlDevice> device, const platform::Clock& clock,
                       World& world)
    : device_(std::move(device)),
      timer_(clock),
      frames_(std::make_unique<FrameLoop>(world, *device_, timer_)) {
  // The frame loop keeps using these members by address, so they are declared before it and
  // destroyed after it.
  interface_.SetSystemPointer(&desktopPointer_);
  frames_->SetInterfacePass(&interface_);
}

std::unique_ptr<GameScreen> GameScreen::Open(World& world, const GameScreenOptions& options,
                                             const platform::Clock& clock, std::string* error) {
  // Must come first, since the width and height below are read from what it sets. The sizes stay
  // set even when the device fails to open.
  SetScreenSizes(world.game, world.targets);
  platform::GlDeviceOptions gl;
  gl.title = options.title;
  gl.width = world.game.ScreenWidth;
  gl.height = world.game.ScreenHeight;
  gl.fullscreen = options.fullscreen;
  gl.vsync = options.vsync;
  gl.hidden = options.hidden;
  std::unique_ptr<platform::GlDevice> device = platform::GlDevice::Open(gl, error);
  if (!device) return nullptr;
  std::unique_ptr<GameScreen> screen(new GameScreen(std::move(device), clock, world));
  screen->device_->SetAntialias(world.targets.CanvasAntialias);
  return screen;
}

void GameScreen::MakeStartupTargets() { quenplay::MakeStartupTargets(frames_->Context()); }

}  // namespace quenplay
