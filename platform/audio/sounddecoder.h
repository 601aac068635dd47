#pragma once
// Decoded sample frames of one channel, read a little at a time while it plays.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace platform {

class SoundDecoder {
public:
  virtual ~SoundDecoder() = default;

  // 1 (mono) or 2 (stereo, interleaved): what Read delivers.
  virtual int Channels() const = 0;
  virtual int SampleRate() const = 0;
  virtual double LengthSeconds() const = 0;

  // Decodes up to `frames` frames of float samples into `out`; returns the frames written, 0 at
  // the end. While looping it starts over at the end and only a sound without any frames ends.
  virtual int Read(float* out, int frames) = 0;
  // Back to the start point.
  virtual void Rewind() = 0;
  virtual void SetLooping(bool loop) = 0;
  // Tracker music: the order Rewind goes to. Others ignore it.
  virtual void SetStartOrder(int /*order*/) {}
};

// A sound file through libsndfile; nullptr when it cannot be opened as one.
std::unique_ptr<SoundDecoder> OpenStreamDecoder(const std::filesystem::path& file);
std::unique_ptr<SoundDecoder> OpenStreamDecoder(std::vector<std::uint8_t> bytes);
// Tracker music through libopenmpt, rendered at `renderRate` Hz; nullptr when it is none.
std::unique_ptr<SoundDecoder> OpenModuleDecoder(std::vector<std::uint8_t> bytes, int renderRate);

}  // namespace platform
