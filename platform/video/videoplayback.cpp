/*
 * Steps a decoder along a clock the caller supplies and mirrors the picture due in one device
 * texture. Advance reads one picture ahead into next_ and moves it to picture_ when its time has
 * come; Texture uploads picture_ when uploaded_ is false.
 */
#include "platform/video/videoplayback.h"

#include <utility>

namespace platform {

std::unique_ptr<VideoPlayback> VideoPlayback::Open(const std::filesystem::path& file, std::string* error) {
  std::unique_ptr<VideoDecoder> decoder = VideoDecoder::Open(file, error);
  if (!decoder) return nullptr;
  return std::unique_ptr<VideoPlayback>(new VideoPlayback(std::move(decoder)));
}

VideoPlayback::VideoPlayback(std::unique_ptr<VideoDecoder> decoder) : decoder_(std::move(decoder)) {}

VideoPlayback::~VideoPlayback() { ReleaseTexture(); }

// With pictures at 0, 0.04, 0.08 and 0.12, a first Advance(0.1) passes three, leaves the one at
// 0.08 in picture_ and keeps 0.12 in next_ for a later call.
bool VideoPlayback::Advance(double seconds) {
  bool changed = false;
  while (!ended_) {
    if (!haveNext_) {
      if (!decoder_->Read(next_)) {
        ended_ = true;
        break;
      }
      haveNext_ = true;
      ++decoded_;
    }
    // The first picture shows at once; later ones when their time has come.
    if (due_ > 0 && next_.seconds > seconds) break;
    picture_ = std::move(next_.image);
    haveNext_ = false;
    ++due_;
    changed = true;
  }
  if (changed) uploaded_ = false;
  return changed;
}

TextureId VideoPlayback::Texture(GraphicsDevice& device) {
  if (device_ != &device) {
    // Frees through the old device_, so this comes before the assignment.
    ReleaseTexture();
    device_ = &device;
  }
  if (picture_.width <= 0 || picture_.height <= 0) return 0;
  if (uploaded_ && texture_ != 0) return texture_;
  const std::span<const std::uint8_t> pixels(picture_.pixels);
  const bool sameSize = picture_.width == textureWidth_ && picture_.height == textureHeight_;
  // UpdateTexture is tried only on an existing texture of the same size; otherwise, or when it
  // fails, a new one is made.
  if (texture_ == 0 || !sameSize || !device.UpdateTexture(texture_, picture_.width, picture_.height, pixels)) {
    if (texture_ != 0) device.FreeTexture(texture_);
    texture_ = device.CreateTexture(picture_.width, picture_.height, pixels);
    textureWidth_ = picture_.width;
    textureHeight_ = picture_.height;
  }
  uploaded_ = texture_ != 0;
  return texture_;
}

void VideoPlayback::ReleaseTexture() {
  if (device_ != nullptr && texture_ != 0) device_->FreeTexture(texture_);
  texture_ = 0;
  textureWidth_ = 0;
  textureHeight_ = 0;
  uploaded_ = false;
  device_ = nullptr;
}

}  // namespace platform
