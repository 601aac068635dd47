#pragma once
// A video player that writes down what was asked of it and passes every call on to another
// player: "play intro.avi 0 0 640 480 length=3.5", "play broken.avi 0 0 640 480 failed",
// "stop". Tests and the steps tool (VideoCalls) read what a game asked of its video.
#include <string>
#include <vector>

#include "engine/media/videoplayer.h"

namespace quenplay {

class RecordingVideoPlayer final : public VideoPlayer {
 public:
  // The inner player must outlive this one.
  explicit RecordingVideoPlayer(VideoPlayer& inner) : inner_(inner) {}

  const std::vector<std::string>& Lines() const { return lines_; }
  void Clear() { lines_.clear(); }

  std::optional<double> Play(const std::filesystem::path& file, const VideoArea& area,
                             std::string* error) override;
  void Stop() override;
  bool Playing() const override { return inner_.Playing(); }
  void Draw(platform::GraphicsDevice& device) override { inner_.Draw(device); }

 private:
  VideoPlayer& inner_;
  std::vector<std::string> lines_;
};

}  // namespace quenplay
