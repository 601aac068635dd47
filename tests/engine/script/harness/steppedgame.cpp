/*
 * Runs a described test game through logic frames on a simulated clock. The constructor reshapes
 * the described world so that its characters can walk, then hands LogicStep plain pointers to the
 * clock, stages, scripts, path finder and random source held by this object. Each step moves the
 * clock and processes one frame, and script scheduling comes back through Stages to the game's
 * interpreter. Act keeps the step lines for itself and forwards the rest to the wrapped game.
 */
#include "tests/engine/script/harness/steppedgame.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "common/text/lines.h"
#include "common/text/numbers.h"
#include "engine/logic/interpreterscripts.h"
#include "engine/logic/worldstages.h"
#include "engine/script/executor/arguments.h"
#include "engine/script/values/lookups.h"

namespace quenplay::script::testing {

class SteppedGame::Clock final : public platform::Clock {
 public:
  double Seconds() const override { return seconds; }
  // Only Step moves this value, so elapsed time depends on the number of steps and not on how fast
  // the test runs.
  double seconds = 100.0;
};

class SteppedGame::Stages final : public WorldStages {
 public:
  Stages(Interpreter& interpreter, bool worldStages)
      : interpreter_(interpreter), worldStages_(worldStages) {}
  void EffectsAndSoundTiming(World& world, StageContext& context) override {
    if (worldStages_) WorldStages::EffectsAndSoundTiming(world, context);
  }
  void ScriptScheduling(World&, StageContext&) override { interpreter_.RunScripts(); }
  void RoomAndCamera(World& world, StageContext& context) override {
    if (worldStages_) WorldStages::RoomAndCamera(world, context);
  }

 private:
  Interpreter& interpreter_;
  bool worldStages_;
};

SteppedGame::SteppedGame(std::string_view description, bool worldStages)
    : game_(description),
      clock_(std::make_unique<Clock>()),
      stages_(std::make_unique<Stages>(game_.interpreter(), worldStages)),
      scripts_(std::make_unique<InterpreterScripts>(game_.interpreter())) {
  World& w = game_.world();
  const World& read = w;
  for (int r = 1; r <= read.RoomCount; ++r) {
    for (int x = 1; x <= Walkmap::kWidth; ++x) {
      for (int y = 1; y <= Walkmap::kHeight; ++y) w.Rooms[r].walkmap.cell(x, y).blocked = 0;
    }
  }
  const int definition = ++w.CharacterCount;
  Rcharacter& walker = w.Characters[definition];
  walker.name = "walker";
  walker.walkSpeed = 4;
  for (int a = 1; a <= 12; ++a) {
    walker.frames[a][1].image1 = "walker" + std::to_string(a);
    walker.speed[a] = 5;
    walker.frameCount[a] = 1;
  }
  w.Fonts[1].fadeFrames = 10;
  w.FontCount = 1;
  for (int v = 1; v <= read.RoomCharCount; ++v) {
    Rroomchar& c = w.RoomChars[v];
    const double size = read.Rooms[FindRoomIndex(read, c.room)].doubleWalkmap
                            ? read.game.FineCellSize
                            : read.game.CellSize;
    c.charIndex = definition;
    c.charName = walker.name;
    c.movable = true;
    c.direction = 1;
    c.animation = 1;
    // The cells come first because the two lines below set x and y to the middle of these cells.
    // Target and last cell are equal, so no walk is pending at the start.
    c.walkTargetX = c.lastCellX = CellOfPosition(c.x, size);
    c.walkTargetY = c.lastCellY = CellOfPosition(c.y, size);
    c.x = static_cast<float>(CellMiddle(c.walkTargetX, size));
    c.y = static_cast<float>(CellMiddle(c.walkTargetY, size));
  }
  LogicServices services;
  services.script = scripts_.get();
  services.walk = &walk_;
  services.stages = stages_.get();
  services.clock = clock_.get();
  services.random = &random_;
  step_ = std::make_unique<LogicStep>(w, services);
}

// Defined here because the unique_ptr members need Clock and Stages to be complete types to delete
// them.
SteppedGame::~SteppedGame() = default;

const Rroomchar& SteppedGame::Char(std::string_view name) {
  const World& w = game_.world();
  const int v = FindRoomCharAnySlot(w, name);
  if (v < 1) throw std::invalid_argument("no character " + std::string(name));
  return w.RoomChars[v];
}

void SteppedGame::Step(int steps) {
  for (int i = 0; i < steps; ++i) {
    // A step is 20 ms of game time, so a 100 ms fade takes 5 steps.
    clock_->seconds += 0.02;
    step_->ProcessFrame();
  }
}

void SteppedGame::Act(std::string_view actions) {
  for (const std::string& line : common::SplitLines(actions)) {
    const std::size_t begin = line.find_first_not_of(' ');
    if (begin == std::string::npos) continue;
    const std::string action = line.substr(begin);
    if (action == "step" || action.starts_with("step ")) {
      // A bare step and a count that is not a number both mean one step; "step 12" has 7
      // characters, so its tail 12 is read as the count.
      Step(action.size() > 5 ? common::StrToIntDef(action.substr(5), 1) : 1);
    } else {
      game_.Act(action);
    }
  }
}

}  // namespace quenplay::script::testing
