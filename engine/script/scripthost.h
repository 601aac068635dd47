#pragma once
// What the interpreter asks of the engine around it: the pointer handler, the media loaders,
// the sound device, the video player, the render targets of screen effects, save games, the developer console, quitting, the clock and a random
// generator.
//
// The engine gives the interpreter one ScriptHost; tests use RecordingScriptHost, which does
// nothing but note every call and answers from fields a test sets.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/media/videoplayer.h"
#include "engine/world/tables.h"
#include "platform/audio/audiodevice.h"

namespace quenplay::script {

// The local date and time of day.
struct LocalTime {
  int year = 2001;
  int month = 1;
  int day = 1;
  double secondsOfDay = 0.0;  // 0 <= s < 86400
};

class ScriptHost {
 public:
  virtual ~ScriptHost() = default;

  // Appends a line to the developer console's log.
  virtual void AddConsoleLine(const std::string& text) = 0;
  // The pointer handler with the last known pointer position (game pixels): rebuilds the hover
  // state and queues its mouse events.
  virtual void PointerMoved(int x, int y) = 0;
  // Repeats the last click with the selected command on the hot spot under the pointer.
  virtual void RepeatClick() = 0;
  virtual void LoadImage(const std::string& name) = 0;
  virtual void LoadSound(const std::string& name, int mode) = 0;
  // The sound device the game plays through; null when it has none.
  virtual platform::AudioDevice* Audio() { return nullptr; }
  // The sound file `file` (a bare name) in data/temp, unpacked from sfx.dat when it is not
  // there yet; empty when it cannot be had.
  virtual std::filesystem::path UnpackedSound(const std::string& file) {
    (void)file;
    return {};
  }
  // The music file `file` (a bare name) in data/temp, where start-up unpacked music.dat: the
  // file of that name in any letter case, else the path it would have; empty without a game
  // folder.
  virtual std::filesystem::path MusicFile(const std::string& file) {
    (void)file;
    return {};
  }
  // The video file `file` (a bare name) in data/temp, unpacked from movie.dat when it is not
  // there yet; empty when it cannot be had.
  virtual std::filesystem::path UnpackedMovie(const std::string& file) {
    (void)file;
    return {};
  }
  // The player videos are shown with; null when the game has none.
  virtual VideoPlayer* Video() { return nullptr; }
  // Makes the render targets the screen effect `effect` (its lower-case name) needs, and the
  // scene pair while post-processing is on. Nothing without a graphics device.
  virtual void MakeEffectTargets(std::string_view effect) { (void)effect; }
  virtual void SaveGame(int slot) = 0;
  virtual void LoadGame(int slot) = 0;
  // Closes the game's main window (the engine's shutdown follows).
  virtual void Quit() = 0;
  virtual LocalTime Now() = 0;
  // A uniformly distributed integer 0..range-1 (range >= 1).
  virtual int Random(int range) = 0;
  // The system pointer in screen pixels, and the screen position of the game window's client
  // area.
  virtual IntPoint SystemPointer() = 0;
  virtual void MoveSystemPointer(int x, int y) = 0;
  virtual IntPoint ClientOrigin() = 0;
  // A room with an active effect shape is being shown: the mirror render targets are made
  // when they do not exist yet. Nothing where there is no graphics device.
  virtual void MakeMirrorTargets() {}
  // The room on show is kept as a picture for a blending transition (the fade snapshot).
  // Nothing where there is no graphics device.
  virtual void CaptureRoomPicture() {}
};

// Notes every call in `calls` ("PointerMoved 10 20", "LoadGame 3" ...) and console lines in
// `console`; the clock, the pointer and the window origin are fields; Random is a seeded
// generator. Sound: Audio() is the field `audio`; LoadSound also hands its call to
// `loadSound` when set (a test's sound cache); UnpackedSound answers from `soundFiles`,
// MusicFile from `musicFolder`. Video: Video() is the field `video`, UnpackedMovie answers from
// `movieFiles`. MakeEffectTargets is noted in `calls`.
class RecordingScriptHost : public ScriptHost {
 public:
  explicit RecordingScriptHost(std::uint32_t seed = 1) : random_(seed) {}

  void AddConsoleLine(const std::string& text) override;
  void PointerMoved(int x, int y) override;
  void RepeatClick() override;
  void LoadImage(const std::string& name) override;
  void LoadSound(const std::string& name, int mode) override;
  platform::AudioDevice* Audio() override { return audio; }
  std::filesystem::path UnpackedSound(const std::string& file) override;
  std::filesystem::path MusicFile(const std::string& file) override;
  std::filesystem::path UnpackedMovie(const std::string& file) override;
  VideoPlayer* Video() override { return video; }
  void MakeEffectTargets(std::string_view effect) override;
  void SaveGame(int slot) override;
  void LoadGame(int slot) override;
  void Quit() override;
  LocalTime Now() override { return now; }
  int Random(int range) override;
  IntPoint SystemPointer() override { return pointer; }
  void MoveSystemPointer(int x, int y) override;
  IntPoint ClientOrigin() override { return clientOrigin; }
  void MakeMirrorTargets() override;
  void CaptureRoomPicture() override;

  std::vector<std::string> calls;
  std::vector<std::string> console;
  LocalTime now;
  IntPoint pointer;
  IntPoint clientOrigin;
  platform::AudioDevice* audio = nullptr;
  std::function<void(const std::string& name, int mode)> loadSound;
  std::vector<std::pair<std::string, std::filesystem::path>> soundFiles;  // bare name, path
  std::filesystem::path musicFolder;  // MusicFile answers musicFolder / file (empty: nothing)
  std::vector<std::pair<std::string, std::filesystem::path>> movieFiles;  // bare name, path
  VideoPlayer* video = nullptr;

 private:
  std::mt19937 random_;
};

}  // namespace quenplay::script
