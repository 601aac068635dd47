#include "engine/logic/logicstep.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/logic/stepclock.h"
#include "tests/engine/logic/logicfixture.h"

namespace {

using namespace logictest;

// What ran of a step: the step counter (stages 7..), the cursor (stage 4), the key table
// (stage 16, after the menu gate).
struct Ran {
  bool counted;
  bool cursor;
  bool keys;
};

Ran RunOnce(Harness& h) {
  World& w = *h.world;
  w.MouseCursors.speed[1] = 0;
  w.MouseCursors.frameCount[1] = 5;
  w.KeyTable[65].count = 5;
  const int counter = w.step.StepCounter;
  const int frame = w.MouseCursors.frame[1];
  h.Run();
  return {w.step.StepCounter != counter, w.MouseCursors.frame[1] != frame,
          w.KeyTable[65].count != 5};
}

TEST(LogicStepGates, WhatEachGateHolds) {
  const struct {
    const char* what;
    std::function<void(World&, FakeClock&)> setup;
    Ran expected;
  } cases[] = {
      {"open", [](World&, FakeClock&) {}, {true, true, true}},
      {"RunSwitch", [](World& w, FakeClock&) { w.script.RunSwitch = true; }, {false, false, false}},
      {"movie wait not over",
       [](World& w, FakeClock& c) {
         w.script.MovieWait = true;
         w.script.MovieWaitEnd = StepClockDays(c) + 1.0 / 86400;
       },
       {false, false, false}},
      {"movie wait over",
       [](World& w, FakeClock& c) {
         w.script.MovieWait = true;
         w.script.MovieWaitEnd = StepClockDays(c);
       },
       {true, true, true}},
      {"developer pause: cursors still animate",
       [](World& w, FakeClock&) { w.menu.DevPause = true; }, {false, true, false}},
      {"cutscene: cursors stand", [](World& w, FakeClock&) { w.CutMode.running = true; },
       {true, false, true}},
      {"built-in menu: the world stands",
       [](World& w, FakeClock&) {
         w.menu.BuiltInMenuOpen = true;
         w.view.MenuFade.shown = true;
       },
       {true, true, false}},
  };
  for (const auto& c : cases) {
    Harness h;
    c.setup(*h.world, h.clock);
    const Ran ran = RunOnce(h);
    EXPECT_EQ(ran.counted, c.expected.counted) << c.what;
    EXPECT_EQ(ran.cursor, c.expected.cursor) << c.what;
    EXPECT_EQ(ran.keys, c.expected.keys) << c.what;
  }
  Harness h;
  h.world->script.MovieWait = true;
  h.world->script.MovieWaitEnd = StepClockDays(h.clock);
  h.Run();
  EXPECT_FALSE(h.read().script.MovieWait);
}

TEST(LogicStepGates, CatchUpLimiterSkipsBurstsAtNormalSpeed) {
  // The clock stands still for six steps, then moves: at speed 50 the third and later steps of
  // the burst are skipped; at 51 none is.
  for (const double speed : {50.0, 51.0}) {
    Harness h;
    h.world->step.TimerSpeed = speed;
    std::string ran;
    for (int i = 0; i < 8; ++i) {
      if (i == 6) h.clock.seconds += 0.0015;
      const int before = h.world->step.StepCounter;
      h.step->ProcessFrame();
      ran += h.world->step.StepCounter != before ? 'x' : '.';
    }
    // Step 0 follows the harness's start time (the clock moved), 1 and 2 are the burst.
    EXPECT_EQ(ran, speed < 51 ? "xxx...xx" : "xxxxxxxx") << speed;
  }
}

TEST(LogicStepGates, DeferredCommandAndFadeIn) {
  Harness h;
  World& w = *h.world;
  w.view.DeferredCommand = "loadroom (\"cellar\")";
  w.view.DeferredCountdown = 5;  // as the room change leaves it
  h.Run(3);
  EXPECT_TRUE(h.script.commands.empty());
  h.Run();
  EXPECT_EQ(h.script.commands, std::vector<std::string>{"loadroom (\"cellar\")"});
  EXPECT_TRUE(w.view.DeferredCommand.empty());
  h.Run(2);
  EXPECT_EQ(w.view.DeferredCountdown, 0);
  EXPECT_EQ(h.script.commands.size(), 1U);

  w.view.FadeState = "leer";
  w.view.DeferredCountdown = 6;  // as loadroom leaves it
  h.Run();
  EXPECT_EQ(w.view.FadeState, "fadein");
  EXPECT_EQ(w.view.DeferredCountdown, 0);
}

// Notes the deferred command as the world holds it while each command runs.
class DeferredWitness final : public RecordingStepScripts {
 public:
  void ExecuteScriptCommand(std::string_view line) override {
    RecordingStepScripts::ExecuteScriptCommand(line);
    seen.push_back(world->view.DeferredCommand);
  }
  const World* world = nullptr;
  std::vector<std::string> seen;
};

TEST(LogicStepGates, DeferredCommandSeesItselfWhileItRuns) {
  auto w = MakeWorld();
  DeferredWitness witness;
  witness.world = w.get();
  LogicServices services;
  services.script = &witness;
  LogicStep step(*w, services);
  w->view.DeferredCommand = "loadroom (\"cellar\")";
  w->view.DeferredCountdown = 2;
  step.ProcessFrame();
  EXPECT_EQ(witness.seen, std::vector<std::string>{"loadroom (\"cellar\")"});
  EXPECT_TRUE(w->view.DeferredCommand.empty());
}

// Records the order in which the hooks of later stages run, and what the key table and the
// characters had done by then.
class OrderProbe final : public LaterStages {
 public:
  void EffectsAndSoundTiming(World& w, StageContext&) override { Note("effects", w); }
  void ScriptScheduling(World& w, StageContext&) override { Note("scripts", w); }
  void RoomAndCamera(World& w, StageContext&) override { Note("room", w); }
  void Note(const std::string& stage, const World& w) {
    calls.push_back(stage + (w.KeyTable[65].count == 4 ? " keys" : "") +
                    (w.RoomChars[1].zoom == 51 ? " chars" : ""));
  }
  std::vector<std::string> calls;
};

TEST(LogicStepOrder, LaterStagesRunBetweenTextsAndCharacters) {
  OrderProbe probe;
  Harness h(nullptr, &probe);
  World& w = *h.world;
  w.KeyTable[65].count = 5;
  const int bob = Place(w, "bob", AddDefinition(w, "bob"), 3, 3);
  w.RoomChars[bob].zoom = 50;
  w.RoomChars[bob].zoomTarget = 100;
  h.Run();
  EXPECT_EQ(probe.calls, (std::vector<std::string>{"effects", "scripts keys", "room keys"}));
  EXPECT_EQ(w.RoomChars[bob].zoom, 51);

  w.menu.BuiltInMenuOpen = true;
  w.view.MenuFade.shown = true;
  h.Run();
  EXPECT_EQ(probe.calls.size(), 3U);
}

}  // namespace
