#pragma once
// One channel of the OpenAL device: its decoder, its attributes and, while it plays, a source
// with a queue of decoded buffers. Every call needs the device's context current and the
// device's lock held.
#include <AL/al.h>

#include <array>
#include <memory>
#include <vector>

#include "platform/audio/audiodevice.h"
#include "platform/audio/sounddecoder.h"

namespace platform {

struct AlFormats {
  ALenum mono = 0;
  ALenum stereo = 0;
};

class AlChannel {
public:
  // `reverbSlot` is the effect slot reverb channels send to (0: none); `scratch` is the
  // device's decode buffer, shared by its channels.
  AlChannel(std::unique_ptr<SoundDecoder> decoder, SoundOptions options, ALuint reverbSlot,
            AlFormats formats, std::vector<float>* scratch);
  ~AlChannel();
  AlChannel(const AlChannel&) = delete;
  AlChannel& operator=(const AlChannel&) = delete;

  // From the start; `paused` leaves it held until Resume.
  void Play(bool paused);
  void Stop();
  // Refills the queue from the decoder, restarts a source that ran dry while there was more to
  // play and ends the channel when the last buffer has been heard.
  void Update();
  bool IsPlaying();
  void Pause();
  void Resume();

  void SetLooping(bool loop);
  void SetVolume(float volume);
  void SetFrequency(float hz);
  void SetStartOrder(int order) { decoder_->SetStartOrder(order); }
  float SampleRate() const { return static_cast<float>(decoder_->SampleRate()); }
  double LengthSeconds() const { return decoder_->LengthSeconds(); }

private:
  static constexpr int kBufferCount = 4;
  static constexpr int kBufferFrames = 4096;

  bool AcquireSource();
  void ReleaseSource();
  void ApplyAttributes();
  // Decodes into the buffer; the frames decoded, 0 when the decoder had none.
  int Fill(ALuint buffer);
  void QueueMore(ALuint buffer);

  std::unique_ptr<SoundDecoder> decoder_;
  bool reverb_;
  ALuint reverbSlot_;
  AlFormats formats_;
  std::vector<float>* scratch_;
  float volume_ = 1.0f;
  float frequency_;
  ALuint source_ = 0;
  std::array<ALuint, kBufferCount> buffers_{};
  bool playing_ = false;
  // The decoder has given its last frames.
  bool drained_ = false;
};

}  // namespace platform
