#pragma once
// What the sound, music and video commands share.
#include "common/text/numbers.h"
#include "engine/world/world.h"
#include "platform/audio/audiodevice.h"

namespace quenplay::script {

// A cutscene is being skipped: sounds and videos are left out.
inline bool CutsceneSkipping(const World& w) { return w.CutMode.running && w.CutMode.skipping; }

// Sets a channel just opened to play at its base rate scaled to the timer speed; the base rate
// (the channel's own), 0 for no channel.
inline float StartAtTimerSpeed(platform::AudioDevice& audio, SoundHandle channel,
                               double timerSpeed) {
  if (!channel) return 0.0F;
  const float base = audio.SampleRate(channel);
  if (base > 0.0F) {
    audio.SetFrequency(channel, static_cast<float>(common::Round(base / 50.0 * timerSpeed)));
  }
  return base;
}

}  // namespace quenplay::script
