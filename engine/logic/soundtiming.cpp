/*
 * Works out the timer speed of the step, retunes the playing channels when it has changed, and
 * lowers the music while someone speaks. UpdateTimerSpeed has to run before FollowTimerSpeed,
 * which compares its result with lastTimerSpeed. The ducking is separate and only moves the factor
 * MusicDuck.
 */
#include "engine/logic/soundtiming.h"

#include <algorithm>

#include "common/text/numbers.h"
#include "engine/world/world.h"
#include "platform/audio/audiodevice.h"

namespace quenplay {

namespace {

constexpr double kSkipSpeed = 10000.0;
constexpr int kFullSpeedLevel = 255;

void SetRate(platform::AudioDevice& audio, SoundHandle channel, double base, double speed) {
  // An empty channel or one without a known base rate is left alone. A base of 44100 at speed 25
  // gives 22050.
  if (!channel || base <= 0.0) return;
  audio.SetFrequency(channel, static_cast<float>(common::Round(base / 50.0 * speed)));
}

}  // namespace

void UpdateTimerSpeed(World& world) {
  ScreenEffects& fx = world.ScreenEffects;
  if (fx.slowMotion && fx.slowMotionTarget < fx.slowMotionLevel) {
    fx.slowMotionLevel = fx.slowMotionFade ? fx.slowMotionLevel - 1 : fx.slowMotionTarget;
  } else if (!fx.slowMotion && fx.slowMotionLevel < kFullSpeedLevel) {
    fx.slowMotionLevel = fx.slowMotionFade ? fx.slowMotionLevel + 1 : kFullSpeedLevel;
  }
  double& speed = world.step.TimerSpeed;
  const double factor = world.menu.SpeedFactor;
  // At full speed without slow motion the value is left as it is. After a skipped cutscene the
  // 10,000 differs from normal, so the next line works the speed out again. Level 128 with factor
  // 1 gives about 25.1.
  const bool atNormal = static_cast<double>(common::Round(50.0 * factor)) == speed;
  if (fx.slowMotion || !atNormal) speed = 50.0 / 255.0 * fx.slowMotionLevel * factor;
  if (world.CutMode.running && world.CutMode.skipping) speed = kSkipSpeed;
}

void FollowTimerSpeed(World& world, platform::AudioDevice* audio) {
  const double speed = world.step.TimerSpeed;
  if (speed == world.ScreenEffects.lastTimerSpeed) return;
  // Stored before the device check, so a change without a device counts as handled. A channel
  // started while the speed stays the same is not tuned here.
  world.ScreenEffects.lastTimerSpeed = speed;
  if (audio == nullptr) return;
  const World& read = world;
  const SoundState& sound = read.sound;
  for (int i = 1; i <= 11; ++i) {
    SetRate(*audio, sound.SpeechHistory[i].stream, sound.SpeechHistory[i].rate, speed);
  }
  for (int i = 1; i <= 5; ++i) {
    SetRate(*audio, sound.EffectChannels[i].stream, sound.EffectChannels[i].rate, speed);
    SetRate(*audio, sound.LoopChannels[i].stream, sound.LoopChannels[i].rate, speed);
  }
  const int placed = std::min(read.RoomCharCount, read.RoomChars.HighestSlot());
  for (int v = 1; v <= placed; ++v) {
    const Rroomchar& c = read.RoomChars[v];
    SetRate(*audio, c.walkChannel, c.walkFreq, speed);
  }
  for (int s = 1; s <= 2; ++s) {
    const MusicSlot& slot = sound.MusicSlots[s];
    SetRate(*audio, slot.stream, slot.streamFrequency, speed);
    SetRate(*audio, slot.module, slot.moduleFrequency, speed);
  }
}

void DuckMusicUnderSpeech(World& world) {
  const World& read = world;
  // Talking is cleared before the ducking, so the music starts to climb in the same step, and it
  // is cleared even when ducking is off.
  if (read.speech.Talking) {
    bool speaking = read.speech.NarratorTime > 0;
    const int placed = std::min(read.RoomCharCount, read.RoomChars.HighestSlot());
    for (int v = 1; v <= placed && !speaking; ++v) speaking = read.RoomChars[v].talkTime > 0;
    if (!speaking) world.speech.Talking = false;
  }
  if (!read.game.SpeechDucking) return;
  double& duck = world.sound.MusicDuck;
  if (read.speech.Talking && duck > 0.28) {
    duck -= 0.07;
    // Snapping to 0.28 ends the fall, since the test above needs more than that. Falling from 1.0
    // takes about 10 steps, climbing back about 180.
    if (duck < 0.3) duck = 0.28;
  } else if (!read.speech.Talking && duck < 1.0) {
    duck = std::min(1.0, duck + 0.004);
  }
}

}  // namespace quenplay
