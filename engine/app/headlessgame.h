#pragma once
// A game started as the engine starts it, without a window, GL or sound output: GameSession's
// start-up and shutdown over a device that only records what is drawn and a sound device that
// plays nothing, and the game's core (GameLogic) on a clock the caller moves. Like a running
// game it makes saves/, data/temp and ichlaufe.txt and removes the last two at the end, and it
// honours the live-test files. Error boxes are written to stderr. The steps tool runs games so.
// Its sound device records every call (over a device that plays nothing), for the tools and
// tests; so does its video player, which opens and times videos (their sound tracks go to the
// sound device) and shows nothing.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/gamelogic.h"
#include "engine/app/gamevideoplayer.h"
#include "engine/app/runninggame.h"
#include "engine/app/sessionscripthost.h"
#include "engine/media/recordingvideoplayer.h"
#include "engine/startup/gamesession.h"
#include "platform/audio/nullaudiodevice.h"
#include "platform/audio/recordingaudiodevice.h"
#include "platform/canvas/recordingcanvas.h"

namespace quenplay {

struct World;

class HeadlessGame final : public StartupHost, public RunningGame {
 public:
  // The clock must outlive the game.
  explicit HeadlessGame(const platform::Clock& clock);
  // Ends a started game: the whole shutdown, or after the builder's stop marker only what
  // the quick end does.
  ~HeadlessGame() override;
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  // Start-up; false when the game cannot start (its message has been written).
  bool Start(const StartupRequest& request);

  World& world() override { return *world_; }
  GameSession& session() { return session_; }
  // Valid after a successful Start.
  GameLogic& logic() override { return *logic_; }
  // What the game asked of its sound since the sound opened; null before start-up opened it.
  const platform::RecordingAudioDevice* audio() const { return recording_.get(); }
  platform::RecordingAudioDevice* audio() { return recording_.get(); }
  // What the game asked of its video player since the sound opened; null before.
  const RecordingVideoPlayer* video() const { return recordingVideo_.get(); }

  // One logic step, after which ActionLine holds what the interface pass would draw; nothing
  // once the game has ended.
  void Step();
  // The game ended itself: the builder's stop marker or a script's quit.
  bool Ended() const;

  // Start-up's host.
  DisplayMode GetDisplayMode() override { return {}; }
  platform::GraphicsDevice* OpenScreen(const ScreenRequest& request, std::string& error) override;
  platform::AudioDevice& OpenSound(bool reverb) override;
  void StartFrameTimer() override {}
  void StopFrameTimer() override {}
  void ExecuteScriptCommand(std::string_view line) override;
  void CloseScreen(const DisplayMode& desktop) override;
  void CloseSound() override;
  void ShowErrorBox(const std::string& text) override;

 private:
  const platform::Clock& clock_;
  std::unique_ptr<World> world_;
  GameSession session_;
  std::unique_ptr<platform::RecordingCanvas> device_;
  std::unique_ptr<platform::NullAudioDevice> audio_;
  std::unique_ptr<platform::RecordingAudioDevice> recording_;
  std::unique_ptr<GameVideoPlayer> video_;
  std::unique_ptr<RecordingVideoPlayer> recordingVideo_;
  std::unique_ptr<SessionScriptHost> host_;
  LogicApp logicApp_;
  std::unique_ptr<GameLogic> logic_;
};

}  // namespace quenplay
