#pragma once
// The sound device the programs play through: streams of sound files, tracker music, per-channel
// volume, looping and playback rate, and one reverb environment for the whole output.
//
// Header only and free of library types, so that code which merely drives sound (the engine's
// core) can hold an AudioDevice& without linking the device library. The devices themselves are
// made by OpenAudioDevice, OpenLoopbackAudioDevice (openaldevice.h) and NullAudioDevice
// (nullaudiodevice.h).
//
// Every call takes any handle: 0, a freed one or one of another device is ignored by setters
// and answered with false / 0 by getters. All calls may come from one thread at a time or from
// several; the devices lock inside.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace platform {

// A channel of the device: an opened stream or tracker music. 0 means none.
struct SoundHandle {
  std::uint32_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(SoundHandle, SoundHandle) = default;
};

struct SoundOptions {
  // Starts over at the end (SetLooping changes it later).
  bool loop = false;
  // The channel is heard through the reverb environment as well (the "3D" channels).
  bool reverb = false;
};

// The 25 standard reverb environments by their numbers, and Off.
enum class ReverbEnvironment : int {
  Off = 0,
  PaddedCell = 1,
  Room,
  Bathroom,
  LivingRoom,
  StoneRoom,
  Auditorium,
  ConcertHall,
  Cave,
  Arena,
  Hangar,
  CarpetedHallway,
  Hallway,
  StoneCorridor,
  Alley,
  Forest,
  City,
  Mountains,
  Quarry,
  Plain,
  ParkingLot,
  SewerPipe,
  Underwater,
  Drugged,
  Dizzy,
  Psychotic,
};
inline constexpr int kReverbEnvironmentCount = 25;

class AudioDevice {
public:
  virtual ~AudioDevice() = default;

  // False for the device that plays nothing (no sound output could be opened).
  virtual bool HasOutput() const = 0;
  // SetReverb has an effect.
  virtual bool ReverbAvailable() const = 0;

  // A stream of a sound file (WAV, OGG Vorbis, FLAC, MP3, MP2, MP1). 0 when it cannot be opened.
  virtual SoundHandle OpenStream(const std::filesystem::path& file, SoundOptions options) = 0;
  virtual SoundHandle OpenStreamFromMemory(std::vector<std::uint8_t> bytes,
                                           SoundOptions options) = 0;
  // Tracker music (mod, xm, s3m, it, mo3, umx). 0 when it cannot be opened.
  virtual SoundHandle OpenMusic(const std::filesystem::path& file, SoundOptions options) = 0;
  virtual SoundHandle OpenMusicFromMemory(std::vector<std::uint8_t> bytes,
                                          SoundOptions options) = 0;
  // Stops the channel and releases it; the handle is dead afterwards.
  virtual void Free(SoundHandle sound) = 0;

  // Starts the channel from its beginning (tracker music: from its start order), also when it
  // plays already.
  virtual void Play(SoundHandle sound) = 0;
  virtual void Stop(SoundHandle sound) = 0;
  // Started and not yet stopped or run out. Paused output does not change it.
  virtual bool IsPlaying(SoundHandle sound) = 0;

  virtual void SetLooping(SoundHandle sound, bool loop) = 0;
  // 0.0 (silent) to 1.0 (as recorded); values outside are clamped.
  virtual void SetVolume(SoundHandle sound, float volume) = 0;
  // The channel's own rate as opened, in Hz (tracker music: the rate it is rendered at).
  virtual float SampleRate(SoundHandle sound) = 0;
  // Plays the channel at this rate in Hz: twice the sample rate is twice as fast and an octave
  // higher. Rates of 0 or below are ignored.
  virtual void SetFrequency(SoundHandle sound, float hz) = 0;
  // Length in seconds at the sample rate; 0 when unknown.
  virtual double LengthSeconds(SoundHandle sound) = 0;
  // Tracker music only: the order the next Play starts at (row 0). Streams ignore it.
  virtual void SetMusicOrder(SoundHandle sound, int order) = 0;

  // The reverb that channels opened with `reverb` are heard through (none at first); Off
  // silences it; numbers outside 1..25 change nothing.
  virtual void SetReverb(ReverbEnvironment environment) = 0;

  // Holds all output (every playing channel stays where it is) and lets it go on again.
  virtual void PauseOutput() = 0;
  virtual void ResumeOutput() = 0;
};

}  // namespace platform
