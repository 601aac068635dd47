#pragma once
// A sound device that writes down every call made to it and passes the call on to another
// device (the null device in headless runs, the loopback device in tests that listen). Tests
// and the steps tool read what a game asked of its sound: which files were opened, played and
// stopped, at which volume and rate, with which reverb.
//
// Each call becomes one AudioCall and one line of text, e.g. "open 2 door.wav loop=0 reverb=1",
// "play 2", "volume 2 0.5", "frequency 2 44100", "stop 2", "free 2", "reverb 8". Handles are
// the inner device's; a failed open is recorded with handle 0.
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "platform/audio/audiodevice.h"

namespace platform {

struct AudioCall {
  enum class Kind {
    OpenStream,
    OpenMusic,
    Free,
    Play,
    Stop,
    SetLooping,
    SetVolume,
    SetFrequency,
    SetMusicOrder,
    SetReverb,
    PauseOutput,
    ResumeOutput,
  };
  Kind kind;
  std::uint32_t handle = 0;
  std::string name;    // opened file name (file name part only; "memory" for bytes)
  double value = 0.0;  // volume, frequency, order, reverb number, loop flag
  bool reverb = false; // opened with the reverb send
};

class RecordingAudioDevice final : public AudioDevice {
public:
  // The inner device must outlive this one.
  explicit RecordingAudioDevice(AudioDevice& inner) : inner_(inner) {}

  // What was asked so far, in order.
  std::vector<AudioCall> Calls() const;
  std::vector<std::string> Lines() const;
  void Clear();
  // The last volume set on a handle (1 when none was set), and whether it was played and
  // neither stopped nor freed since.
  float VolumeOf(SoundHandle sound) const;
  bool Started(SoundHandle sound) const;

  bool HasOutput() const override { return inner_.HasOutput(); }
  bool ReverbAvailable() const override { return inner_.ReverbAvailable(); }
  SoundHandle OpenStream(const std::filesystem::path& file, SoundOptions options) override;
  SoundHandle OpenStreamFromMemory(std::vector<std::uint8_t> bytes, SoundOptions options) override;
  SoundHandle OpenMusic(const std::filesystem::path& file, SoundOptions options) override;
  SoundHandle OpenMusicFromMemory(std::vector<std::uint8_t> bytes, SoundOptions options) override;
  void Free(SoundHandle sound) override;
  void Play(SoundHandle sound) override;
  void Stop(SoundHandle sound) override;
  bool IsPlaying(SoundHandle sound) override { return inner_.IsPlaying(sound); }
  void SetLooping(SoundHandle sound, bool loop) override;
  void SetVolume(SoundHandle sound, float volume) override;
  float SampleRate(SoundHandle sound) override { return inner_.SampleRate(sound); }
  void SetFrequency(SoundHandle sound, float hz) override;
  double LengthSeconds(SoundHandle sound) override { return inner_.LengthSeconds(sound); }
  void SetMusicOrder(SoundHandle sound, int order) override;
  void SetReverb(ReverbEnvironment environment) override;
  void PauseOutput() override;
  void ResumeOutput() override;

private:
  void Record(AudioCall call);

  AudioDevice& inner_;
  mutable std::mutex mutex_;
  std::vector<AudioCall> calls_;
};

// The text line of one call, as Lines() gives it.
std::string AudioCallLine(const AudioCall& call);

}  // namespace platform
