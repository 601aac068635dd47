#include "engine/app/gamelogic.h"

#include <utility>

#include "engine/logic/imagecachemedia.h"
#include "engine/logic/interpreterscripts.h"
#include "engine/logic/worldstages.h"
#include "engine/startup/gamesession.h"

namespace quenplay {

// The step's script calls on the interpreter, with the trace in front.
class GameLogic::Scripts final : public StepScripts {
 public:
  explicit Scripts(script::Interpreter& interpreter) : run_(interpreter) {}

  void ExecuteScriptCommand(std::string_view line) override {
    if (trace) trace(line);
    run_.ExecuteScriptCommand(line);
  }
  std::string ExpandText(std::string_view text) override { return run_.ExpandText(text); }
  void QueueScriptBlock(const StringList& script, std::string_view event, int mode,
                        std::string_view keyword) override {
    run_.QueueScriptBlock(script, event, mode, keyword);
  }
  void ScanLoopBlocks(int kind, std::string_view text) override {
    run_.ScanLoopBlocks(kind, text);
  }

  std::function<void(std::string_view)> trace;

 private:
  InterpreterScripts run_;
};

// The later stages: the world's own (effects, sound timing, room change, camera) around the
// text-scene rows and the interpreter's scheduling pass; a fade-out that a load started ends in
// the host's load.
class GameLogic::Stages final : public WorldStages {
 public:
  Stages(script::Interpreter& interpreter, script::ScriptHost& host)
      : WorldStages([&host](int slot) { host.LoadGame(slot); }), interpreter_(interpreter) {}
  void ScriptScheduling(World&, StageContext&) override {
    interpreter_.TextSceneRows();
    interpreter_.RunScripts();
  }

 private:
  script::Interpreter& interpreter_;
};

GameLogic::GameLogic(GameSession& session, script::ScriptHost& host, LogicApp& app,
                     const platform::Clock& clock)
    : interpreter_(session.world(), host),
      pointer_(interpreter_),
      scripts_(std::make_unique<Scripts>(interpreter_)),
      stages_(std::make_unique<Stages>(interpreter_, host)) {
  interpreter_.SetClock(&clock);
  if (session.images() != nullptr && session.device() != nullptr) {
    media_ = std::make_unique<ImageCacheMedia>(*session.images(), *session.device());
  }
  LogicServices services;
  services.script = scripts_.get();
  services.media = media_.get();
  services.walk = &walk_;
  services.app = &app;
  services.stages = stages_.get();
  services.audio = session.audio();
  services.clock = &clock;
  services.random = &session.random();
  step_ = std::make_unique<LogicStep>(session.world(), services);
}

GameLogic::~GameLogic() = default;

void GameLogic::SetCommandTrace(std::function<void(std::string_view)> trace) {
  scripts_->trace = std::move(trace);
}

}  // namespace quenplay
