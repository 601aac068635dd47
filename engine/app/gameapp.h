#pragma once
// The engine's application: the single-instance lock, the splash, start-up (GameSession) with
// the game's screen (GameScreen: the SDL2 window with the OpenGL 3.3 device, the frame timer
// and the frame loop), the sound device and the video player the frame loop draws, the main
// loop and the shutdown.
//
// The main loop hands the window's events to the input handlers (GameInput) and, once per
// pass, the frame timer calls the frame handler: the frame loop (FrameLoop::PowertimerTimer),
// which draws the frame and runs the logic steps that are due through LogicStep. Closing the
// window, SDL's quit event (SIGTERM) or a script's quit ends the loop with the whole shutdown;
// QuitNow (the builder's stop marker) ends it at once, still removing ichlaufe.txt and
// data/temp and restoring the display.
//
// What the engine's core does each step is plugged in by the wiring (`wire`, by default
// WireGame in gamewiring.h), which runs once start-up has opened the devices.
#include <SDL.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/gameinput.h"
#include "engine/app/gamescreen.h"
#include "engine/app/gamevideoplayer.h"
#include "engine/startup/gamesession.h"
#include "engine/world/world.h"
#include "platform/audio/audiodevice.h"
#include "platform/canvas/frametimer.h"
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
  // Plugs the logic step, script commands and input into the app once start-up is done;
  // WireGame when empty.
  std::function<void(GameApp&)> wire;
  // The clock of the frame timer and the logic step (tests, tools); null: the steady clock.
  const platform::Clock* clock = nullptr;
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
  // One frame, called by the frame timer once per pass of the main loop in place of the frame
  // loop (tests and tools; they may call Screen()->Frames().PowertimerTimer() themselves).
  void SetFrameHandler(std::function<void()> frame) { frame_ = std::move(frame); }
  // One logic step, run through LogicStep.
  void SetLogicStep(std::function<void()> step) { logicStep_ = std::move(step); }
  // Runs the logic step, unless the game is ending: once Close or QuitNow was called, the
  // steps still due in this frame do nothing. The frame loop runs its due ticks through it.
  void LogicStep() {
    if (Ending()) return;
    ++steps_;
    if (logicStep_) logicStep_();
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
  // Close or QuitNow was called: the loop ends after the current frame.
  bool Ending() const { return closing_ || quitNow_; }

  World& world() { return *world_; }
  GameSession& session() { return session_; }
  // The clock of the frame timer and the logic step.
  const platform::Clock& Clock() const { return *clock_; }
  // Null outside the run.
  GameScreen* Screen() { return screen_.get(); }
  platform::GlDevice* Device() { return screen_ ? &screen_->Device() : nullptr; }
  platform::AudioDevice* Audio() { return audio_.get(); }
  // The video player the frame loop draws (made with the sound device); null outside the run.
  GameVideoPlayer* Video() { return video_.get(); }
  platform::FrameTimer* Timer() { return screen_ ? &screen_->Timer() : nullptr; }
  SDL_Window* Window() const { return screen_ ? screen_->Device().Window() : nullptr; }
  int FramesRun() const { return frames_; }
  // Logic steps run (LogicStep calls that ran).
  int StepsRun() const { return steps_; }

  // Start-up's host.
  DisplayMode GetDisplayMode() override;
  platform::GraphicsDevice* OpenScreen(const ScreenRequest& request, std::string& error) override;
  void MakeRenderTargets() override;
  platform::AudioDevice& OpenSound(bool reverb) override;
  void StartFrameTimer() override;
  void StopFrameTimer() override;
  void ExecuteScriptCommand(std::string_view line) override;
  void CloseScreen(const DisplayMode& desktop) override;
  void CloseSound() override;
  void ShowErrorBox(const std::string& text) override;

 private:
  void PumpEvents();
  void HandleEvent(const SDL_Event& event);
  // A window position in back-buffer pixels.
  void ToClient(int& x, int& y) const;

  GameAppOptions options_;
  std::unique_ptr<World> world_;
  GameSession session_;
  platform::InstanceLock lock_;
  std::unique_ptr<Splash> splash_;
  platform::SteadyClock steadyClock_;
  const platform::Clock* clock_;
  std::unique_ptr<GameScreen> screen_;
  std::unique_ptr<platform::AudioDevice> audio_;
  std::unique_ptr<GameVideoPlayer> video_;  // goes before the screen and the sound device
  std::function<void()> frame_;
  std::function<void()> logicStep_;
  std::function<void(std::string_view)> script_;
  GameInput* input_ = nullptr;
  std::vector<std::shared_ptr<void>> kept_;
  bool events_ = false;
  bool timerOn_ = false;
  bool closing_ = false;
  bool quitNow_ = false;
  bool dropConsoleText_ = false;  // the text the console key types is not passed on
  int frames_ = 0;
  int steps_ = 0;
};

}  // namespace quenplay
