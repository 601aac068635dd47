/*
 * Makes streams from the sounds of sfx.dat and keeps their handles in the channel groups of
 * world.sound. loadsound finds the extension in Sounds, has the file unpacked, and lets the mode
 * choose the channel that receives the stream from Open. Each channel owns its stream, so the old
 * one is released before a new handle is stored.
 */
#include "engine/media/soundcache.h"

#include <string>

#include "common/text/lowercase.h"
#include "common/text/numbers.h"
#include "engine/world/world.h"
#include "platform/fs/barename.h"

namespace quenplay {

namespace {

constexpr int kRingSlots = 5;

// Runs 1, 2, 3, 4, 5 and then 1 again.
int Next(int slot) { return slot >= kRingSlots ? 1 : slot + 1; }

// Frees a stream; no stream (0) asks nothing of the device.
void Release(platform::AudioDevice& device, platform::SoundHandle stream) {
  if (stream) device.Free(stream);
}

}  // namespace

SoundCache::SoundCache(World& world, MediaArchives& archives, platform::AudioDevice& device)
    : world_(world), archives_(archives), device_(device) {}

platform::SoundHandle SoundCache::Open(const std::filesystem::path& file, float& rate) {
  platform::SoundHandle stream = device_.OpenStream(file, {.loop = false, .reverb = true});
  if (!stream) stream = device_.OpenStream(file, {});
  rate = stream ? device_.SampleRate(stream) : 0.0F;
  if (stream) {
    // A TimerSpeed of 50 leaves the rate as it is; at 60 a rate of 44100 becomes 52920.
    const double scaled = rate / 50.0 * world_.step.TimerSpeed;
    device_.SetFrequency(stream, static_cast<float>(common::Round(scaled)));
  }
  return stream;
}

platform::SoundHandle SoundCache::loadsound(std::string_view name, int mode) {
  const std::string lower = common::LowerCase(name);
  const World& read = world_;
  std::string extension;
  for (int i = 1; i <= world_.SoundCount; ++i) {
    if (read.Sounds.names[i] == lower) {
      extension = "." + read.Sounds.exts[i];
      break;
    }
  }
  if (extension.empty()) return {};
  const std::string file = platform::ReduceToBareName(lower) + extension;
  const auto path = archives_.Unpacked("sfx.dat", file);
  if (!path) return {};

  SoundState& sound = world_.sound;
  if (mode == kSpeechSound) {
    // The oldest entry drops out; the others move one place back.
    Release(device_, sound.SpeechHistory[11].stream);
    // Runs downwards so that each entry is copied before it is overwritten. This happens before
    // the stream is opened, so a speech file that fails to open still moves the history.
    for (int k = 10; k >= 0; --k) sound.SpeechHistory[k + 1] = read.sound.SpeechHistory[k];
    sound.SpeechHistory[1].name = std::string(name);
  }
  // The file is in the temp folder by now, which is all that kUnpackOnly wants. Modes below
  // kSpeechSound end here too.
  if (mode == kUnpackOnly || mode < kSpeechSound) return {};

  float rate = 0.0F;
  const platform::SoundHandle stream = Open(*path, rate);
  SoundChannel* channel = nullptr;
  if (mode == kSpeechSound) {
    channel = &sound.SpeechHistory[1];
    // After the shift slot 1 holds what slot 0 held, which no one else owns.
    Release(device_, channel->stream);
  } else if (mode < kUnpackOnly) {
    // Moving on before use makes the new stream replace the one opened longest ago in the ring of
    // five.
    sound.EffectSlot = Next(sound.EffectSlot);
    channel = &sound.EffectChannels[sound.EffectSlot];
    Release(device_, channel->stream);
  } else {
    sound.LoopSlot = Next(sound.LoopSlot);
    channel = &sound.LoopChannels[sound.LoopSlot];
    Release(device_, channel->stream);
    channel->name = std::string(name);
  }
  // Stored even when opening failed: the old stream is already released, and 0 keeps its handle
  // from being used again.
  channel->stream = stream;
  channel->rate = rate;
  return stream;
}

void SoundCache::FreeAllSounds() {
  SoundState& sound = world_.sound;
  for (int i = 0; i <= 11; ++i) {
    Release(device_, sound.SpeechHistory[i].stream);
    // Clearing the handle lets this method run twice without freeing a stream twice.
    sound.SpeechHistory[i].stream = {};
  }
  for (int i = 1; i <= kRingSlots; ++i) {
    Release(device_, sound.EffectChannels[i].stream);
    sound.EffectChannels[i].stream = {};
    Release(device_, sound.LoopChannels[i].stream);
    sound.LoopChannels[i].stream = {};
  }
}

}  // namespace quenplay
