/*
 * Connects the preview's interfaces to the platform's audio and video code. The device backend
 * owns one sound device, either handed in or opened by its constructor, and wraps each video it
 * opens in an adapter that turns decoder frames into images. The null backend owns a null device
 * instead.
 */
#include "editor/editors/preview/ui/devicemediabackend.h"

#include "platform/audio/nullaudiodevice.h"
#include "platform/audio/openaldevice.h"
#include "platform/video/videodecoder.h"

namespace quendrel {
namespace {

class DecodedVideo : public PreviewVideo {
public:
  DecodedVideo(std::unique_ptr<platform::VideoDecoder> decoder, std::filesystem::path file)
      : decoder_(std::move(decoder)), file_(std::move(file)) {}

  bool NextFrame(QImage& picture, double& seconds) override {
    platform::VideoFrame frame;
    // A frame without pixels counts as the end of the video too, and leaves both output arguments
    // untouched.
    if (!decoder_->Read(frame) || frame.image.empty()) return false;
    const platform::Image& image = frame.image;
    // Copied because the QImage only borrows the pixels of the local frame, which is gone after
    // the return.
    picture = QImage(image.pixels.data(), image.width, image.height, image.width * 4, QImage::Format_RGBA8888).copy();
    seconds = frame.seconds;
    return true;
  }
  void Rewind() override { decoder_->Rewind(); }
  // Works from the file path and not through decoder_, which is why the path is kept beside it.
  std::vector<std::uint8_t> SoundTrack() override { return platform::DecodeSoundTrack(file_); }

private:
  std::unique_ptr<platform::VideoDecoder> decoder_;
  std::filesystem::path file_;
};

}  // namespace

DeviceMediaBackend::DeviceMediaBackend(std::unique_ptr<platform::AudioDevice> audio) : audio_(std::move(audio)) {
  if (!audio_) {
    platform::AudioDeviceOptions options;
    options.reverb = false;  // the preview plays files as they are
    audio_ = platform::OpenAudioDevice(options);
  }
}

DeviceMediaBackend::~DeviceMediaBackend() = default;

std::unique_ptr<PreviewVideo> DeviceMediaBackend::OpenVideo(const std::filesystem::path& file) {
  std::unique_ptr<platform::VideoDecoder> decoder = platform::VideoDecoder::Open(file);
  if (!decoder) return nullptr;
  return std::make_unique<DecodedVideo>(std::move(decoder), file);
}

NullMediaBackend::NullMediaBackend() : audio_(std::make_unique<platform::NullAudioDevice>()) {}
NullMediaBackend::~NullMediaBackend() = default;

}  // namespace quendrel
