#include "engine/logic/logicstep.h"

#include "engine/logic/interfaceupkeep.h"
#include "engine/logic/livetest.h"
#include "engine/logic/stepclock.h"
#include "engine/world/world.h"

namespace quenplay {

namespace {

constexpr int kLiveTestInterval = 50;
constexpr double kNormalSpeedLimit = 51.0;

class NoScripts final : public StepScripts {
 public:
  void ExecuteScriptCommand(std::string_view) override {}
  std::string ExpandText(std::string_view text) override { return std::string(text); }
  void QueueScriptBlock(const StringList&, std::string_view, int, std::string_view) override {}
};

class NoMedia final : public MediaHost {
 public:
  void LoadImage(World&, const std::string&) override {}
  int FindImageSlot(const World&, const std::string&) override { return -1; }
  void FreeImage(World&, int) override {}
};

// Characters stay where they are, and a mirror shows the animation unchanged.
class Standing final : public WalkService {
 public:
  IntPoint NextWalkStep(World&, int, int, int, const Rroom&) override { return {}; }
  int MirrorAnimIndex(const World&, int animation, int, int) override { return animation; }
};

// With speed 3 the delay counts 1, 2, 3 and the next call changes the frame, so each lasts three
// calls. After the last frame it returns to 1.
void AnimateCursor(Rmouse& mouse, int cursor) {
  if (cursor < 1 || cursor > kCursors) return;
  if (mouse.delayCount[cursor] < mouse.speed[cursor]) {
    ++mouse.delayCount[cursor];
  } else if (mouse.frame[cursor] < mouse.frameCount[cursor]) {
    ++mouse.frame[cursor];
    mouse.delayCount[cursor] = 1;
  } else {
    mouse.delayCount[cursor] = 1;
    mouse.frame[cursor] = 1;
  }
}

}  // namespace

struct LogicStep::Standins {
  NoScripts script;
  NoMedia media;
  Standing walk;
  LogicApp app;
  LaterStages stages;
  platform::SteadyClock clock;
  StepRandom random{1};
};

// The references in services_ may point into standins_, so standins_ must be declared, and thus
// built, first.
LogicStep::LogicStep(World& world, const LogicServices& services)
    : world_(world),
      standins_(std::make_unique<Standins>()),
      services_{services.script ? *services.script : standins_->script,
                services.media ? *services.media : standins_->media,
                services.walk ? *services.walk : standins_->walk,
                services.app ? *services.app : standins_->app,
                services.stages ? *services.stages : standins_->stages,
                services.audio,
                services.clock ? *services.clock : standins_->clock,
                services.random ? *services.random : standins_->random} {}

// Defined here because the unique_ptr needs the complete Standins type to delete it.
LogicStep::~LogicStep() = default;

// Limits steps that see the same clock reading. The first sets the burst to 0, two repeats raise
// it to 2 and pass, and the third is refused. After a full burst the next reading starts at 1, so
// one step fewer passes. A TimerSpeed of 51 or more lifts the limit.
bool LogicStep::PassCatchUpLimiter() {
  StepState& step = world_.step;
  const double now = StepClockDays(services_.clock);
  if (now == step.LastStepTime) {
    if (step.StepBurst < 3) ++step.StepBurst;
  } else {
    step.StepBurst = step.StepBurst == 3 ? 1 : 0;
  }
  step.LastStepTime = now;
  return !(step.StepBurst > 2 && step.TimerSpeed < kNormalSpeedLimit);
}

void LogicStep::RunDeferredCommand() {
  ViewState& view = world_.view;
  if (view.DeferredCountdown <= 0) return;
  --view.DeferredCountdown;
  if (view.DeferredCountdown == 1) {
    // The command sees itself in DeferredCommand while it runs (loadroom reads it to know
    // whether the old room's picture is kept for a blend); it is cleared afterwards.
    const std::string command = world_.view.DeferredCommand;
    services_.script.ExecuteScriptCommand(command);
    world_.view.DeferredCommand.clear();
  }
  // Read again, as the command may have set a new countdown. A countdown of 6 or more stops here
  // at 5 with a fade in and does not reach the command.
  if (world_.view.DeferredCountdown == 5) {
    world_.view.FadeState = "fadein";
    world_.view.DeferredCountdown = 0;
  }
}

bool LogicStep::PassGates() {
  if (world_.script.RunSwitch) return false;
  if (world_.view.VideoCountdown > 0) services_.app.FollowVideoWindow(world_.view.VideoOffset);
  if (world_.script.MovieWait) {
    if (!(StepClockDays(services_.clock) > world_.script.MovieWaitEnd)) return false;
    world_.script.MovieWait = false;
  }
  if (!world_.CutMode.running) {
    AnimateCursor(world_.MouseCursors, world_.MouseCursors.current);
    AnimateCursor(world_.MouseCursors, kLoadingCursor);
  }
  if (world_.menu.DevPause) return false;
  // Comes last because it changes the burst state; calls stopped by an earlier gate are not
  // counted.
  return PassCatchUpLimiter();
}

void LogicStep::ProcessFrame() {
  if (quit_ || !PassGates()) return;
  RunDeferredCommand();

  StepState& step = world_.step;
  ++step.StepCounter;
  step.StepRan = true;
  if (step.StepCounter >= kLiveTestInterval) {
    step.StepCounter = 0;
    if (CheckLiveTestFiles(world_, services_)) {
      // Latched, so later calls do nothing even if the application has not ended yet.
      quit_ = true;
      return;
    }
  }

  UpdateInterfaceFades(world_, services_.script);
  if (world_.step.DoubleClickTimer > 0) --world_.step.DoubleClickTimer;
  services_.app.KeepInputFocus();
  // Checked after the fades, which clear the flag once the menu has faded out; checked earlier,
  // the menu could never finish closing.
  if (world_.menu.BuiltInMenuOpen) return;

  ExpandTextSlots(world_, services_.script);
  FadeTextSlots(world_);
  StageContext context{services_.script, services_.random, &services_.media, services_.audio};
  services_.stages.EffectsAndSoundTiming(world_, context);
  // Scripts scheduled below see the key table already counted down for this step.
  CountDownKeys(world_);
  services_.stages.ScriptScheduling(world_, context);
  services_.stages.RoomAndCamera(world_, context);
  characters_.Run(world_, services_);
}

}  // namespace quenplay
