#include "engine/logic/musicfade.h"

#include "common/text/numbers.h"
#include "engine/world/world.h"
#include "platform/audio/audiodevice.h"

namespace quenplay {

namespace {

constexpr int kSlotOneAlone = 1000;
constexpr int kSlotTwoAlone = -1000;
constexpr int kDuckFloor = 25;

int RoundInt(double value) { return static_cast<int>(common::Round(value)); }

// The ducked volume of a slot that may not be ducked below 25 (a slot already below 25 is not
// ducked at all).
int DuckedWithFloor(int volume, double duck) {
  const int ducked = RoundInt(volume * duck);
  if (ducked > kDuckFloor - 1) return ducked;
  return volume > kDuckFloor - 1 ? kDuckFloor : volume;
}

class Mixer {
 public:
  Mixer(World& world, platform::AudioDevice* audio) : sound_(world.sound), audio_(audio) {}

  void Run() {
    MoveVolume();
    if (sound_.MusicMix < sound_.MusicMixTarget) {
      Cross(+1, 2);
    } else if (sound_.MusicMix > sound_.MusicMixTarget) {
      Cross(-1, 1);
    }
    Refresh(1);
    Refresh(2);
  }

 private:
  void MoveVolume() {
    int& volume = sound_.MusicVolume;
    const int target = sound_.MusicVolumeTarget;
    const int speed = sound_.MusicFadeSpeed;
    const int before = volume;
    if (volume < target) volume = volume + speed >= target ? target : volume + speed;
    if (volume > target) volume = volume - speed <= target ? target : volume - speed;
    if (volume == before) return;
    // A mix at either end is moved off it, so that the new volume is mixed in below.
    if (sound_.MusicMix == kSlotOneAlone) sound_.MusicMix = kSlotOneAlone - 1;
    if (sound_.MusicMix == kSlotTwoAlone) sound_.MusicMix = kSlotTwoAlone + 1;
  }

  // One step of the cross-fade in `direction` (+1 toward slot 1, -1 toward slot 2); `fading`
  // is the slot that fades out: it stops at the end and keeps the ducking floor.
  void Cross(int direction, int fading) {
    int& mix = sound_.MusicMix;
    const int target = sound_.MusicMixTarget;
    mix += direction * sound_.MusicFadeSpeed;
    if ((direction > 0 && mix >= target) || (direction < 0 && mix <= target)) {
      mix = target;
      Stop(fading);
    }
    const int volume = sound_.MusicVolume;
    int& one = sound_.MusicSlotVolume[1];
    int& two = sound_.MusicSlotVolume[2];
    one = RoundInt((mix + 1000) / 20.0);
    one = RoundInt(one * volume / 1000.0);
    two = -RoundInt((mix - 1000) / 20.0);
    two = RoundInt(two * volume / 1000.0);
    for (int slot = 1; slot <= 2; ++slot) {
      const int v = sound_.MusicSlotVolume[slot];
      Apply(slot, slot == fading ? DuckedWithFloor(v, sound_.MusicDuck)
                                 : RoundInt(v * sound_.MusicDuck));
    }
  }

  // The ducking factor changed since the slot's volume was last applied: applied again, with
  // the floor.
  void Refresh(int slot) {
    const int v = sound_.MusicSlotVolume[slot];
    if (RoundInt(v * sound_.MusicDuck) == sound_.MusicSlotApplied[slot]) return;
    const int applied = DuckedWithFloor(v, sound_.MusicDuck);
    if (applied == sound_.MusicSlotApplied[slot]) return;
    Apply(slot, applied);
  }

  void Apply(int slot, int applied) {
    sound_.MusicSlotApplied[slot] = applied;
    if (audio_ == nullptr) return;
    const MusicSlot& channels = sound_.MusicSlots[slot];
    const float level = static_cast<float>(applied) / 100.0F;
    if (channels.stream) audio_->SetVolume(channels.stream, level);
    if (channels.module) audio_->SetVolume(channels.module, level);
  }

  void Stop(int slot) {
    if (audio_ == nullptr) return;
    const MusicSlot& channels = sound_.MusicSlots[slot];
    if (channels.stream) audio_->Stop(channels.stream);
    if (channels.module) audio_->Stop(channels.module);
  }

  SoundState& sound_;
  platform::AudioDevice* audio_;
};

}  // namespace

void MixMusic(World& world, platform::AudioDevice* audio) {
  if (world.pointer.LinkItem.empty()) world.pointer.LinkCursorItem = 0;
  Mixer(world, audio).Run();
}

}  // namespace quenplay
