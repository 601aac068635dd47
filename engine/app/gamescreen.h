#pragma once
// The game's screen: the GL device at the back-buffer size, the frame timer and the frame
// loop drawing the world and the game's interface pass on it. Start-up opens it once the game
// data is read and makes the start-up render targets after the fonts and permanent images; the
// application then has the timer call the frame loop on every idle pass.
#include <memory>
#include <string>

#include "engine/app/windowpointer.h"
#include "engine/render/frameloop.h"
#include "engine/render/interfacepass.h"
#include "engine/world/world.h"
#include "platform/canvas/frametimer.h"
#include "platform/gl/gldevice.h"

namespace quenplay {

struct GameScreenOptions {
  std::string title = "Engine";  // UTF-8
  bool fullscreen = false;
  bool vsync = true;
  bool hidden = false;  // no window shown: headless runs
};

class GameScreen {
 public:
  // Sets the screen and scene sizes from the game size, opens the device at the back-buffer
  // size and applies the canvas smoothing. nullptr with the reason in `error` when the device
  // cannot be opened. The world and the clock must outlive the screen.
  static std::unique_ptr<GameScreen> Open(World& world, const GameScreenOptions& options,
                                          const platform::Clock& clock, std::string* error);

  // The 13 noise and scan-line targets, and the scene pair when post-processing is on.
  void MakeStartupTargets();

  platform::GlDevice& Device() { return *device_; }
  platform::FrameTimer& Timer() { return timer_; }
  FrameLoop& Frames() { return *frames_; }

 private:
  GameScreen(std::unique_ptr<platform::GlDevice> device, const platform::Clock& clock,
             World& world);

  std::unique_ptr<platform::GlDevice> device_;
  platform::FrameTimer timer_;
  DesktopPointer desktopPointer_;
  GameInterfacePass interface_;
  std::unique_ptr<FrameLoop> frames_;
};

}  // namespace quenplay
