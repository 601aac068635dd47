/*
 * Steps the music mixer through cross-fades, volume changes and ducking, and compares the world's
 * mix values with the volumes and stop calls logged by the harness's audio. A mix of 1000 means
 * slot 1 alone and -1000 slot 2 alone; a slot's stream and module share one volume. Volume and
 * ducking are applied on top of the mix, and once nothing changes no further audio call may be
 * made.
 */
#include "engine/logic/musicfade.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/engine/logic/stagefixture.h"

namespace {

using namespace logictest;

constexpr SoundHandle kOneStream{11}, kOneModule{12}, kTwoStream{21}, kTwoModule{22};

void GiveSlots(World& w) {
  w.sound.MusicSlots[1].stream = kOneStream;
  w.sound.MusicSlots[1].module = kOneModule;
  w.sound.MusicSlots[2].stream = kTwoStream;
  w.sound.MusicSlots[2].module = kTwoModule;
}

int Count(const std::vector<std::string>& lines, const std::string& line) {
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

TEST(MusicCrossFade, FromSlotOneToSlotTwoStepByStep) {
  StageHarness h;
  World& w = h.w();
  GiveSlots(w);
  w.sound.MusicMix = 1000;
  w.sound.MusicMixTarget = -1000;  // playmusic filled slot 2
  w.sound.MusicFadeSpeed = 40;
  // The mix crosses 2000 units at 40 a step, hence 50 steps. Slot 1 gets (mix + 1000) / 20 percent
  // and slot 2 the rest: after step 10 the mix is 600, which gives 80 and 20.
  for (int step = 1; step <= 50; ++step) {
    h.Run();
    EXPECT_EQ(w.sound.MusicMix, 1000 - 40 * step) << step;
    EXPECT_FLOAT_EQ(h.audio.VolumeOf(kOneStream), (100 - 2 * step) / 100.0F) << step;
    EXPECT_FLOAT_EQ(h.audio.VolumeOf(kOneModule), (100 - 2 * step) / 100.0F) << step;
    EXPECT_FLOAT_EQ(h.audio.VolumeOf(kTwoStream), 2 * step / 100.0F) << step;
    EXPECT_FLOAT_EQ(h.audio.VolumeOf(kTwoModule), 2 * step / 100.0F) << step;
    // Slot 1 stops once the mix reaches the end, not before.
    EXPECT_EQ(Count(h.audio.Lines(), "stop 11"), step == 50 ? 1 : 0) << step;
  }
  EXPECT_EQ(Count(h.audio.Lines(), "stop 12"), 1);
  EXPECT_EQ(Count(h.audio.Lines(), "stop 21"), 0);
  h.audio.Clear();
  h.Run(3);
  EXPECT_TRUE(h.audio.Lines().empty()) << "a settled mix sets nothing";
}

TEST(MusicCrossFade, AVolumeChangeIsMixedInAtTheEndOfAFade) {
  StageHarness h;
  World& w = h.w();
  GiveSlots(w);
  w.sound.MusicMix = w.sound.MusicMixTarget = -1000;  // slot 2 alone
  w.sound.MusicVolumeTarget = 500;                     // musicvolume (50)
  w.sound.MusicFadeSpeed = 100;
  // The volume runs on a scale of 1000 and falls by the fade speed of 100 a step, so 900 is heard
  // as 0.9. The mix itself must not move meanwhile.
  const float expected[] = {0.9F, 0.8F, 0.7F, 0.6F, 0.5F};
  for (const float volume : expected) {
    h.Run();
    EXPECT_FLOAT_EQ(h.audio.VolumeOf(kTwoStream), volume);
    EXPECT_EQ(w.sound.MusicMix, -1000);
  }
  EXPECT_EQ(w.sound.MusicVolume, 500);
  const std::size_t calls = h.audio.Lines().size();
  h.Run(2);
  EXPECT_EQ(h.audio.Lines().size(), calls);
}

// The undDucked volume is multiplied by the duck factor, but the fading slot stops at 25. From mix
// 40 one step leads to 0, so both slots have 50; at 0.28 that makes 14, which slot 2 takes while
// slot 1 holds 25. At mix -600 slot 1 has just 20 and keeps it.
TEST(MusicCrossFade, DuckingNeverTakesTheFadingSlotBelow25) {
  const struct {
    const char* what;
    int mixFrom;  // one step of 40 toward slot 2
    double duck;
    int fading;  // applied volume of slot 1, which fades out
    int active;  // of slot 2
  } cases[] = {
      {"ducked below 25: the fading slot holds 25", 40, 0.28, 25, 14},
      {"ducked above 25", 40, 0.6, 30, 30},
      {"a fading slot already below 25 is not ducked", -560, 0.5, 20, 40},
      {"no ducking", 40, 1.0, 50, 50},
  };
  for (const auto& c : cases) {
    StageHarness h;
    World& w = h.w();
    GiveSlots(w);
    w.sound.MusicMix = c.mixFrom;
    w.sound.MusicMixTarget = -1000;
    w.sound.MusicFadeSpeed = 40;
    w.sound.MusicDuck = c.duck;
    h.Run();
    EXPECT_EQ(w.sound.MusicSlotApplied[1], c.fading) << c.what;
    EXPECT_EQ(w.sound.MusicSlotApplied[2], c.active) << c.what;
    EXPECT_FLOAT_EQ(h.audio.VolumeOf(kOneStream), c.fading / 100.0F) << c.what;
    EXPECT_FLOAT_EQ(h.audio.VolumeOf(kTwoModule), c.active / 100.0F) << c.what;
  }
}

TEST(MusicCrossFade, ASettledMixFollowsTheDuckingWithTheFloor) {
  StageHarness h;
  World& w = h.w();
  GiveSlots(w);
  w.sound.MusicMix = w.sound.MusicMixTarget = -1000;
  // No fade has run here to fill these in, so the volume before ducking and the one last applied
  // are set by hand.
  w.sound.MusicSlotVolume[2] = 100;
  w.sound.MusicSlotApplied[2] = 100;
  w.sound.MusicDuck = 0.5;
  h.Run();
  EXPECT_EQ(w.sound.MusicSlotApplied[2], 50);
  EXPECT_FLOAT_EQ(h.audio.VolumeOf(kTwoStream), 0.5F);
  w.sound.MusicDuck = 0.2;
  h.Run();
  // 100 x 0.2 would be 20; with the mix settled, the floor of 25 holds for the remaining slot too.
  EXPECT_EQ(w.sound.MusicSlotApplied[2], 25);
  h.audio.Clear();
  h.Run();
  EXPECT_TRUE(h.audio.Lines().empty()) << "an unchanged volume is not set again";
}

TEST(MusicCrossFade, TheCursorItemIsDroppedWithoutATwoObjectCommand) {
  StageHarness h;
  World& w = h.w();
  w.pointer.LinkCursorItem = 4;
  w.pointer.LinkItem = "key";
  h.Run();
  EXPECT_EQ(w.pointer.LinkCursorItem, 4);
  w.pointer.LinkItem.clear();
  h.Run();
  EXPECT_EQ(w.pointer.LinkCursorItem, 0);
}

}  // namespace
