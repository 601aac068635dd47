/*
 * Builds an ffmpeg argument list that draws the clip from generated lavfi sources instead of input
 * files, runs it and passes the outcome back.
 */
#include "tests/support/mediaclips.h"

#include <vector>

#include "platform/process/runquietly.h"

namespace testsupport {

bool WriteClip(const std::filesystem::path& file, const ClipOptions& clip) {
  const std::string seconds = std::to_string(clip.seconds);
  std::vector<std::string> argv = {"ffmpeg", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                                   "color=c=" + clip.colour + ":size=" + std::to_string(clip.width) + "x" +
                                       std::to_string(clip.height) + ":rate=" + std::to_string(clip.fps) +
                                       ":duration=" + seconds};
  // The tone is a second input, so it has to follow the picture's input and precede the output
  // name. With toneHz 330, toneRate 22050 and 1.5 seconds it reads
  // sine=frequency=330:sample_rate=22050:duration=1.500000.
  if (clip.toneHz > 0) {
    argv.insert(argv.end(), {"-f", "lavfi", "-i",
                             "sine=frequency=" + std::to_string(clip.toneHz) + ":sample_rate=" +
                                 std::to_string(clip.toneRate) + ":duration=" + seconds,
                             "-c:a", "pcm_s16le"});
  }
  argv.insert(argv.end(), {"-c:v", "mpeg4", "-q:v", "2", "-pix_fmt", "yuv420p", file.string()});
  return platform::RunQuietly(argv);
}

}  // namespace testsupport
