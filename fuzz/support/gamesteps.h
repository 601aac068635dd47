#pragma once
// Whole logic steps of a game held in a World, headless: the script interpreter over a host that
// only records (no media, no sound, no saves), its scheduling and the text-scene rows step, the
// characters walking on the engine's path finder, a clock 20 ms on per step and a seeded random
// generator, as the tests' stepped games run. The path finder is one per process (its buffers
// are large), starting every GameSteps with no walk remembered: one GameSteps at a time.
#include <memory>

#include "engine/logic/interpreterscripts.h"
#include "engine/logic/logicstep.h"
#include "engine/logic/pathwalk.h"
#include "engine/script/interpreter.h"

namespace fuzz {

class GameSteps {
 public:
  explicit GameSteps(quenplay::World& world);
  ~GameSteps();
  GameSteps(const GameSteps&) = delete;
  GameSteps& operator=(const GameSteps&) = delete;

  quenplay::script::Interpreter& interpreter() { return interpreter_; }

  // Up to `steps` logic steps; fewer when a step told the game to quit.
  void Step(int steps);

 private:
  class Clock;
  class Scheduling;

  quenplay::script::RecordingScriptHost host_;
  quenplay::script::Interpreter interpreter_;
  std::unique_ptr<Clock> clock_;
  std::unique_ptr<Scheduling> scheduling_;
  quenplay::InterpreterScripts scripts_;
  quenplay::PathWalk& walk_;
  quenplay::StepRandom random_{7};
  std::unique_ptr<quenplay::LogicStep> step_;
};

}  // namespace fuzz
