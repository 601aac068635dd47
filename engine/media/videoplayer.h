#pragma once
// The video shown over the game (playavi): one at a time, stretched into a rectangle of the game
// window, with its sound track. The engine's core drives it through this interface: the
// application's player decodes the file and draws it on the graphics device, a headless game
// times the file without showing it, NullVideoPlayer plays nothing, and RecordingVideoPlayer
// writes down what was asked.
#include <filesystem>
#include <optional>
#include <string>

namespace platform {
class GraphicsDevice;
}

namespace quenplay {

// A rectangle of the game window's client area, in pixels.
struct VideoArea {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const VideoArea&) const = default;
};

class VideoPlayer {
 public:
  virtual ~VideoPlayer() = default;

  // Stops what plays and starts `file` stretched into `area`. The video's length in seconds (0
  // when the file does not say); nothing, with the reason in `error`, when the file cannot be
  // opened as a video.
  virtual std::optional<double> Play(const std::filesystem::path& file, const VideoArea& area,
                                     std::string* error) = 0;
  // Takes the video off the screen and stops its sound; nothing when none plays.
  virtual void Stop() = 0;
  // A video was started and not stopped since (one that ran out keeps its last picture).
  virtual bool Playing() const = 0;
  // Draws the picture due now into the video's rectangle; nothing while none plays.
  virtual void Draw(platform::GraphicsDevice& device) { (void)device; }
};

// Shows nothing and plays nothing: a file that exists opens with an unknown length.
class NullVideoPlayer final : public VideoPlayer {
 public:
  std::optional<double> Play(const std::filesystem::path& file, const VideoArea& area,
                             std::string* error) override;
  void Stop() override { playing_ = false; }
  bool Playing() const override { return playing_; }

 private:
  bool playing_ = false;
};

}  // namespace quenplay
