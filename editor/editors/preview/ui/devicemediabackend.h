#pragma once
// The media preview's backends. DeviceMediaBackend plays through a sound device of the preview's
// own (OpenAL Soft by default, the null device when no output opens) and decodes videos with
// ffmpeg, their sound track played as a stream of the same device. NullMediaBackend opens sounds
// on the null device (so their rate and length are known) and opens no video: headless tests.
#include <memory>

#include "editor/editors/preview/mediabackend.h"

namespace quendrel {

class DeviceMediaBackend : public MediaPreviewBackend {
public:
  // Null: the system's sound output.
  explicit DeviceMediaBackend(std::unique_ptr<platform::AudioDevice> audio = nullptr);
  ~DeviceMediaBackend() override;

  platform::AudioDevice& Audio() override { return *audio_; }
  std::unique_ptr<PreviewVideo> OpenVideo(const std::filesystem::path& file) override;

private:
  std::unique_ptr<platform::AudioDevice> audio_;
};

class NullMediaBackend : public MediaPreviewBackend {
public:
  NullMediaBackend();
  ~NullMediaBackend() override;

  platform::AudioDevice& Audio() override { return *audio_; }
  std::unique_ptr<PreviewVideo> OpenVideo(const std::filesystem::path&) override { return nullptr; }

private:
  std::unique_ptr<platform::AudioDevice> audio_;
};

}  // namespace quendrel
