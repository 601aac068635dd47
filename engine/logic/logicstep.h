#pragma once
// One logic step of the running game (ProcessFrame): the frame loop calls it once per whole
// logic tick. It advances every timed thing of the engine in a fixed order, owned here:
//
//   1  RunSwitch set: nothing happens.
//   2  the video window follows the game window while a video plays.
//   3  a real-time pause (MovieWait) holds the step until the clock passes its end.
//   4  cursor animation (no cutscene running).
//   5  developer pause: the step ends.
//   6  catch-up limiter: the third and further steps within one millisecond are skipped at the
//      normal speed (timer speed below 51).
//   7  the deferred command countdown.
//   8  StepCounter, StepRan; every 50th step the live-test files.
//   9  the interface fades (sub-room, coin interface, built-in menu, text-scene panel).
//  10  DoubleClickTimer.
//  11  the keyboard focus of the hidden input control.
//  12  built-in menu open: the step ends.
//  13  text slots re-expanded (500 a step) and the text-entry prompt.
//  14  text slot fades.
//  15  LaterStages::EffectsAndSoundTiming.
//  16  key table, wheel pulses, SpeechSkipPause.
//  17  LaterStages::ScriptScheduling.
//  18  LaterStages::RoomAndCamera.
//  19  characters, walking and the animation frames (CharacterStage).
//
// Headless: the step needs no window, GL or sound device. Services not given are stand-ins
// that do nothing (no scripts, no media, characters stand, no sound) on the steady clock with
// the step's own random generator (seed 1).
#include <memory>

#include "engine/logic/characterstage.h"
#include "engine/logic/logicservices.h"
#include "engine/logic/steprandom.h"
#include "engine/logic/stepservices.h"
#include "platform/audio/audiodevice.h"
#include "platform/canvas/frametimer.h"

namespace quenplay {

struct World;

// What the step works with; every pointer may be null (see above). All must outlive the step.
struct LogicServices {
  StepScripts* script = nullptr;
  MediaHost* media = nullptr;
  WalkService* walk = nullptr;
  LogicApp* app = nullptr;
  LaterStages* stages = nullptr;
  platform::AudioDevice* audio = nullptr;  // walk sounds
  const platform::Clock* clock = nullptr;  // the gates' clock (catch-up limiter, MovieWait)
  StepRandom* random = nullptr;            // idle animations and the later stages
};

class LogicStep {
 public:
  LogicStep(World& world, const LogicServices& services);
  ~LogicStep();
  LogicStep(const LogicStep&) = delete;
  LogicStep& operator=(const LogicStep&) = delete;

  // One logic step.
  void ProcessFrame();

  // A step found "zovodover" and told the application to quit; later steps do nothing.
  bool QuitRequested() const { return quit_; }

 private:
  struct Standins;

  bool PassGates();
  bool PassCatchUpLimiter();
  void RunDeferredCommand();

  World& world_;
  std::unique_ptr<Standins> standins_;
  StepServices services_;
  CharacterStage characters_;
  bool quit_ = false;
};

}  // namespace quenplay
