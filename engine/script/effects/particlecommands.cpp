// setparticles, startparticles, stopparticles and particleview: the particle e.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "engine/script/effects/effectargs.h"
#include "engine/script/effects/effectcommands.h"
#include "engine/world/world.h"

namespace quenplay::script {

namespace {

constexpr int kFastPrerun = 500;  // particle passes that fill the screen at once

// Argument n as a number whose relative form counts from `base`.
std::optional<int> RelativeTo(Interpreter& interpreter, EffectArgs& args, int n, int base) {
  interpreter.world().script.CurrentValue = base;
  return args.Expression(n);
}

// Loads the pictures of every frame of the object for good and counts the states whose first
// frame has a picture.
int LoadParticlePictures(Interpreter& interpreter, int object) {
  const World& read = interpreter.world();
  if (!read.Objects.Created(object)) return 0;
  const Robj& def = read.Objects[object];
  if (!def.frames.Allocated()) return 0;
  int states = 0;
  for (int s = 1; s <= kObjectStates; ++s) {
    for (int f = 1; f <= kObjectFrames; ++f) {
      const Rframe& frame = read.Objects[object].frames[s][f];
      if (!frame.image1.empty()) interpreter.host().LoadImage("\"" + frame.image1);
      if (!frame.image2.empty()) interpreter.host().LoadImage("\"" + frame.image2);
    }
    const Rframe& first = read.Objects[object].frames[s][1];
    if (!first.image1.empty() || !first.image2.empty()) ++states;
  }
  return states;
}

}  // namespace

CommandResult ParticleViewCommand(Interpreter& interpreter, const CommandCall& call) {
  std::string v = common::LowerCase(interpreter.ExpandText(call.args, false));
  if (v == "front") v = "1";
  if (v == "behindfront") v = "2";
  if (v == "behindmiddle") v = "3";
  if (v == "back") v = "4";
  if (v.size() > 1) return CommandResult::Continue;
  // Another digit is kept too: such particles are drawn in no layer.
  const auto layer = common::StrToInt(v);
  if (layer) interpreter.world().ParticleSettings.layer = *layer;
  return CommandResult::Continue;
}

CommandResult StartParticlesCommand(Interpreter& interpreter, const CommandCall& call) {
  World& w = interpreter.world();
  // Only an emitter set up with a known object starts.
  if (w.ParticleSettings.speed == -1) return CommandResult::Continue;
  w.ParticleSettings.active = true;
  if (common::LowerCase(call.args) == "fast") w.ParticlePreRun = kFastPrerun;
  return CommandResult::Continue;
}

CommandResult StopParticlesCommand(Interpreter& interpreter, const CommandCall& call) {
  World& w = interpreter.world();
  w.ParticleSettings.active = false;
  // Without "fast" the particles in flight move on until they leave the screen.
  if (common::LowerCase(call.args) != "fast") return CommandResult::Continue;
  const int last = std::as_const(w).Particles.HighestSlot();
  for (int i = 1; i <= last; ++i) {
    if (std::as_const(w).Particles[i].active) w.Particles[i].active = false;
  }
  return CommandResult::Continue;
}

CommandResult SetParticlesCommand(Interpreter& interpreter, const CommandCall& call) {
  World& w = interpreter.world();
  ParticleEmitter& e = w.ParticleSettings;
  const int object = FindObjectIndex(w, NameArgument(interpreter, call, 1));
  if (object == -1) {
    // An unknown object leaves the emitter unset and off; what else it would set is set anew
    // by the next set-up before anything uses it, so it stays as it was (a save game loaded
    // back, which sets the emitter up again, then holds what it held before).
    e.object = 0;
    e.speed = -1;
    e.active = false;
    return CommandResult::Continue;
  }
  e.object = object;
  const bool wasSetUp = e.speed != -1;
  EffectArgs args(interpreter, call);

  const auto speed = RelativeTo(interpreter, args, 2, e.speed);
  if (!speed) return CommandResult::Continue;
  e.speed = std::max(*speed, 1);
  const auto amount = RelativeTo(interpreter, args, 3, 151 - e.rate);
  if (!amount) return CommandResult::Continue;
  e.rate = 151 - std::clamp(*amount, 1, 151);
  const auto direction = RelativeTo(interpreter, args, 4, e.direction);
  if (!direction) return CommandResult::Continue;
  e.direction = *direction < 0 ? 1 : *direction;
  const auto rotation = RelativeTo(interpreter, args, 5, e.spin);
  if (!rotation) return CommandResult::Continue;
  e.spin = *rotation;
  const auto variation = RelativeTo(interpreter, args, 6, e.variance);
  if (!variation) return CommandResult::Continue;
  e.variance = *variation;

  e.counter = 0;
  e.states = LoadParticlePictures(interpreter, e.object);
  // 0 degrees blows down the screen, 90 to the right.
  const double radians = e.direction * std::numbers::pi / 180.0;
  e.windTargetX = std::sin(radians) * e.speed;
  e.windTargetY = std::cos(radians) * e.speed;
  if (e.direction == 90 || e.direction == 270) e.windTargetY = 0.0;
  // A first set-up blows at once; later ones ease into the new wind.
  if (!wasSetUp) {
    e.windX = e.windTargetX;
    e.windY = e.windTargetY;
  }
  return CommandResult::Continue;
}

}  // namespace quenplay::script
