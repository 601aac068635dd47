#pragma once
// The services every stage of the logic step works with, all present: LogicStep puts
// stand-ins in for those its caller did not give.
#include "engine/logic/logicservices.h"
#include "engine/logic/steprandom.h"
#include "platform/audio/audiodevice.h"
#include "platform/canvas/frametimer.h"

namespace quenplay {

struct StepServices {
  StepScripts& script;
  MediaHost& media;
  WalkService& walk;
  LogicApp& app;
  LaterStages& stages;
  platform::AudioDevice* audio;  // null: no sound output
  const platform::Clock& clock;
  StepRandom& random;
};

}  // namespace quenplay
