#pragma once
// Small video clips for the tests that decode video, made by the ffmpeg program (a fixture
// tool that tools/install-deps.sh installs): a picture of one colour, optionally with a sine
// tone as its sound track.
#include <filesystem>
#include <string>

namespace testsupport {

struct ClipOptions {
  int width = 64;
  int height = 48;
  int fps = 10;
  double seconds = 1.0;
  std::string colour = "0xff0000";  // ffmpeg colour of the whole picture
  int toneHz = 0;                   // 0: no sound track
  int toneRate = 22050;
};

// Writes an AVI (MPEG-4 video, 16-bit PCM sound). False when ffmpeg is missing or fails.
bool WriteClip(const std::filesystem::path& file, const ClipOptions& clip = {});

}  // namespace testsupport
