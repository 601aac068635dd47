/*
 * Moves a clock by hand to check how a frame timer turns passed time into whole steps. Process
 * takes the time since the call before, converts it to ticks at the set speed, runs the step once
 * per whole tick and carries the fraction over. Idle and FrameRate are tested apart from this, as
 * a count of passes per second.
 */
#include "platform/canvas/frametimer.h"

#include <gtest/gtest.h>

namespace {

// Time moves when a test changes now. Starting at 100 exposes a timer that counts from zero
// instead of from its creation: it would owe 5000 steps at once.
class FakeClock final : public platform::Clock {
public:
  double Seconds() const override { return now; }
  double now = 100.0;
};

TEST(FrameTimer, RunsOneStepPerWholeTickAndKeepsTheFraction) {
  FakeClock clock;
  platform::FrameTimer timer(clock);
  EXPECT_EQ(timer.Speed(), 50.0);
  int steps = 0;
  auto step = [&] { ++steps; };
  // Advances of 1/64 s at 50 steps a second: 0.78125 ticks a frame.
  const int want[] = {0, 1, 1, 1, 0, 1, 1, 1, 1};
  // The running total is 0.78, 1.56, 2.34, 3.13, 3.91 ticks: its whole part stays at 3 in the
  // fifth frame, which therefore runs nothing.
  for (int expected : want) {
    clock.now += 1.0 / 64;
    EXPECT_EQ(timer.Process(step), expected);
  }
  EXPECT_EQ(steps, 7);  // 9 x 0.78125 = 7.03 ticks
}

TEST(FrameTimer, FramesOfOneTickInDecimalSecondsRunOneStepEach) {
  FakeClock clock;
  platform::FrameTimer timer(clock);
  for (int i = 0; i < 200; ++i) {
    // 0.02 has no exact binary form, so a difference of two clock readings can fall just short of
    // a full tick. Plainly cutting off the fraction would then run 0 steps in that frame.
    clock.now += 0.02;
    ASSERT_EQ(timer.Process([] {}), 1) << "frame " << i;
  }
}

TEST(FrameTimer, SpeedAppliesFromTheNextCallAndStopsAtZero) {
  FakeClock clock;
  platform::FrameTimer timer(clock);
  int steps = 0;
  // The 25 ticks are settled at the old speed before the first step raises it; the next 0.01 s
  // then counts at 10000 a second and gives 100.
  clock.now += 0.5;
  EXPECT_EQ(timer.Process([&] {
    if (++steps == 1) timer.SetSpeed(10000);
  }), 25);
  clock.now += 0.01;
  EXPECT_EQ(timer.Process([] {}), 100);
  timer.SetSpeed(0);
  clock.now += 1;
  EXPECT_EQ(timer.Process([] {}), 0);
  timer.SetSpeed(50);
  clock.now += 0.1;
  EXPECT_EQ(timer.Process([] {}), 5) << "no backlog from the stopped time";
  clock.now -= 5;  // a clock going back counts as no time
  EXPECT_EQ(timer.Process([] {}), 0);
}

TEST(FrameTimer, RestartDropsTheTimeBefore) {
  FakeClock clock;
  platform::FrameTimer timer(clock);
  clock.now += 0.53;  // start-up after the timer was made
  timer.Restart();
  // 0.03 s is 1.5 ticks, hence one step; with the 0.53 s before Restart it would be 28.
  clock.now += 0.03;
  EXPECT_EQ(timer.Process([] {}), 1);
}

TEST(FrameTimer, CapsStepsPerCallAndDropsTheBacklog) {
  FakeClock clock;
  platform::FrameTimer timer(clock);
  timer.SetSpeed(10000);
  EXPECT_EQ(timer.MaxSteps(), platform::FrameTimer::kDefaultMaxSteps);
  timer.SetMaxSteps(200);
  clock.now += 0.25 + 0.5 / 10000;  // 2500.5 ticks due
  EXPECT_EQ(timer.Process([] {}), 200);
  clock.now += 0.5 / 10000;  // the half tick kept, not the 2300 dropped
  EXPECT_EQ(timer.Process([] {}), 1);
  // A cap of 0 would stop all steps for good, so it is raised to 1.
  timer.SetMaxSteps(0);
  EXPECT_EQ(timer.MaxSteps(), 1);
}

TEST(FrameTimer, FrameRateCountsIdlePassesPerSecond) {
  FakeClock clock;
  platform::FrameTimer timer(clock);
  int handled = 0;
  for (int i = 0; i < 32; ++i) {
    // 1/32 is exact in binary, so the 32nd pass completes the second exactly and the count appears
    // there; until then the rate reads 0.
    clock.now += 1.0 / 32;
    timer.Idle([&] { ++handled; });
    if (i < 31) {
      EXPECT_EQ(timer.FrameRate(), 0) << i;
    }
  }
  EXPECT_EQ(handled, 32);
  EXPECT_EQ(timer.FrameRate(), 32);
}

}  // namespace
