#pragma once
// The logic step with the world's own later stages (WorldStages) over the small running game of
// logicfixture.h: scripts recorded, sound through a recording device (over one that plays
// nothing), loads of save games noted, a seeded random generator.
#include <memory>
#include <utility>
#include <vector>

#include "engine/logic/worldstages.h"
#include "platform/audio/recordingaudiodevice.h"
#include "tests/engine/logic/logicfixture.h"
#include "tests/support/quietdevices.h"

namespace logictest {

struct StageHarness {
  // `scripts`: the step's scripts, the recording ones when null (an interpreter over `world`
  // is made before the harness and handed in with its world).
  explicit StageHarness(std::unique_ptr<World> made = MakeWorld(), StepScripts* scripts = nullptr)
      : world(std::move(made)) {
    LogicServices services;
    services.script = scripts != nullptr ? scripts : &script;
    services.media = &media;
    services.stages = &stages;
    services.audio = &audio;
    services.clock = &clock;
    services.random = &random;
    step = std::make_unique<LogicStep>(*world, services);
  }
  void Run(int steps = 1) {
    for (int i = 0; i < steps; ++i) {
      clock.seconds += 0.02;
      step->ProcessFrame();
    }
  }
  World& w() { return *world; }
  const World& read() const { return *world; }

  std::unique_ptr<World> world;
  RecordingStepScripts script;
  RecordingMedia media;
  FakeClock clock;
  StepRandom random{7};
  testsupport::QuietAudio quiet;
  platform::RecordingAudioDevice audio{quiet};
  std::vector<int> loads;
  WorldStages stages{[this](int slot) { loads.push_back(slot); }};
  std::unique_ptr<LogicStep> step;
};

}  // namespace logictest
