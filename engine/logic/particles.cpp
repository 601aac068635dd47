/*
 * Runs wind-blown particles through a table of slots. A pass first lets the emitter fill the slot
 * at ParticleCursor, then eases the wind and finally moves whatever is active, so a new particle
 * already drifts in the pass that made it. Emission and motion share the emitter settings in the
 * world, and a pre-run simply repeats the pass.
 */
#include "engine/logic/particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/text/numbers.h"
#include "engine/logic/steprandom.h"
#include "engine/world/world.h"

namespace quenplay {

namespace {

constexpr double kWindEasing = 0.2;
constexpr int kGraceSteps = 6;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

struct Upwind {
  bool right = false;   // the wind blows left: particles come in at the right edge
  bool left = false;    // blows right
  bool bottom = false;  // blows up
  bool top = false;     // blows down
  bool any() const { return right || left || bottom || top; }
};

enum class Edge { kRight, kLeft, kBottom, kTop };

// Draws 1..16 until the edge drawn is upwind: 1..3 right, 4..6 left, 7..11 bottom, 12..16 top.
Edge ChooseEdge(const Upwind& upwind, StepRandom& random) {
  // Ends only if some edge is upwind, so any() must be checked before coming here; draws for edges
  // that are not upwind are thrown away.
  for (;;) {
    const int e = random.Next(16) + 1;
    if (e <= 3) {
      if (upwind.right) return Edge::kRight;
    } else if (e <= 6) {
      if (upwind.left) return Edge::kLeft;
    } else if (e <= 11) {
      if (upwind.bottom) return Edge::kBottom;
    } else if (upwind.top) {
      return Edge::kTop;
    }
  }
}

void Emit(World& world, const Upwind& upwind, StepRandom& random) {
  const World& read = world;
  const ParticleEmitter& emitter = read.ParticleSettings;
  const Edge edge = ChooseEdge(upwind, random);
  // The cursor runs as a ring over 1..kParticles: a full table gives up the particle in the next
  // slot, active or not.
  const int slot = std::clamp(read.ParticleCursor, 1, kParticles);
  Particle& p = world.Particles[slot];
  p.delayCount.Fill(1);
  p.frame.Fill(1);
  p.object = emitter.object;
  p.state = random.Next(emitter.states) + 1;
  // A share of the wind and spin, in hundredths: an emitter variance of 20 draws 0..40 and gives
  // -0.2 to 0.2.
  p.variance = (random.Next(2 * emitter.variance + 1) - emitter.variance) / 100.0;
  p.angle = (360 - emitter.direction) * std::numbers::pi / 180.0;
  p.grace = kGraceSteps;
  p.active = true;

  const Robj& object = read.Objects[emitter.object];
  // Left and top entries start out by the longer side, so the unturned picture begins wholly off
  // screen.
  const int size = std::max(object.width, object.height);
  const int width = read.game.GameWidth;
  const int height = read.game.GameHeight;
  switch (edge) {
    case Edge::kRight:
      p.x = width + 50;
      p.y = random.Next(height);
      break;
    case Edge::kLeft:
      p.x = -size;
      p.y = random.Next(height);
      break;
    case Edge::kBottom:
      p.x = random.Next(width);
      p.y = height + 50;
      break;
    case Edge::kTop:
      p.x = random.Next(width);
      p.y = -size;
      break;
  }
  world.ParticleCursor = slot >= kParticles ? 1 : slot + 1;
}

void RunEmitter(World& world, StepRandom& random) {
  ParticleEmitter& emitter = world.ParticleSettings;
  if (!emitter.active) return;
  Upwind upwind;
  upwind.right = emitter.windX < 0;
  upwind.left = emitter.windX > 0;
  upwind.bottom = emitter.windY < 0;
  upwind.top = emitter.windY > 0;
  ++emitter.counter;
  if (emitter.counter < emitter.rate) return;
  // Reset before the wind is looked at, so calm passes save up no emission. With rate 3, passes
  // one and two return above and the third emits.
  emitter.counter = 0;
  // Without any wind there is no edge to come in at.
  if (!upwind.any()) return;
  Emit(world, upwind, random);
  // Continuous emission (rate below 1) lets in a second particle in the same pass.
  if (emitter.rate < 1) Emit(world, upwind, random);
}

// Halves to the even neighbour, as common::Round, inline for the particle loop.
double RoundHalfEven(double value) { return std::nearbyint(value); }

double EaseToward(double value, double target) {
  // Snapping within one step stops the wind from swinging around its target: 0.5 toward 1 goes
  // 0.7, 0.9, 1.
  if (std::abs(target - value) < kWindEasing) return target;
  return value < target ? value + kWindEasing : value - kWindEasing;
}

// How far the camera moves this step on one axis, as the particles see it (they drift the
// other way, so that they stay put in the room while the view scrolls).
double ScrollShift(int scroll, int target, int speed) {
  // Capped at what is left to scroll: from 100 to 130 at speed 8 gives -8, from 125 only -5.
  if (scroll < target) return -std::min(speed, target - scroll);
  if (scroll > target) return std::min(speed, scroll - target);
  return 0.0;
}

bool InsideBarrier(const World& world, const Rroom& room, const Particle& p, const Robj& object) {
  const ViewState& view = world.view;
  const int width = view.ParticleBarrierWidth;
  // Without a mask width nothing is blocked; the width also divides below, so zero must not get
  // through.
  if (width <= 0) return false;
  // The picture's centre, turned from screen into room coordinates by the scroll, picks the mask
  // cell.
  const auto x = common::Round(p.x + object.width / 2.0) + room.scrollX;
  const auto y = common::Round(p.y + object.height / 2.0) + room.scrollY;
  const auto height = static_cast<std::int64_t>(view.ParticleBarrierMask.size()) / width;
  if (x < 0 || y < 0 || x >= width || y >= height) return false;
  return view.ParticleBarrierMask[static_cast<std::size_t>(y * width + x)] == 0;
}

void MoveParticles(World& world) {
  const World& read = world;
  const ParticleEmitter& emitter = read.ParticleSettings;
  const Rroom& room = read.Rooms[read.view.CurrentRoom];
  const int speed = read.view.ScrollSpeed;
  const double dx = ScrollShift(room.scrollX, room.targetScrollX, speed);
  const double dy = ScrollShift(room.scrollY, room.targetScrollY, speed);
  const double farRight = read.game.GameWidth + 255.0;
  const double farDown = read.game.GameHeight + 255.0;
  const bool barrier = read.view.ParticleBarrier;
  const int last = read.Particles.HighestSlot();
  for (int i = 1; i <= last; ++i) {
    if (!read.Particles[i].active) continue;
    Particle& p = world.Particles[i];
    // Each particle takes the wind times (1 + variance): wind 2 with variance 0.1 drifts 2.2, plus
    // the scroll shift, which does not vary.
    p.x += emitter.windX * p.variance + emitter.windX + dx;
    p.y += emitter.windY * p.variance + emitter.windY + dy;
    p.angle += static_cast<double>(RoundHalfEven(emitter.spin * p.variance + emitter.spin)) *
               std::numbers::pi / 180.0;
    if (p.angle < 0.0 || p.angle >= kTwoPi) {
      // fmod keeps the sign of the angle, so a backward spin still needs a full turn added to come
      // out positive.
      p.angle = std::fmod(p.angle, kTwoPi);
      if (p.angle < 0.0) p.angle += kTwoPi;
    }
    // The first steps skip the bounds tests, but not the barrier test below.
    if (p.grace > 0) {
      --p.grace;
    } else if (p.x > farRight || p.y > farDown) {
      p.active = false;
      continue;
    } else if (p.x < -200.0 || p.y < -200.0) {
      // Left or above: gone once the far edge of its picture is 200 pixels out.
      const Robj& object = read.Objects[p.object];
      if (p.x + object.width < -200.0 || p.y + object.height < -200.0) {
        p.active = false;
        continue;
      }
    }
    if (barrier && InsideBarrier(read, room, p, read.Objects[p.object])) p.active = false;
  }
}

void RunPass(World& world, StepRandom& random) {
  RunEmitter(world, random);
  ParticleEmitter& emitter = world.ParticleSettings;
  emitter.windX = EaseToward(emitter.windX, emitter.windTargetX);
  emitter.windY = EaseToward(emitter.windY, emitter.windTargetY);
  MoveParticles(world);
}

}  // namespace

void RunParticleStage(World& world, StepRandom& random) {
  RunPass(world, random);
  while (world.ParticlePreRun > 0) {
    // Counted down before its pass, so a positive ParticlePreRun is used up to 0 when the stage
    // returns.
    --world.ParticlePreRun;
    RunPass(world, random);
  }
}

}  // namespace quenplay
