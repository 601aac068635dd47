/*
 * Plays the application's part for a session: start-up and shutdown call back into this object to
 * open and close the devices, and each Step runs one logic frame without drawing it. Start must
 * succeed before there is a core to step; until then script commands are dropped and Ended is
 * false.
 */
#include "engine/app/headlessgame.h"

#include <cstdio>

#include "common/text/cp1252.h"
#include "engine/render/actionline.h"
#include "engine/world/world.h"

namespace quenplay {

HeadlessGame::HeadlessGame(const platform::Clock& clock)
    : clock_(clock), world_(std::make_unique<World>()), session_(*world_) {}

// The session is ended in the body, while the members and overrides it calls back into still
// exist.
HeadlessGame::~HeadlessGame() {
  if (!session_.Running()) return;
  if (logic_ && logic_->QuitRequested()) {
    session_.QuitAtOnce(*this);
  } else {
    session_.Shutdown(*this);
  }
}

bool HeadlessGame::Start(const StartupRequest& request) {
  if (!session_.Startup(request, *this)) return false;
  host_ = std::make_unique<SessionScriptHost>(session_);
  logic_ = std::make_unique<GameLogic>(session_, *host_, logicApp_, clock_);
  // The pointer handlers live inside the logic, which itself needs the host to be built, so the
  // host can only be given them afterwards.
  host_->SetPointer(&logic_->pointer());
  host_->SetVideo(recordingVideo_.get());
  return true;
}

void HeadlessGame::Step() {
  if (!logic_ || Ended()) return;
  logic_->ProcessFrame();
  // No frame is drawn: the action line is composed as the interface pass composes it.
  world_->pointer.ActionLine = ComposeActionLine(*world_).text;
  // Only textures are made and freed between frames; their lines are of no use here.
  device_->ClearLines();
}

bool HeadlessGame::Ended() const {
  return logic_ && (logic_->QuitRequested() || host_->QuitAsked());
}

platform::GraphicsDevice* HeadlessGame::OpenScreen(const ScreenRequest&, std::string&) {
  device_ = std::make_unique<platform::RecordingCanvas>();
  return device_.get();
}

platform::AudioDevice& HeadlessGame::OpenSound(bool) {
  audio_ = std::make_unique<platform::NullAudioDevice>();
  recording_ = std::make_unique<platform::RecordingAudioDevice>(*audio_);
  video_ = std::make_unique<GameVideoPlayer>(*recording_, clock_);
  recordingVideo_ = std::make_unique<RecordingVideoPlayer>(*video_);
  return *recording_;
}

void HeadlessGame::ExecuteScriptCommand(std::string_view line) {
  if (logic_) logic_->interpreter().ExecuteScriptCommand(line);
}

void HeadlessGame::CloseScreen(const DisplayMode&) { device_.reset(); }

void HeadlessGame::CloseSound() {
  // The host's borrowed pointer is cleared before the player goes. Then each object is released
  // before the one it was built over.
  if (host_) host_->SetVideo(nullptr);
  recordingVideo_.reset();
  video_.reset();
  recording_.reset();
  audio_.reset();
}

void HeadlessGame::ShowErrorBox(const std::string& text) {
  std::fprintf(stderr, "%s\n", common::Cp1252ToUtf8(text).c_str());
}

}  // namespace quenplay
