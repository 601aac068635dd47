#pragma once
// A video file played against a clock: its pictures decoded up to the one due at a time and
// that picture kept in one texture of a graphics device, whose pixels are replaced in place
// when the device can. The caller gives the times (seconds since the start) and the device.
//
// Used from one thread; the texture must be released (ReleaseTexture, or destroying the
// playback) while its device still exists.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/canvas/graphicsdevice.h"
#include "platform/video/videodecoder.h"

namespace platform {

class VideoPlayback {
public:
  // nullptr with the reason when the file has no video stream that can be decoded.
  static std::unique_ptr<VideoPlayback> Open(const std::filesystem::path& file, std::string* error = nullptr);
  ~VideoPlayback();
  VideoPlayback(const VideoPlayback&) = delete;
  VideoPlayback& operator=(const VideoPlayback&) = delete;

  int Width() const { return decoder_->Width(); }
  int Height() const { return decoder_->Height(); }
  // 0 when the file does not say.
  double DurationSeconds() const { return decoder_->DurationSeconds(); }

  // Decodes on to the picture due `seconds` after the start (the first picture at any time);
  // pictures passed over are skipped. True when the picture due changed.
  bool Advance(double seconds);
  // The last picture has been decoded; the one due stays.
  bool Ended() const { return ended_; }
  // Pictures decoded so far (shown or skipped), and pictures that became the one due.
  int PicturesDecoded() const { return decoded_; }
  int PicturesDue() const { return due_; }
  // The picture due (empty before the first Advance).
  const Image& Picture() const { return picture_; }

  // The picture due in a texture of `device`, uploaded when it changed since the last call;
  // 0 before the first picture or when the device cannot make the texture.
  TextureId Texture(GraphicsDevice& device);
  void ReleaseTexture();

private:
  explicit VideoPlayback(std::unique_ptr<VideoDecoder> decoder);

  std::unique_ptr<VideoDecoder> decoder_;
  VideoFrame next_;
  bool haveNext_ = false;
  bool ended_ = false;
  int decoded_ = 0;
  int due_ = 0;
  Image picture_;
  bool uploaded_ = false;  // the texture holds picture_
  GraphicsDevice* device_ = nullptr;
  TextureId texture_ = 0;
  int textureWidth_ = 0;
  int textureHeight_ = 0;
};

}  // namespace platform
