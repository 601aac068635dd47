/*
 * Keeps opened decoders in a map by handle and uses them only to answer rate and length questions;
 * nothing is ever read from them. Each open call makes a decoder and passes it to Add, which
 * assigns the handle. One mutex guards the map and the id counter.
 */
#include "platform/audio/nullaudiodevice.h"

#include <string>

#include "common/text/lines.h"

namespace platform {
namespace {

// Tracker music is measured at the usual output rate.
constexpr int kMusicRate = 44100;

}  // namespace

SoundHandle NullAudioDevice::Add(std::unique_ptr<SoundDecoder> decoder) {
  // A decoder that failed to open gives handle 0 and uses up no id.
  if (!decoder) return {};
  std::lock_guard lock(mutex_);
  const SoundHandle handle{nextId_++};
  sounds_[handle.id] = std::move(decoder);
  return handle;
}

// Loop and reverb options have no bearing on rate or length, so they are dropped.
SoundHandle NullAudioDevice::OpenStream(const std::filesystem::path& file, SoundOptions) {
  return Add(OpenStreamDecoder(file));
}

SoundHandle NullAudioDevice::OpenStreamFromMemory(std::vector<std::uint8_t> bytes, SoundOptions) {
  return Add(OpenStreamDecoder(std::move(bytes)));
}

SoundHandle NullAudioDevice::OpenMusic(const std::filesystem::path& file, SoundOptions options) {
  std::string bytes;
  if (!common::ReadFileBytes(file, bytes)) return {};
  return OpenMusicFromMemory(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), options);
}

SoundHandle NullAudioDevice::OpenMusicFromMemory(std::vector<std::uint8_t> bytes, SoundOptions) {
  return Add(OpenModuleDecoder(std::move(bytes), kMusicRate));
}

void NullAudioDevice::Free(SoundHandle sound) {
  std::lock_guard lock(mutex_);
  sounds_.erase(sound.id);
}

float NullAudioDevice::SampleRate(SoundHandle sound) {
  std::lock_guard lock(mutex_);
  const auto it = sounds_.find(sound.id);
  return it == sounds_.end() ? 0.0f : static_cast<float>(it->second->SampleRate());
}

double NullAudioDevice::LengthSeconds(SoundHandle sound) {
  // The lock stays held during the decoder call, so that Free on another thread can't destroy the
  // decoder meanwhile.
  std::lock_guard lock(mutex_);
  const auto it = sounds_.find(sound.id);
  return it == sounds_.end() ? 0.0 : it->second->LengthSeconds();
}

}  // namespace platform
