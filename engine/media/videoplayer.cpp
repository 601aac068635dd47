/*
 * Stands in for a real player by checking only that the file exists and remembering whether a
 * video counts as playing.
 */
#include "engine/media/videoplayer.h"

#include <system_error>

namespace quenplay {

std::optional<double> NullVideoPlayer::Play(const std::filesystem::path& file, const VideoArea&,
                                            std::string* error) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    if (error != nullptr) *error = file.filename().string() + ": no such file";
    // A failed start also ends the video started before.
    playing_ = false;
    return std::nullopt;
  }
  playing_ = true;
  return 0.0;
}

}  // namespace quenplay
