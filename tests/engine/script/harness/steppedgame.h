#pragma once
// The scenario harness's game run through whole logic steps: the interpreter's scheduling and
// the character stage with the engine's path finder, so characters walk, talk times count down
// and walk waits are released as in a running game.
//
// Every room's walk map is free; every placed character is movable, stands in the middle of
// its cell and is shown by one definition ("walker") that glides a 20-pixel cell in 4 steps
// and has a stand, walk and talk animation (frame 1 of animations 1..12). Font 1 fades over
// 10 steps. With `worldStages` the world's own stages run as well (room change, moves, tints,
// scrolling, shake), as in a running game.
#include <memory>
#include <string_view>

#include "engine/logic/logicstep.h"
#include "engine/logic/pathwalk.h"
#include "tests/engine/script/harness/game.h"

namespace quenplay::script::testing {

class SteppedGame {
 public:
  explicit SteppedGame(std::string_view description, bool worldStages = false);
  ~SteppedGame();
  SteppedGame(const SteppedGame&) = delete;
  SteppedGame& operator=(const SteppedGame&) = delete;

  Game& game() { return game_; }
  World& world() { return game_.world(); }
  const Rroomchar& Char(std::string_view name);

  // Whole logic steps.
  void Step(int steps = 1);
  // Steps until `done` holds (at most `limit` steps); the number of steps run, or -1.
  template <typename Done>
  int StepUntil(Done done, int limit = 2000) {
    for (int n = 1; n <= limit; ++n) {
      Step();
      if (done()) return n;
    }
    return -1;
  }
  // The harness's actions; "step" lines run whole logic steps here.
  void Act(std::string_view actions);
  std::string Probe(std::string_view name) const { return game_.Probe(name); }

 private:
  class Clock;
  class Stages;

  Game game_;
  std::unique_ptr<Clock> clock_;
  std::unique_ptr<Stages> stages_;
  std::unique_ptr<StepScripts> scripts_;
  PathWalk walk_;
  StepRandom random_{3};
  std::unique_ptr<LogicStep> step_;
};

}  // namespace quenplay::script::testing
