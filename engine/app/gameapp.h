#pragma once
// The engine's application: the single-instance lock, the splash, start-up (GameSession) on an
// SDL2 window with an OpenGL 3.3 device and the sound device, the main loop and the shutdown.
//
// The main loop hands the window's events to the input handlers (GameInput) and, once per
// pass, the frame timer calls the frame handler: by default it draws an empty frame and runs
// the logic steps that are due. Closing the window (or SDL's quit event) ends the loop with
// the whole shutdown; QuitNow (the builder's stop marker) ends it at once, still removing
// ichlaufe.txt and data/temp and restoring the display.
//
// What the engine's core does each frame is plugged in by the wiring (`wire`, by default
// WireGame in gamewiring.h), which runs once start-up has opened the devices.
#include <SDL.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/gameinput.h"
#include "engine/startup/gamesession.h"
#include "engine/world/world.h"
#include "platform/audio/audiodevice.h"
#include "platform/canvas/frametimer.h"
#include "platform/gl/gldevice.h"
#include "platform/instance/instancelock.h"

namespace quenplay {

class Splash;
class GameApp;

// The lock file that keeps a second game from starting while one runs.
inline constexpr char kInstanceLockName[] = "quendrelruntime";

struct GameAppOptions {
  StartupRequest request;
  // Folder of the single-instance lock; empty: the user's runtime folder.
  std::filesystem::path lockFolder;
  // No window is shown and no message box opens (tests and benchmarks).
  bool hidden = false;
  // The game closes by itself after this many frames (tests and benchmarks); 0: never.
  int frameLimit = 0;
  // Plugs the frame loop, logic step, script commands and input into the app once start-up
  // is done; WireGame when empty.
  std::function<void(GameApp&)> wire;
};

class GameApp final : public StartupHost {
 public:
  explicit GameApp(GameAppOptions options);
  ~GameApp() override;
  GameApp(const GameApp&) = delete;
  GameApp& operator=(const GameApp&) = delete;

  // Runs the game: kExitOk after a shutdown, kExitStartupFailed when start-up failed,
  // kExitAlreadyRunning when another game holds the lock.
  int Run();

  // Plug-in points for the wiring.
  // One frame, called by the frame timer once per pass of the main loop. It runs the due
  // logic steps through Timer()->Process and LogicStep.
  void SetFrameHandler(std::function<void()> frame) { frame_ = std::move(frame); }
  // One logic step, run through LogicStep.
  void SetLogicStep(std::function<void()> step) { logicStep_ = std::move(step); }
  // Runs the logic step, unless the game is ending: once Close or QuitNow was called, the
  // steps still due in this frame do nothing. Frame handlers run their due ticks through it.
  void LogicStep() {
    if (logicStep_ && !closing_ && !quitNow_) logicStep_();
  }
  // The handler of script commands the app itself runs (shutdown's "seteax (off)").
  void SetScriptCommand(std::function<void(std::string_view)> run) { script_ = std::move(run); }
  // Receives the window's key and pointer events; null: events are dropped.
  void SetInput(GameInput* input) { input_ = input; }

  // Keeps an object the wiring made until the run has ended (after the shutdown).
  template <typename T>
  T& Keep(std::unique_ptr<T> object) {
    T& kept = *object;
    kept_.push_back(std::shared_ptr<T>(std::move(object)));
    return kept;
  }

  // Closes the game window: the whole shutdown follows after the current frame.
  void Close() { closing_ = true; }
  // The builder's stop marker: the game ends after the current frame without the shutdown,
  // keeping the removal of ichlaufe.txt and data/temp and the display's restoration.
  void QuitNow() { quitNow_ = true; }

  World& world() { return *world_; }
  GameSession& session() { return session_; }
  // Null outside the run.
  platform::GlDevice* Device() { return device_.get(); }
  platform::AudioDevice* Audio() { return audio_.get(); }
  platform::FrameTimer* Timer() { return timer_.get(); }
  SDL_Window* Window() const { return device_ ? device_->Window() : nullptr; }
  int FramesRun() const { return frames_; }

  // Start-up's host.
  DisplayMode GetDisplayMode() override;
  platform::GraphicsDevice* OpenScreen(const ScreenRequest& request, std::string& error) override;
  platform::AudioDevice& OpenSound(bool reverb) override;
  void StartFrameTimer() override;
  void StopFrameTimer() override;
  void ExecuteScriptCommand(std::string_view line) override;
  void CloseScreen(const DisplayMode& desktop) override;
  void CloseSound() override;
  void ShowErrorBox(const std::string& text) override;

 private:
  void DefaultFrame();
  void PumpEvents();
  void HandleEvent(const SDL_Event& event);
  // A window position in back-buffer pixels.
  void ToClient(int& x, int& y) const;

  GameAppOptions options_;
  std::unique_ptr<World> world_;
  GameSession session_;
  platform::InstanceLock lock_;
  std::unique_ptr<Splash> splash_;
  std::unique_ptr<platform::GlDevice> device_;
  std::unique_ptr<platform::AudioDevice> audio_;
  platform::SteadyClock clock_;
  std::unique_ptr<platform::FrameTimer> timer_;
  std::function<void()> frame_;
  std::function<void()> logicStep_;
  std::function<void(std::string_view)> script_;
  GameInput* input_ = nullptr;
  std::vector<std::shared_ptr<void>> kept_;
  bool events_ = false;
  bool closing_ = false;
  bool quitNow_ = false;
  int frames_ = 0;
};

}  // namespace quenplay
