#pragma once
// A game run of the engine: start-up in its fixed order, and the shutdown that undoes it.
//
// Start-up, after the single-instance lock and the splash (the application's):
//    1  the world's resets before the game data      13  run-time reset of the world
//    4  the desktop's display mode                   14  data/temp, the restart snapshot
//    5  the game archive must be in data/            15  music.dat unpacked into data/temp
//    6  saves/ and saves.ini, made when missing      16  the game window and graphics device
//    8  the game data loader                         17  hole picture, fonts, permanent images
//   10  data/config.cfg                              18  render targets
//   11  the switches of the first six arguments      19  sound (no output: plays nothing)
//   12  window or full screen, client size           20  walk sounds of placed characters
//                                                    22  the running marker ichlaufe.txt
//                                                    24  the frame timer starts
// Step 14 writes the restart snapshot through the session's save service (save slot 99).
// A failed step shows its error box and ends the run: nothing after it runs, and data/temp
// is removed again when it was made.
//
// Shutdown stops the timer, frees the media, turns the reverb off, closes the graphics device
// (the display mode goes back to the desktop's) and the sound, then removes ichlaufe.txt and
// data/temp (never following links). The builder's stop marker quits at once with only the
// closing of the devices and the removal of the two.
//
// Everything that needs a window, GL or a sound device goes through StartupHost, so the
// sequence runs in tests with a fake one.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/loader/gameloader.h"
#include "engine/logic/steprandom.h"
#include "engine/startup/engineconfig.h"

namespace platform {
class AudioDevice;
class GraphicsDevice;
}  // namespace platform

namespace quenplay {

struct World;
class MediaArchives;
class ImageCache;
class SaveGames;
class SoundCache;

// Exit codes of the engine.
inline constexpr int kExitOk = 0;
inline constexpr int kExitStartupFailed = 1;
inline constexpr int kExitAlreadyRunning = 2;

inline constexpr char kGraphicsFailed[] =
    "Could not start graphics. Maybe DirectX 9 must be installed or higher!!";

struct DisplayMode {
  int width = 0;
  int height = 0;
  int bits = 0;
  int refresh = 0;
};

// The game window as start-up asks for it.
struct ScreenRequest {
  std::string title;  // CP-1252
  int width = 0;      // client area and back buffer (ScreenWidth x ScreenHeight)
  int height = 0;
  bool fullscreen = false;  // the display switched to width x height at `bits` and `refresh`
  int bits = 32;
  int refresh = 0;
  bool vsync = true;
  bool antialias = true;  // the canvas's smoothing
};

// What start-up and shutdown need of the application around them.
class StartupHost {
 public:
  virtual ~StartupHost() = default;
  virtual DisplayMode GetDisplayMode() = 0;
  // Opens the game window and its graphics device; null with the reason when it cannot.
  virtual platform::GraphicsDevice* OpenScreen(const ScreenRequest& request,
                                               std::string& error) = 0;
  // The frame loop's render targets on the device just opened.
  virtual void MakeRenderTargets() {}
  // The sound output, with reverb when `reverb` and the output has it. Never fails: without
  // sound output a device that plays nothing.
  virtual platform::AudioDevice& OpenSound(bool reverb) = 0;
  virtual void StartFrameTimer() = 0;
  virtual void StopFrameTimer() = 0;
  // Runs one script command (shutdown turns the reverb off with one).
  virtual void ExecuteScriptCommand(std::string_view line) = 0;
  // Closes the graphics device and the window and puts the display back into `desktop`.
  virtual void CloseScreen(const DisplayMode& desktop) = 0;
  virtual void CloseSound() = 0;
  // The error box (OK button). `text` is CP-1252.
  virtual void ShowErrorBox(const std::string& text) = 0;
};

struct StartupRequest {
  std::filesystem::path gameFolder;    // folder of the running program
  std::string executableName;          // its file name
  std::vector<std::string> arguments;  // after the program name, CP-1252
};

class GameSession {
 public:
  // The world must outlive the session.
  explicit GameSession(World& world);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // Runs start-up (see above); false when the game cannot start.
  bool Startup(const StartupRequest& request, StartupHost& host);
  // The whole shutdown; nothing when the game is not running.
  void Shutdown(StartupHost& host);
  // The builder's stop marker: closes the devices, removes ichlaufe.txt and data/temp, and
  // nothing more.
  void QuitAtOnce(StartupHost& host);

  bool Running() const { return running_; }
  World& world() { return world_; }
  const std::filesystem::path& gameFolder() const { return gameFolder_; }
  const GameData& data() const { return data_; }
  const RunSettings& settings() const { return settings_; }
  const DisplayMode& desktop() const { return desktop_; }
  const ScreenRequest& screen() const { return screen_; }
  // Null before start-up opened them and after shutdown.
  MediaArchives* archives() { return archives_.get(); }
  ImageCache* images() { return images_.get(); }
  SoundCache* sounds() { return sounds_.get(); }
  // The save service (savegame and loadgame); null before start-up has read the game data.
  SaveGames* saves() { return saves_.get(); }
  platform::GraphicsDevice* device() { return device_; }
  platform::AudioDevice* audio() { return audio_; }
  // The game's one random generator: the interpreter, the logic step and start-up's own resets
  // draw from it. Start-up seeds it afresh from the system, or with the seed fixed here (tests
  // and tools that replay a run).
  StepRandom& random() { return random_; }
  void FixRandomSeed(std::uint64_t seed) { fixedSeed_ = seed; }

 private:
  bool Fail(StartupHost& host, const std::string& message);
  void ResetRun();
  void LoadStartupMedia(StartupHost& host);
  void RemoveFolderFiles();
  // The caches, screen and sound go, then ichlaufe.txt and data/temp.
  void CloseDevices(StartupHost& host);

  World& world_;
  std::filesystem::path gameFolder_;
  GameData data_;
  RunSettings settings_;
  DisplayMode desktop_;
  ScreenRequest screen_;
  std::unique_ptr<MediaArchives> archives_;
  std::unique_ptr<ImageCache> images_;
  std::unique_ptr<SoundCache> sounds_;
  std::unique_ptr<SaveGames> saves_;
  platform::GraphicsDevice* device_ = nullptr;
  platform::AudioDevice* audio_ = nullptr;
  StepRandom random_;
  std::optional<std::uint64_t> fixedSeed_;
  bool tempMade_ = false;
  bool running_ = false;
};

}  // namespace quenplay
