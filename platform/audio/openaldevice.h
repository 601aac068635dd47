#pragma once
// Sound output through OpenAL Soft: one source per playing channel, fed from a short queue of
// decoded buffers, and the EFX reverb. The system device refills its queues from a small thread
// of its own; the loopback device refills them while it renders, so its output is exact.
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audiodevice.h"

namespace platform {

struct AudioDeviceOptions {
  // Opens the device with the reverb when it can (false: never, as with "-noeax").
  bool reverb = true;
  // An output device by its OpenAL name; empty: the system's default output.
  std::string deviceName;
};

// The system's sound output. When it cannot be opened, a NullAudioDevice: never nullptr.
std::unique_ptr<AudioDevice> OpenAudioDevice(const AudioDeviceOptions& options = {});

// A device whose output is mixed only when asked, as fast as the machine goes.
class LoopbackAudioDevice : public AudioDevice {
public:
  virtual int OutputRate() const = 0;
  // Mixes the next `frames` frames: interleaved stereo floats, 2 x frames values.
  virtual std::vector<float> Render(int frames) = 0;
};

// nullptr when the library has no loopback rendering at this rate.
std::unique_ptr<LoopbackAudioDevice> OpenLoopbackAudioDevice(int outputRate = 44100,
                                                             bool reverb = true);

}  // namespace platform
