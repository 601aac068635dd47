/*
 * Passes each call to an inner device and then appends it to a list, which can be read back as
 * records or as text lines. Opening has to reach the inner device first, because its handle goes
 * into the record. VolumeOf and Started work out a sound's state by searching that list backwards,
 * so Clear also wipes what they know. The mutex guards the list, not the inner calls.
 */
#include "platform/audio/recordingaudiodevice.h"

#include <cstdio>
#include <utility>

namespace platform {

namespace {

// Six significant digits without trailing zeros: 1.0 gives "1", 44100 gives "44100", and the float
// 0.1 gives "0.1" although its double value is slightly larger.
std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

}  // namespace

// One line per call, the verb first and then the handle, as in "open 3 door.wav loop=1 reverb=0"
// or "volume 3 0.5". Reverb and the two output calls concern the whole device, so their lines
// carry no handle.
std::string AudioCallLine(const AudioCall& call) {
  using K = AudioCall::Kind;
  const std::string h = std::to_string(call.handle);
  switch (call.kind) {
    case K::OpenStream:
    case K::OpenMusic:
      return std::string(call.kind == K::OpenStream ? "open " : "openmusic ") + h + " " +
             call.name + " loop=" + Number(call.value) + " reverb=" + (call.reverb ? "1" : "0");
    case K::Free: return "free " + h;
    case K::Play: return "play " + h;
    case K::Stop: return "stop " + h;
    case K::SetLooping: return "loop " + h + " " + Number(call.value);
    case K::SetVolume: return "volume " + h + " " + Number(call.value);
    case K::SetFrequency: return "frequency " + h + " " + Number(call.value);
    case K::SetMusicOrder: return "order " + h + " " + Number(call.value);
    case K::SetReverb: return "reverb " + Number(call.value);
    case K::PauseOutput: return "pause";
    case K::ResumeOutput: return "resume";
  }
  // Reached only by a kind outside the enumerators, which gives an empty line.
  return {};
}

void RecordingAudioDevice::Record(AudioCall call) {
  std::lock_guard lock(mutex_);
  calls_.push_back(std::move(call));
}

std::vector<AudioCall> RecordingAudioDevice::Calls() const {
  std::lock_guard lock(mutex_);
  return calls_;
}

std::vector<std::string> RecordingAudioDevice::Lines() const {
  std::vector<std::string> lines;
  // Calls() takes the lock and returns a copy, so the formatting runs on a snapshot while other
  // threads may go on recording.
  for (const AudioCall& call : Calls()) lines.push_back(AudioCallLine(call));
  return lines;
}

void RecordingAudioDevice::Clear() {
  std::lock_guard lock(mutex_);
  calls_.clear();
}

// The newest volume set since the sound was opened, exactly as passed in, without clamping. Free
// doesn't end the search, so a freed sound still reports its last volume.
float RecordingAudioDevice::VolumeOf(SoundHandle sound) const {
  std::lock_guard lock(mutex_);
  for (auto it = calls_.rbegin(); it != calls_.rend(); ++it) {
    if (it->handle != sound.id) continue;
    if (it->kind == AudioCall::Kind::SetVolume) return static_cast<float>(it->value);
    // Older entries with this id would belong to an earlier sound, so the search stops at the open
    // call and the default of 1 applies.
    if (it->kind == AudioCall::Kind::OpenStream || it->kind == AudioCall::Kind::OpenMusic) break;
  }
  return 1.0F;
}

// Judged by recorded calls alone: the latest play, stop, free or open of this handle decides. The
// inner device isn't asked, so a sound that may have run out by itself still counts as started.
bool RecordingAudioDevice::Started(SoundHandle sound) const {
  std::lock_guard lock(mutex_);
  for (auto it = calls_.rbegin(); it != calls_.rend(); ++it) {
    // Handle 0 never counts as started, even if Play was called with it.
    if (it->handle != sound.id || sound.id == 0) continue;
    if (it->kind == AudioCall::Kind::Play) return true;
    if (it->kind == AudioCall::Kind::Stop || it->kind == AudioCall::Kind::Free ||
        it->kind == AudioCall::Kind::OpenStream || it->kind == AudioCall::Kind::OpenMusic) {
      return false;
    }
  }
  return false;
}

SoundHandle RecordingAudioDevice::OpenStream(const std::filesystem::path& file,
                                             SoundOptions options) {
  const SoundHandle sound = inner_.OpenStream(file, options);
  // A failed open is recorded too, under the handle the inner device returned. Only the file name
  // is kept, so the record doesn't depend on the directory.
  Record({AudioCall::Kind::OpenStream, sound.id, file.filename().string(), options.loop ? 1.0 : 0.0,
          options.reverb});
  return sound;
}

SoundHandle RecordingAudioDevice::OpenStreamFromMemory(std::vector<std::uint8_t> bytes,
                                                       SoundOptions options) {
  // The bytes are moved on to the inner device, and with no file name to record the entry says
  // "memory".
  const SoundHandle sound = inner_.OpenStreamFromMemory(std::move(bytes), options);
  Record({AudioCall::Kind::OpenStream, sound.id, "memory", options.loop ? 1.0 : 0.0, options.reverb});
  return sound;
}

SoundHandle RecordingAudioDevice::OpenMusic(const std::filesystem::path& file, SoundOptions options) {
  const SoundHandle sound = inner_.OpenMusic(file, options);
  // Same record layout as for a stream; only the kind tells them apart, and it becomes "openmusic"
  // in the text line.
  Record({AudioCall::Kind::OpenMusic, sound.id, file.filename().string(), options.loop ? 1.0 : 0.0,
          options.reverb});
  return sound;
}

SoundHandle RecordingAudioDevice::OpenMusicFromMemory(std::vector<std::uint8_t> bytes,
                                                      SoundOptions options) {
  const SoundHandle sound = inner_.OpenMusicFromMemory(std::move(bytes), options);
  Record({AudioCall::Kind::OpenMusic, sound.id, "memory", options.loop ? 1.0 : 0.0, options.reverb});
  return sound;
}

void RecordingAudioDevice::Free(SoundHandle sound) {
  inner_.Free(sound);
  Record({AudioCall::Kind::Free, sound.id, {}, 0.0, false});
}

void RecordingAudioDevice::Play(SoundHandle sound) {
  inner_.Play(sound);
  Record({AudioCall::Kind::Play, sound.id, {}, 0.0, false});
}

void RecordingAudioDevice::Stop(SoundHandle sound) {
  inner_.Stop(sound);
  Record({AudioCall::Kind::Stop, sound.id, {}, 0.0, false});
}

void RecordingAudioDevice::SetLooping(SoundHandle sound, bool loop) {
  inner_.SetLooping(sound, loop);
  // The flag is stored as a number because all kinds share one value field: on gives 1, off gives
  // 0.
  Record({AudioCall::Kind::SetLooping, sound.id, {}, loop ? 1.0 : 0.0, false});
}

void RecordingAudioDevice::SetVolume(SoundHandle sound, float volume) {
  inner_.SetVolume(sound, volume);
  // The value is kept as the caller gave it, so out-of-range volumes show up in the record.
  Record({AudioCall::Kind::SetVolume, sound.id, {}, volume, false});
}

void RecordingAudioDevice::SetFrequency(SoundHandle sound, float hz) {
  inner_.SetFrequency(sound, hz);
  Record({AudioCall::Kind::SetFrequency, sound.id, {}, hz, false});
}

void RecordingAudioDevice::SetMusicOrder(SoundHandle sound, int order) {
  inner_.SetMusicOrder(sound, order);
  Record({AudioCall::Kind::SetMusicOrder, sound.id, {}, static_cast<double>(order), false});
}

void RecordingAudioDevice::SetReverb(ReverbEnvironment environment) {
  inner_.SetReverb(environment);
  // Stored by its number under handle 0, so Cave becomes "reverb 8".
  Record({AudioCall::Kind::SetReverb, 0, {}, static_cast<double>(static_cast<int>(environment)), false});
}

void RecordingAudioDevice::PauseOutput() {
  inner_.PauseOutput();
  Record({AudioCall::Kind::PauseOutput, 0, {}, 0.0, false});
}

void RecordingAudioDevice::ResumeOutput() {
  inner_.ResumeOutput();
  Record({AudioCall::Kind::ResumeOutput, 0, {}, 0.0, false});
}

}  // namespace platform
