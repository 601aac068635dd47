#pragma once
// The sound cache: sounds of sfx.dat unpacked into data/temp and opened as streams of the audio
// device in one of the three channel groups (speech history, effect ring, loop ring). Nothing
// is played here; the sound commands play the channel they are given.
#include <string_view>

#include "engine/media/mediaarchives.h"
#include "platform/audio/audiodevice.h"

namespace quenplay {

struct World;

// loadsound modes besides the effect channels 0..9.
inline constexpr int kSpeechSound = -1;
inline constexpr int kUnpackOnly = 10;
inline constexpr int kFirstLoopMode = 11;

class SoundCache {
 public:
  SoundCache(World& world, MediaArchives& archives, platform::AudioDevice& device);

  // Unpacks the sound `name` of Sounds when data/temp lacks it and opens a stream for `mode`:
  // kSpeechSound the newest entry of SpeechHistory (the older ones move one place back, the
  // eleventh is freed), 0..9 the next of the five effect channels, kFirstLoopMode and above the
  // next of the five loop channels, kUnpackOnly no stream. The stream is opened with reverb
  // first and without when that fails, and plays at its sample rate scaled to the timer speed.
  // Returns the new stream (0 for none). An unknown sound or a file that cannot be unpacked
  // changes nothing.
  platform::SoundHandle loadsound(std::string_view name, int mode);

  // Frees the streams of every channel group (shutdown).
  void FreeAllSounds();

 private:
  platform::SoundHandle Open(const std::filesystem::path& file, float& rate);

  World& world_;
  MediaArchives& archives_;
  platform::AudioDevice& device_;
};

}  // namespace quenplay
