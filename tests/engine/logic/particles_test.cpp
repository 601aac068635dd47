/*
 * Runs the particle emitter and the particle motion on a single object of 16 by 12 pixels. The
 * emitter fills numbered slots behind a cursor, choosing the entry edge from the wind, and new
 * particles already move in the step that emits them. The motion tests switch the emitter off and
 * place one particle by hand, so that its path, its removal far off screen and the barrier can be
 * worked out exactly.
 */
#include "engine/logic/particles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "tests/engine/logic/stagefixture.h"

namespace {

using namespace logictest;

constexpr int kSize = 16;  // the particle object is 16 x 12

// An emitter of object 1 blowing with (windX, windY), steps between emissions `rate`.
void StartEmitter(World& w, int rate, double windX, double windY) {
  w.ObjectCount = 1;
  w.Objects[1].name = "flake";
  w.Objects[1].width = kSize;
  w.Objects[1].height = 12;
  ParticleEmitter& e = w.ParticleSettings;
  e.active = true;
  e.rate = rate;
  e.object = 1;
  e.states = 3;
  // Wind and target start equal, so no easing disturbs the expected positions; the easing test
  // sets its targets afterwards.
  e.windX = e.windTargetX = windX;
  e.windY = e.windTargetY = windY;
}

int ActiveParticles(const World& w) {
  int n = 0;
  for (int i = 1; i <= kParticles; ++i) n += w.Particles[i].active ? 1 : 0;
  return n;
}

// The cursor names the next slot to fill and wraps after 500: 260 steps emit 520 particles, so it
// stands at 21. A fast start adds its 500 passes to the first step's own one; at two a pass that
// makes 1002 particles, which is twice round and two more, hence 3. The pre-run count is used up
// in that first step.
TEST(ParticleEmitter, HowManyParticlesFlyAfterSomeSteps) {
  const struct {
    const char* what;
    int rate;
    int preRun;
    int steps;
    int flying;
    int cursor;
  } cases[] = {
      {"continuous: two a step", 0, 0, 1, 2, 3},
      {"continuous over 100 steps", 0, 0, 100, 200, 201},
      {"continuous fills the 500 slots and goes round", 0, 0, 260, 500, 21},
      {"one every 5 steps", 5, 0, 4, 0, 1},
      {"one every 5 steps, 20 steps", 5, 0, 20, 4, 5},
      {"fast start: 501 passes in the first step", 0, 500, 1, 500, 3},
      {"fast start, one every 5 passes", 5, 500, 1, 100, 101},
  };
  for (const auto& c : cases) {
    StageHarness h;
    // A slow wind downwards keeps them all on screen.
    StartEmitter(h.w(), c.rate, 0.0, 0.5);
    h.w().ParticlePreRun = c.preRun;
    h.Run(c.steps);
    EXPECT_EQ(ActiveParticles(h.read()), c.flying) << c.what;
    EXPECT_EQ(h.read().ParticleCursor, c.cursor) << c.what;
    EXPECT_EQ(h.read().ParticlePreRun, 0) << c.what;
  }
}

// Particles enter 16 pixels before the left or top edge, or 50 beyond the right or bottom one. The
// top edge uses 16 as well, although the object is 12 high. With wind 2 downwards the first
// position is -16 + 2 = -14.
TEST(ParticleEmitter, ParticlesComeInAtTheEdgeTheWindBlowsFrom) {
  const struct {
    const char* what;
    double windX, windY;
    bool onX;      // the edge fixes x (else y)
    double edge;   // where it enters, plus the first step of wind
  } cases[] = {
      {"down: the top edge", 0.0, 2.0, false, -kSize + 2.0},
      {"up: the bottom edge", 0.0, -2.0, false, 480 + 50 - 2.0},
      {"left: the right edge", -2.0, 0.0, true, 640 + 50 - 2.0},
      {"right: the left edge", 2.0, 0.0, true, -kSize + 2.0},
  };
  for (const auto& c : cases) {
    StageHarness h;
    StartEmitter(h.w(), 0, c.windX, c.windY);
    h.Run(20);
    for (int i = 39; i <= 40; ++i) {  // the two of the last step
      const Particle& p = h.read().Particles[i];
      ASSERT_TRUE(p.active) << c.what;
      EXPECT_DOUBLE_EQ(c.onX ? p.x : p.y, c.edge) << c.what;
      const double across = c.onX ? p.y : p.x;
      EXPECT_GE(across, 0) << c.what;
      EXPECT_LT(across, c.onX ? 480 : 640) << c.what;
      EXPECT_GE(p.state, 1);
      EXPECT_LE(p.state, 3);
      EXPECT_EQ(p.grace, 5);
    }
  }
}

// Without wind there is no edge to enter from, so even the pre-run passes leave the cursor on slot
// 1.
TEST(ParticleEmitter, NoWindAtAllEmitsNothing) {
  StageHarness h;
  StartEmitter(h.w(), 0, 0.0, 0.0);
  h.w().ParticlePreRun = 500;
  h.Run(10);
  EXPECT_EQ(ActiveParticles(h.read()), 0);
  EXPECT_EQ(h.read().ParticleCursor, 1);
}

TEST(ParticleEmitter, TheWindEasesTowardItsTarget) {
  StageHarness h;
  // Each axis changes by at most 0.2 a step and stops on its target: x goes 0.4 to 0.5, not 0.6.
  // The rate of 1000 keeps emission out of these few steps.
  StartEmitter(h.w(), 1000, 0.0, 0.0);
  h.w().ParticleSettings.windTargetX = 0.5;
  h.w().ParticleSettings.windTargetY = -1.0;
  const double x[] = {0.2, 0.4, 0.5, 0.5};
  const double y[] = {-0.2, -0.4, -0.6, -0.8};
  for (int i = 0; i < 4; ++i) {
    h.Run();
    EXPECT_NEAR(h.read().ParticleSettings.windX, x[i], 1e-12) << i;
    EXPECT_NEAR(h.read().ParticleSettings.windY, y[i], 1e-12) << i;
  }
  h.Run(2);
  EXPECT_EQ(h.read().ParticleSettings.windY, -1.0);
}

// One particle of object 1 at (x, y), no emitter.
Particle& OneParticle(StageHarness& h, double x, double y) {
  StartEmitter(h.w(), 0, 0.0, 0.0);
  // StartEmitter is called for the object's size, which the off-screen and barrier checks need;
  // the emitter itself must not add particles.
  h.w().ParticleSettings.active = false;
  Particle& p = h.w().Particles[1];
  p.active = true;
  p.object = 1;
  p.x = x;
  p.y = y;
  return p;
}

// Right and bottom are measured from the particle's near edge, left and top from its far edge. So
// x = -216 stays, because its right side is at -200, and -217 goes. The particle does not move
// here, and its six grace steps pass before the limits count.
TEST(ParticleMotion, FarOffScreenParticlesGoAfterTheirGraceSteps) {
  const struct {
    const char* what;
    double x, y;
    bool stays;
  } cases[] = {
      {"on screen", 100, 100, true},
      {"right, within 255", 640 + 255, 100, true},
      {"right, beyond", 640 + 256, 100, false},
      {"below, beyond", 100, 480 + 256, false},
      {"left, within 200", -200 - kSize, 100, true},
      {"left, beyond", -201 - kSize, 100, false},
      {"above, beyond", 100, -201 - 12, false},
  };
  for (const auto& c : cases) {
    StageHarness h;
    OneParticle(h, c.x, c.y).grace = 6;
    h.Run(6);
    EXPECT_TRUE(h.read().Particles[1].active) << c.what << ": still in its grace";
    h.Run();
    EXPECT_EQ(h.read().Particles[1].active, c.stays) << c.what;
  }
}

TEST(ParticleMotion, DriftWindVarianceSpinAndScroll) {
  StageHarness h;
  Particle& p = OneParticle(h, 100, 100);
  p.variance = 0.5;
  p.angle = 6.2;
  ParticleEmitter& e = h.w().ParticleSettings;
  e.windX = e.windTargetX = 2.0;
  e.windY = e.windTargetY = -1.0;
  e.spin = 10;  // round(10 x 0.5 + 10) = 15 degrees a step
  Rroom& hall = h.w().Rooms[1];
  hall.targetScrollX = 100;  // the camera moves right by 8: particles drift left with the room
  hall.targetScrollY = 0;
  hall.scrollY = 3;          // and up by 3 (less than a step)
  h.w().view.ScrollSpeed = 8;
  // x becomes 100 + 1 + 2 - 8 = 95 and y becomes 100 - 0.5 - 1 + 3 = 101.5. The angle passes a
  // full turn and is brought back to about 0.18.
  h.Run();
  EXPECT_DOUBLE_EQ(p.x, 100 + 2 * 0.5 + 2 - 8);
  EXPECT_DOUBLE_EQ(p.y, 100 - 1 * 0.5 - 1 + 3);
  EXPECT_NEAR(p.angle, 6.2 + 15 * std::numbers::pi / 180 - 2 * std::numbers::pi, 1e-12);
}

TEST(ParticleMotion, TheBarrierStopsParticlesOnItsBlackPixels) {
  const struct {
    const char* what;
    bool barrier;
    int scrollX;
    bool stays;
  } cases[] = {
      {"centre on black", true, 0, false},
      {"centre on white", true, 40, true},
      {"barrier off", false, 0, true},
  };
  for (const auto& c : cases) {
    StageHarness h;
    OneParticle(h, 92, 44);  // centre (100, 50) on screen
    World& w = h.w();
    // The mask is looked up at the screen position plus the scroll: centre 100 with scroll 40
    // reads column 140, outside the black columns 90 to 109. Scroll and target are equal so that
    // the camera stands still.
    w.Rooms[1].scrollX = w.Rooms[1].targetScrollX = c.scrollX;
    w.view.ParticleBarrier = c.barrier;
    w.view.ParticleBarrierWidth = 200;
    w.view.ParticleBarrierMask.assign(200 * 100, 255);
    for (int x = 90; x < 110; ++x) w.view.ParticleBarrierMask[50 * 200 + x] = 0;
    h.Run();
    EXPECT_EQ(h.read().Particles[1].active, c.stays) << c.what;
  }
}

}  // namespace
