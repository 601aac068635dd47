/*
 * Checks how the screen effect fields of the world change from one logic step to the next, and
 * when the post-processing switch goes off. The tests write starting values straight into the
 * world of a fresh harness, run whole logic steps and compare the fields left behind; nothing is
 * drawn. In the table tests a setup function writes the fields and the harness is made anew for
 * each case, so no counter carries over from the case before. Effects with a random part are
 * checked by range over hundreds of steps instead of by exact value.
 */
#include "engine/logic/screeneffectcounters.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "tests/engine/logic/stagefixture.h"

namespace {

using namespace logictest;

// Runs a step before each read, so the starting value is not in the result and the first entry is
// the state after one step. Callers name T because it cannot be deduced when a plain lambda is
// passed for the std::function.
template <typename T>
std::vector<T> Track(StageHarness& h, int steps,
                     const std::function<T(const ScreenEffects&)>& read) {
  std::vector<T> values;
  for (int i = 0; i < steps; ++i) {
    h.Run();
    values.push_back(read(h.read().ScreenEffects));
  }
  return values;
}

TEST(ScreenEffectCounters, StrengthsFadeByTwoAlphaAStepOrJump) {
  using U = std::uint32_t;
  const struct {
    const char* what;
    std::function<void(ScreenEffects&)> setup;
    std::function<U(const ScreenEffects&)> read;
    std::vector<U> values;
  } cases[] = {
      {"fog fading in",
       [](ScreenEffects& fx) {
         fx.fog = fx.fogFade = true;
         // A step is taken as long as the value is below the target, so 0x04000000 goes on to
         // 0x06000000, past the 0x05000000 asked for, and stays there.
         fx.fogTarget = 0x05000000;
       },
       [](const ScreenEffects& fx) { return fx.fogColour; },
       {0x02000000, 0x04000000, 0x06000000, 0x06000000}},
      {"fog without fade",
       [](ScreenEffects& fx) {
         fx.fog = true;
         fx.fogTarget = 0x80102030;
       },
       [](const ScreenEffects& fx) { return fx.fogColour; }, {0x80102030, 0x80102030}},
      {"fog fading out ends at 0, never wrapping",
       [](ScreenEffects& fx) {
         fx.fogFade = true;
         // The alpha byte falls from 0x05 to 0x03 and 0x01 with the colour bytes unchanged.
         // Another 0x02000000 would wrap the unsigned value round, so it ends at 0, colour bytes
         // included.
         fx.fogColour = 0x05102030;
       },
       [](const ScreenEffects& fx) { return fx.fogColour; },
       {0x03102030, 0x01102030, 0, 0}},
      {"fog near the top of the range",
       [](ScreenEffects& fx) {
         fx.fog = fx.fogFade = true;
         // 0xFE000000 + 0x02000000 does not fit in 32 bits and would come out as 0, so the sum has
         // to stop at 0xFFFFFFFF.
         fx.fogColour = 0xFE000000;
         fx.fogTarget = 0xFFFFFFFF;
       },
       [](const ScreenEffects& fx) { return fx.fogColour; }, {0xFFFFFFFF, 0xFFFFFFFF}},
      {"noise fading in",
       [](ScreenEffects& fx) {
         fx.noise = fx.noiseFade = true;
         fx.noiseTarget = 0x04000000;
       },
       [](const ScreenEffects& fx) { return fx.noiseCurrent; },
       {0x02000000, 0x04000000, 0x04000000}},
      {"colour noise switched off without fade",
       [](ScreenEffects& fx) { fx.colourNoiseCurrent = 0x40000000; },
       [](const ScreenEffects& fx) { return fx.colourNoiseCurrent; }, {0}},
  };
  for (const auto& c : cases) {
    StageHarness h;
    c.setup(h.w().ScreenEffects);
    EXPECT_EQ(Track<U>(h, static_cast<int>(c.values.size()), c.read), c.values) << c.what;
  }
}

TEST(ScreenEffectCounters, CountersThatCycle) {
  const struct {
    const char* what;
    std::function<void(ScreenEffects&)> setup;
    std::function<int(const ScreenEffects&)> read;
    // Chosen so that the run passes the point where the counter starts again or turns. The monitor
    // bar stands at -109 after step 1 and at -1 after step 10; 12 more would pass 0, so steps 11
    // and 12 give -109 and -97.
    int steps;
    std::vector<int> lastValues;  // of the last steps
  } cases[] = {
      {"noise frame 0..11", [](ScreenEffects&) {},
       [](const ScreenEffects& fx) { return fx.noiseFrame; }, 13, {10, 11, 0, 1}},
      {"monitor bar: 12 rows a step, back up at 0",
       [](ScreenEffects& fx) { fx.monitor = true; },
       [](const ScreenEffects& fx) { return fx.monitorOffset; }, 12, {-13, -1, -109, -97}},
      {"motion blur count 101..200",
       [](ScreenEffects& fx) {
         fx.motionBlur = true;
         fx.motionCount = 198;
       },
       [](const ScreenEffects& fx) { return fx.motionCount; }, 4, {199, 200, 101, 102}},
      {"underwater phase 1..64",
       [](ScreenEffects& fx) {
         fx.underwater = true;
         fx.underwaterPhase = 62;
       },
       [](const ScreenEffects& fx) { return fx.underwaterPhase; }, 4, {63, 64, 1, 2}},
      {"super 8 flicker between 1 and 5",
       [](ScreenEffects& fx) { fx.super8 = true; },
       [](const ScreenEffects& fx) { return fx.super8Flicker; }, 10,
       {1, 2, 3, 4, 5, 4, 3, 2, 1, 2}},
  };
  for (const auto& c : cases) {
    StageHarness h;
    c.setup(h.w().ScreenEffects);
    const std::vector<int> values = Track<int>(h, c.steps, c.read);
    // A case needs at least as many steps as it has last values, or this would point before the
    // start of `values`.
    const auto from = values.end() - static_cast<long>(c.lastValues.size());
    const std::vector<int> last(from, values.end());
    EXPECT_EQ(last, c.lastValues) << c.what;
  }
}

TEST(ScreenEffectCounters, WhiteFlashRisesHoldsAndFalls) {
  StageHarness h;
  ScreenEffects& fx = h.w().ScreenEffects;
  fx.whiteFlash = true;
  // 255 / 4 is 63.75 a step: 63.75, 127.5, 191.25 and 255 round to 64, 128, 191 and 255. Adding an
  // already rounded 64 would give 192 in the third step.
  fx.whiteFlashRise = 4;
  fx.whiteFlashFall = 2;
  const auto alpha = [](const ScreenEffects& e) { return static_cast<int>(e.whiteFlashAlpha); };
  EXPECT_EQ(Track<int>(h, 6, alpha), (std::vector<int>{64, 128, 191, 255, 255, 255}));
  // The fall takes 255 / 2 = 127.5 a step, so the first value is 127.5 rounded to 128 and the
  // second is 0, where it stays.
  fx.whiteFlash = false;
  EXPECT_EQ(Track<int>(h, 3, alpha), (std::vector<int>{128, 0, 0}));
}

TEST(ScreenEffectCounters, SuperEightLinesAndScratchesStayOnScreen) {
  StageHarness h;
  ScreenEffects& fx = h.w().ScreenEffects;
  fx.super8 = true;
  // The three lines start near the left edge, in the middle and near the right edge, so both ends
  // of the allowed range are tried.
  fx.super8LineX[1] = 3;
  fx.super8LineX[2] = 320;
  fx.super8LineX[3] = 637;
  fx.super8ScratchCountdown = 6;
  h.Run(2);
  EXPECT_EQ(fx.super8ScratchCountdown, 4);
  const Quad scratch = fx.super8Scratches[1];
  EXPECT_GE(scratch[1].x, 0);
  EXPECT_LT(scratch[1].x, 640);
  // The second corner lies 5 to 34 to the right of the first, so a scratch that starts at 639 may
  // reach past the right edge.
  EXPECT_GE(scratch[2].x, scratch[1].x + 5);
  EXPECT_LT(scratch[2].x, scratch[1].x + 35);
  for (int i = 0; i < 300; ++i) {
    h.Run();
    for (int k = 1; k <= 3; ++k) {
      EXPECT_GE(fx.super8LineSpeed[k], -5);
      EXPECT_LE(fx.super8LineSpeed[k], 5);
      EXPECT_GT(fx.super8LineX[k], -40);
      EXPECT_LT(fx.super8LineX[k], 680);
    }
    // The countdown is not seen at 0 after a step: the step that uses it up also sets the next
    // one. With 19 as the longest, 300 steps go through many of them.
    EXPECT_GE(fx.super8ScratchCountdown, 1);
    EXPECT_LE(fx.super8ScratchCountdown, 19);
  }
}

// The fast zoom moves by 2 from 100 and so meets even values only. Towards 151 it stops at 150, as
// 152 would be past the target; towards 51 it goes from 52 on to 50. The slow zoom moves by 1 and
// meets 151 exactly.
TEST(ScreenEffectCounters, ZoomSettlesAsItsStepAllows) {
  const struct {
    const char* what;
    bool slow;
    int target;
    int steps;
    int settles;
  } cases[] = {
      {"100 to 151 in steps of 2: one below", false, 151, 30, 150},
      {"100 to 150 in steps of 2", false, 150, 30, 150},
      {"100 to 151 slowly", true, 151, 60, 151},
      {"100 to 51 in steps of 2: one below as well", false, 51, 30, 50},
  };
  for (const auto& c : cases) {
    StageHarness h;
    ScreenEffects& fx = h.w().ScreenEffects;
    fx.postProcessing = true;
    fx.zoom = fx.zoomFade = true;
    fx.zoomSlow = c.slow;
    fx.zoomTarget = c.target;
    h.Run();
    EXPECT_EQ(fx.zoomPercent, c.target > 100 ? 100 + (c.slow ? 1 : 2) : 98) << c.what;
    h.Run(c.steps);
    EXPECT_EQ(fx.zoomPercent, c.settles) << c.what;
    EXPECT_TRUE(fx.postProcessing) << c.what;
  }
}

// An effect that is switched off still needs post-processing on its way back to rest. The checks
// frame the exact step: still on after windDown - 1 steps, off after one more.
TEST(ScreenEffectCounters, EffectsWindDownBeforePostProcessingTurnsOff) {
  const struct {
    const char* what;
    std::function<void(World&)> on;   // running, post-processing on
    std::function<void(World&)> off;  // what stopeffect leaves
    int windDown;                     // steps until post-processing is off
  } cases[] = {
      {"bloom without fade",
       [](World& w) { w.ScreenEffects.bloom = true; },
       [](World& w) { w.ScreenEffects.bloom = false; }, 1},
      {"heat rows leaving",
       [](World& w) {
         w.ScreenEffects.heat = true;
         w.ScreenEffects.heatRows = 3;
       },
       [](World& w) { w.ScreenEffects.heat = false; }, 3},
      {"zoom back to 100",
       [](World& w) {
         w.ScreenEffects.zoom = w.ScreenEffects.zoomFade = true;
         // Three steps of 2 reach 106 while the zoom runs, and 104, 102, 100 lead back, so
         // post-processing goes off in the very step that reaches 100.
         w.ScreenEffects.zoomTarget = 106;
       },
       [](World& w) { w.ScreenEffects.zoom = false; }, 3},
      {"drugged quad back to rest",
       [](World& w) {
         w.ScreenEffects.drugged = true;
         w.ScreenEffects.druggedStrength = 3;
         w.ScreenEffects.quadSettled = false;
       },
       [](World& w) {
         ScreenEffects& fx = w.ScreenEffects;
         fx.drugged = false;
         fx.quadTargets = Quad{};
         for (int k = 1; k <= 4; ++k) fx.quadOffsets[k] = {2, 1};
       },
       2},
  };
  for (const auto& c : cases) {
    StageHarness h;
    World& w = h.w();
    w.ScreenEffects.postProcessing = true;
    c.on(w);
    h.Run(3);
    EXPECT_TRUE(w.ScreenEffects.postProcessing) << c.what << ": while it runs";
    c.off(w);
    h.Run(c.windDown - 1);
    EXPECT_TRUE(w.ScreenEffects.postProcessing) << c.what << ": winding down";
    h.Run();
    EXPECT_FALSE(w.ScreenEffects.postProcessing) << c.what;
    EXPECT_FALSE(PostProcessingNeeded(w)) << c.what;
  }
}

TEST(ScreenEffectCounters, PostProcessingStaysWhileAnotherEffectNeedsIt) {
  StageHarness h;
  World& w = h.w();
  ScreenEffects& fx = w.ScreenEffects;
  fx.postProcessing = true;
  fx.bloom = true;
  fx.flip = true;
  h.Run();
  fx.bloom = false;
  h.Run(3);
  EXPECT_TRUE(fx.postProcessing);
  // A zoom that starts while nothing else winds down keeps it on as well.
  fx.flip = false;
  fx.zoom = fx.zoomFade = true;
  fx.zoomTarget = 120;
  h.Run(3);
  EXPECT_TRUE(fx.postProcessing);
  EXPECT_EQ(fx.zoomPercent, 106);

  StageHarness narrow;
  narrow.w().game.GameWidth = 320;
  narrow.w().ScreenEffects.postProcessing = true;
  // At 0.01 a step this level is used up within the four steps, so the bloom cannot be what keeps
  // post-processing on at the end.
  narrow.w().ScreenEffects.bloomLevel = 0.02;
  narrow.w().ScreenEffects.bloomFade = true;
  narrow.Run(4);
  EXPECT_TRUE(narrow.read().ScreenEffects.postProcessing) << "320-wide games keep it";
}

TEST(ScreenEffectCounters, BloomWithFadePulsesBetweenHalfAndFull) {
  StageHarness h;
  ScreenEffects& fx = h.w().ScreenEffects;
  fx.bloom = fx.bloomFade = fx.bloomRising = true;
  double low = 2.0;
  double high = 0.0;
  for (int i = 0; i < 400; ++i) {
    h.Run();
    // Leaves out the climb from the starting level. The remaining 249 steps hold two full pulses
    // of about 100 steps each, from 0.5 up to 1 and back at 0.01 a step.
    if (i > 150) {
      low = std::min(low, fx.bloomLevel);
      high = std::max(high, fx.bloomLevel);
    }
  }
  // At the top the level reaches 1 and falls again in the same step.
  EXPECT_NEAR(low, 0.5, 0.011);
  EXPECT_NEAR(high, 0.99, 1e-9);
}

TEST(ScreenEffectCounters, AFadingBloomKeepsPostProcessingUntilItsLevelIsGone) {
  StageHarness h;
  ScreenEffects& fx = h.w().ScreenEffects;
  fx.postProcessing = true;
  fx.bloomFade = true;
  fx.bloomLevel = 0.05;
  int steps = 0;
  while (fx.postProcessing && steps < 20) {
    h.Run();
    ++steps;
    EXPECT_EQ(fx.postProcessing, fx.bloomLevel > 0.0) << steps;
  }
  // 0.05 at 0.01 a step takes five steps, or six if rounding leaves a tiny rest after the fifth.
  // The level must still end on exactly 0.0.
  EXPECT_GE(steps, 5);
  EXPECT_LE(steps, 6);
  EXPECT_EQ(fx.bloomLevel, 0.0);
}

TEST(ScreenEffectCounters, HeatBandsRiseRowByRow) {
  StageHarness h;
  World& w = h.w();
  ScreenEffects& fx = w.ScreenEffects;
  fx.heat = true;
  fx.heatRowBands.assign(481, 0);
  fx.heatBand = 2;
  fx.heatBandCountdown = 3;
  // Row 480 is the last one, hence the 481 entries. One step moves its band 1 up to row 479 and
  // puts the current band 2 in its place.
  fx.heatRowBands[480] = 1;
  h.Run();
  EXPECT_EQ(fx.heatRowBands[479], 1);
  EXPECT_EQ(fx.heatRowBands[480], 2);
  EXPECT_EQ(fx.heatBandCountdown, 2);
  for (int i = 0; i < 500; ++i) {
    const std::uint8_t before = fx.heatBand;
    h.Run();
    // The band is unsigned, so a step below 0 would show as 255 and fail here. The two checks
    // after it allow 0 and 2 to follow each other only by way of 1.
    EXPECT_LE(fx.heatBand, 2);
    EXPECT_FALSE(before == 0 && fx.heatBand == 2);
    EXPECT_FALSE(before == 2 && fx.heatBand == 0);
  }
}

}  // namespace
