#pragma once
// What the media preview plays through: a sound device of its own (closing the preview ends
// only its own sound) and a video opener. The editor's backend is the OpenAL device with the
// ffmpeg decoder (editor/editors/preview/ui/devicemediabackend.h); headless tests use the null
// backend, which opens sounds to learn their length but plays nothing and shows no video.
#include <QImage>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/audio/audiodevice.h"

namespace quendrel {

// A video opened for the preview: its pictures in display order and its sound track.
class PreviewVideo {
public:
  virtual ~PreviewVideo() = default;
  // The next picture and when it is shown (seconds from the start); false at the end.
  virtual bool NextFrame(QImage& picture, double& seconds) = 0;
  // Back to the first picture.
  virtual void Rewind() = 0;
  // The sound track as the bytes of a sound file the device opens as a stream; empty for none.
  virtual std::vector<std::uint8_t> SoundTrack() = 0;
};

class MediaPreviewBackend {
public:
  virtual ~MediaPreviewBackend() = default;
  virtual platform::AudioDevice& Audio() = 0;
  // Null when the file cannot be opened as a video.
  virtual std::unique_ptr<PreviewVideo> OpenVideo(const std::filesystem::path& file) = 0;
};

}  // namespace quendrel
