#pragma once
// The game's video player: a video file decoded with ffmpeg, its pictures following the game's
// clock, drawn over everything else into its rectangle of the window (the frame loop calls
// Draw after the interface pass; a black rectangle until the first picture, the last picture
// once the video has run out), its sound track played through the game's sound device. A
// headless game uses it without ever drawing: the file is opened and timed and its sound track
// asked for all the same.
#include <memory>

#include "engine/media/videoplayer.h"
#include "platform/audio/audiodevice.h"
#include "platform/canvas/frametimer.h"
#include "platform/video/videoplayback.h"

namespace quenplay {

class GameVideoPlayer final : public VideoPlayer {
 public:
  // The sound device and the clock must outlive the player.
  GameVideoPlayer(platform::AudioDevice& audio, const platform::Clock& clock);
  // Stops the video: frees its texture and its sound, so destroy the player before the
  // graphics device it drew on and the sound device.
  ~GameVideoPlayer() override;
  GameVideoPlayer(const GameVideoPlayer&) = delete;
  GameVideoPlayer& operator=(const GameVideoPlayer&) = delete;

  std::optional<double> Play(const std::filesystem::path& file, const VideoArea& area,
                             std::string* error) override;
  void Stop() override;
  bool Playing() const override { return playback_ != nullptr; }
  void Draw(platform::GraphicsDevice& device) override;

  // The playback of the video shown; null when none.
  const platform::VideoPlayback* Playback() const { return playback_.get(); }

 private:
  platform::AudioDevice& audio_;
  const platform::Clock& clock_;
  std::unique_ptr<platform::VideoPlayback> playback_;
  platform::SoundHandle sound_;
  VideoArea area_;
  double start_ = 0.0;
};

}  // namespace quenplay
