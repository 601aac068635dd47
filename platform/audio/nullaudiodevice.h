#pragma once
// The device used when no sound output can be opened: it takes every call and plays nothing.
// Sound files are still opened, so that their sample rate and length are known and a game
// times its voices as it would with sound.
#include <mutex>
#include <unordered_map>

#include "platform/audio/audiodevice.h"
#include "platform/audio/sounddecoder.h"

namespace platform {

class NullAudioDevice final : public AudioDevice {
public:
  bool HasOutput() const override { return false; }
  bool ReverbAvailable() const override { return false; }

  SoundHandle OpenStream(const std::filesystem::path& file, SoundOptions options) override;
  SoundHandle OpenStreamFromMemory(std::vector<std::uint8_t> bytes, SoundOptions options) override;
  SoundHandle OpenMusic(const std::filesystem::path& file, SoundOptions options) override;
  SoundHandle OpenMusicFromMemory(std::vector<std::uint8_t> bytes, SoundOptions options) override;
  void Free(SoundHandle sound) override;

  void Play(SoundHandle) override {}
  void Stop(SoundHandle) override {}
  bool IsPlaying(SoundHandle) override { return false; }

  void SetLooping(SoundHandle, bool) override {}
  void SetVolume(SoundHandle, float) override {}
  float SampleRate(SoundHandle sound) override;
  void SetFrequency(SoundHandle, float) override {}
  double LengthSeconds(SoundHandle sound) override;
  void SetMusicOrder(SoundHandle, int) override {}

  void SetReverb(ReverbEnvironment) override {}
  void PauseOutput() override {}
  void ResumeOutput() override {}

private:
  SoundHandle Add(std::unique_ptr<SoundDecoder> decoder);

  std::mutex mutex_;
  std::unordered_map<std::uint32_t, std::unique_ptr<SoundDecoder>> sounds_;
  std::uint32_t nextId_ = 1;
};

}  // namespace platform
