/*
 * Passes Play and Stop on to the inner player and adds one text line for each call, in the order
 * of the calls.
 */
#include "engine/media/recordingvideoplayer.h"

#include <cstdio>

namespace quenplay {

std::optional<double> RecordingVideoPlayer::Play(const std::filesystem::path& file,
                                                 const VideoArea& area, std::string* error) {
  // The inner player goes first, because the line ends with its result.
  const std::optional<double> length = inner_.Play(file, area, error);
  std::string line = "play " + file.filename().string() + " " + std::to_string(area.x) + " " +
                     std::to_string(area.y) + " " + std::to_string(area.width) + " " +
                     std::to_string(area.height);
  if (length) {
    char seconds[32];
    // %g drops trailing zeros, so 3.5 is written as 3.5 and 0 as 0.
    std::snprintf(seconds, sizeof seconds, "%g", *length);
    line += std::string(" length=") + seconds;
  } else {
    line += " failed";
  }
  lines_.push_back(std::move(line));
  return length;
}

void RecordingVideoPlayer::Stop() {
  inner_.Stop();
  lines_.push_back("stop");
}

}  // namespace quenplay
