/*
 * Checks that sounding channels follow the speed of the logic timer and that the music gives way
 * to speech. The timer tests take the SetFrequency calls that a logic step leaves in the recording
 * audio device and compare handle, rate and order; the ducking tests watch the music factor from
 * step to step. Normal timer speed is 50, so the expected rates are the base rates times speed /
 * 50. The record is cleared where only the calls of a later step count.
 */
#include "engine/logic/soundtiming.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/engine/logic/stagefixture.h"

namespace {

using namespace logictest;

// A channel in every group that follows the timer, each with its own base rate.
void GiveChannels(World& w) {
  // The handles 1 to 7 all differ, so a recorded call can be traced to its channel.
  w.sound.SpeechHistory[1] = {"hello", SoundHandle{1}, 22050.0F};
  w.sound.SpeechHistory[11] = {"old", SoundHandle{2}, 11025.0F};
  w.sound.EffectChannels[2] = {"", SoundHandle{3}, 44100.0F};
  w.sound.LoopChannels[5] = {"rain", SoundHandle{4}, 8000.0F};
  w.sound.MusicSlots[2].stream = SoundHandle{5};
  w.sound.MusicSlots[2].streamFrequency = 48000.0F;
  w.sound.MusicSlots[1].module = SoundHandle{6};
  w.sound.MusicSlots[1].moduleFrequency = 44100.0F;
  const int bob = Place(w, "bob", AddDefinition(w, "bob"), 3, 3);
  w.RoomChars[bob].walkChannel = SoundHandle{7};
  w.RoomChars[bob].walkFreq = 16000.0F;
}

using Frequencies = std::vector<std::pair<std::uint32_t, double>>;

// The frequencies set, in order: handle and rate.
Frequencies FrequenciesSet(const platform::RecordingAudioDevice& audio) {
  Frequencies set;
  for (const platform::AudioCall& call : audio.Calls()) {
    if (call.kind != platform::AudioCall::Kind::SetFrequency) continue;
    set.emplace_back(call.handle, call.value);
  }
  return set;
}

// Every channel of GiveChannels at its base rate times `factor`, in the order the groups are
// set: speech, effect and loop channels, walk sounds, music slots.
Frequencies Scaled(double factor) {
  // Handle 6 comes before 5 because the module sits in music slot 1 and the stream in slot 2.
  const std::pair<std::uint32_t, double> base[] = {{1, 22050}, {2, 11025}, {3, 44100}, {4, 8000},
                                                   {7, 16000}, {6, 44100}, {5, 48000}};
  Frequencies set;
  for (const auto& [handle, rate] : base) set.emplace_back(handle, std::round(rate * factor));
  return set;
}

TEST(TimerSpeed, EveryChannelFollowsTheSpeedWhenItChanges) {
  const struct {
    const char* what;
    std::function<void(World&)> setup;
    double speed;
    Frequencies frequencies;
  } cases[] = {
      {"normal speed: nothing is touched", [](World&) {}, 50.0, {}},
      {"skipping a cutscene: 200 times as fast",
       [](World& w) {
         w.CutMode.running = true;
         w.CutMode.skipping = true;
       },
       10000.0, Scaled(200)},
      {"developer speed 2", [](World& w) { w.menu.SpeedFactor = 2.0; }, 100.0, Scaled(2)},
      {"slow motion at level 51",
       [](World& w) {
         w.ScreenEffects.slowMotion = true;
         w.ScreenEffects.slowMotionLevel = 255;
         // 50 / 255 x 51 = 10, a fifth of the normal speed. Without the fade flag the level goes
         // from 255 to 51 in a single step.
         w.ScreenEffects.slowMotionTarget = 51;
       },
       10.0, Scaled(0.2)},
  };
  for (const auto& c : cases) {
    StageHarness h;
    GiveChannels(h.w());
    h.w().ScreenEffects.slowMotionLevel = 255;
    c.setup(h.w());
    h.Run();
    EXPECT_DOUBLE_EQ(h.read().step.TimerSpeed, c.speed) << c.what;
    EXPECT_EQ(FrequenciesSet(h.audio), c.frequencies) << c.what;
    h.audio.Clear();
    h.Run();
    EXPECT_TRUE(FrequenciesSet(h.audio).empty()) << c.what << ": the same speed again";
  }
}

TEST(TimerSpeed, SlowMotionFadesByOneLevelAStepBothWays) {
  StageHarness h;
  World& w = h.w();
  ScreenEffects& fx = w.ScreenEffects;
  fx.slowMotionLevel = 255;
  fx.slowMotion = true;
  fx.slowMotionFade = true;
  fx.slowMotionTarget = 250;
  h.Run(3);
  EXPECT_EQ(fx.slowMotionLevel, 252);
  EXPECT_DOUBLE_EQ(w.step.TimerSpeed, 50.0 / 255.0 * 252);
  // Two of these steps bring the level from 252 to 250; the other three show that it holds there.
  h.Run(5);
  EXPECT_EQ(fx.slowMotionLevel, 250);
  fx.slowMotion = false;
  h.Run(4);
  EXPECT_EQ(fx.slowMotionLevel, 254);
  h.Run();
  EXPECT_EQ(fx.slowMotionLevel, 255);
  // 50 / 255 x 255 need not come out as exactly 50 in floating point, hence the tolerance.
  EXPECT_NEAR(w.step.TimerSpeed, 50.0, 1e-9);
}

TEST(TimerSpeed, TheEndOfASkipBringsTheSoundBack) {
  StageHarness h;
  GiveChannels(h.w());
  h.w().ScreenEffects.slowMotionLevel = 255;
  h.w().CutMode.running = true;
  h.w().CutMode.skipping = true;
  h.Run();
  h.audio.Clear();
  h.w().CutMode.skipping = false;  // the scheduler ends the skip and sets the speed to 50
  // The step now starts with the very speed it will work out, while the channels still run 200
  // times too fast. Comparing the new speed with TimerSpeed alone would miss that, and the base
  // rates would not be set again.
  h.w().step.TimerSpeed = 50.0;
  h.Run();
  EXPECT_EQ(FrequenciesSet(h.audio), Scaled(1));
}

TEST(SpeechDucking, TheMusicFallsToItsFloorAndClimbsBackExactly) {
  StageHarness h;
  World& w = h.w();
  w.game.SpeechDucking = true;
  const int bob = Place(w, "bob", AddDefinition(w, "bob"), 3, 3);
  // Keeps the speech going through the whole descent; with no talk time left, Talking would end
  // and the music would climb again.
  w.RoomChars[bob].talkTime = 1000;
  w.speech.Talking = true;
  double previous = w.sound.MusicDuck;
  int steps = 0;
  while (w.sound.MusicDuck > 0.28 && steps < 50) {
    h.Run();
    ++steps;
    EXPECT_GE(w.sound.MusicDuck, 0.28);
    // 0.07 a step, until the next step would go below 0.3: then it sits at 0.28.
    if (w.sound.MusicDuck > 0.28) {
      EXPECT_NEAR(previous - w.sound.MusicDuck, 0.07, 1e-9);
    }
    previous = w.sound.MusicDuck;
  }
  EXPECT_EQ(w.sound.MusicDuck, 0.28);
  // Ten steps of 0.07 lead from 1.0 to about 0.3. If rounding puts the tenth just below 0.3, the
  // factor goes to 0.28 in that step, otherwise in the eleventh.
  EXPECT_GE(steps, 10);
  EXPECT_LE(steps, 11);
  h.Run(5);
  EXPECT_EQ(w.sound.MusicDuck, 0.28);

  w.RoomChars[bob].talkTime = 0;  // the speech is over: Talking ends in the next step
  steps = 0;
  while (w.sound.MusicDuck < 1.0 && steps < 300) {
    h.Run();
    ++steps;
    EXPECT_FALSE(w.speech.Talking);
    EXPECT_LE(w.sound.MusicDuck, 1.0);
    if (w.sound.MusicDuck < 1.0) {
      // `previous` still holds 0.28 in the first round, so the music has to climb in the same step
      // that ends Talking.
      EXPECT_NEAR(w.sound.MusicDuck - previous, 0.004, 1e-9);
    }
    previous = w.sound.MusicDuck;
  }
  EXPECT_EQ(w.sound.MusicDuck, 1.0);
  // 0.72 / 0.004 = 180 steps, or one more if rounding leaves the sum just short of 1.0; the end
  // value is exactly 1.0 either way.
  EXPECT_GE(steps, 180);
  EXPECT_LE(steps, 181);
  h.Run();
  EXPECT_EQ(w.sound.MusicDuck, 1.0);
}

TEST(SpeechDucking, WithoutTheSettingTheMusicStaysButTalkingStillEnds) {
  StageHarness h;
  World& w = h.w();
  w.speech.Talking = true;
  // Nobody has talk time here, so the narrator's time alone decides whether Talking lasts.
  w.speech.NarratorTime = 3;
  h.Run();
  EXPECT_TRUE(w.speech.Talking);
  EXPECT_EQ(w.sound.MusicDuck, 1.0);
  w.speech.NarratorTime = 0;
  h.Run();
  EXPECT_FALSE(w.speech.Talking);
}

}  // namespace
