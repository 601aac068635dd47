#pragma once
// Video files through ffmpeg: the pictures of a file's first video stream in display order,
// converted to RGBA8, and its first sound stream decoded whole into a WAV file image that the
// sound device plays like any other stream.
//
// One decoder reads one file from one thread; nothing is shared between decoders.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/image/image.h"

namespace platform {

struct VideoFrame {
  Image image;
  double seconds = 0.0;  // when the picture is shown, from the start of the video
};

class VideoDecoder {
public:
  // The first video stream of `file`; nullptr with the reason when the file cannot be opened,
  // holds no video stream or has no decoder for it.
  static std::unique_ptr<VideoDecoder> Open(const std::filesystem::path& file, std::string* error = nullptr);
  ~VideoDecoder();
  VideoDecoder(const VideoDecoder&) = delete;
  VideoDecoder& operator=(const VideoDecoder&) = delete;

  int Width() const;
  int Height() const;
  // Length of the file in seconds; 0 when the container does not say.
  double DurationSeconds() const;

  // The next picture; false at the end of the stream or when decoding fails.
  bool Read(VideoFrame& frame);
  // Back to the first picture; false when the file cannot be sought.
  bool Rewind();

private:
  struct Impl;
  explicit VideoDecoder(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

// The first sound stream of a media file decoded into the bytes of a WAV file (16-bit PCM, the
// stream's own rate, mono or stereo; more channels are mixed down to two by ffmpeg). Empty when
// the file holds no sound stream or it cannot be decoded (`error` says why, when given).
std::vector<std::uint8_t> DecodeSoundTrack(const std::filesystem::path& file, std::string* error = nullptr);

}  // namespace platform
