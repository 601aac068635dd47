/*
 * Wires an interpreter, a clock moved by hand, a path finder and a seeded random generator into
 * one LogicStep and runs it frame by frame. The step reaches the interpreter's text-scene rows and
 * scripts through Scheduling. The World stays the caller's and must outlive the object.
 */
#include "fuzz/support/gamesteps.h"

namespace fuzz {

namespace {

// The static walk outlives each GameSteps, so what the last one left in it is forgotten before it
// is handed out again.
quenplay::PathWalk& KeptPathWalk() {
  static quenplay::PathWalk walk;
  walk.ForgetWalks();
  return walk;
}

}  // namespace

class GameSteps::Clock final : public platform::Clock {
 public:
  double Seconds() const override { return seconds; }
  double seconds = 100.0;
};

class GameSteps::Scheduling final : public quenplay::LaterStages {
 public:
  explicit Scheduling(quenplay::script::Interpreter& interpreter) : interpreter_(interpreter) {}
  void ScriptScheduling(quenplay::World&, quenplay::StageContext&) override {
    interpreter_.TextSceneRows();
    interpreter_.RunScripts();
  }

 private:
  quenplay::script::Interpreter& interpreter_;
};

GameSteps::GameSteps(quenplay::World& world)
    : interpreter_(world, host_),
      clock_(std::make_unique<Clock>()),
      scheduling_(std::make_unique<Scheduling>(interpreter_)),
      scripts_(interpreter_),
      walk_(KeptPathWalk()) {
  interpreter_.SetClock(clock_.get());
  quenplay::LogicServices services;
  services.script = &scripts_;
  services.walk = &walk_;
  services.stages = scheduling_.get();
  services.clock = clock_.get();
  services.random = &random_;
  step_ = std::make_unique<quenplay::LogicStep>(world, services);
}

GameSteps::~GameSteps() = default;

void GameSteps::Step(int steps) {
  // A quit is looked for before each step, so no frame follows it. The clock starts at 100.0, so
  // 50 steps bring it to about 101.0.
  for (int i = 0; i < steps && !step_->QuitRequested(); ++i) {
    clock_->seconds += 0.02;
    step_->ProcessFrame();
  }
}

}  // namespace fuzz
