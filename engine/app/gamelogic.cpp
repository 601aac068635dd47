/*
 * Gathers the ways script and player input reach the engine around a single interpreter. Small
 * adapters turn the interfaces of the logic step, the key handlers, the built-in menu and the
 * pointer handlers into calls on that interpreter, the script host and the session. The
 * constructor builds the adapters before the objects that point at them, so the order of both the
 * statements and the members matters. The save games get a callback into the interpreter, which
 * the destructor takes back.
 */
#include "engine/app/gamelogic.h"

#include <utility>

#include "engine/logic/imagecachemedia.h"
#include "engine/logic/interpreterscripts.h"
#include "engine/logic/worldstages.h"
#include "engine/menu/builtinmenu.h"
#include "engine/saves/savegames.h"
#include "engine/startup/gamesession.h"
#include "platform/audio/audiodevice.h"

namespace quenplay {

// The step's script calls on the interpreter, with the trace in front.
class GameLogic::Scripts final : public StepScripts {
 public:
  explicit Scripts(script::Interpreter& interpreter) : run_(interpreter) {}

  void ExecuteScriptCommand(std::string_view line) override {
    // The trace comes first, so a command that ends the game or loads another one is still
    // reported. Text expansion, queued blocks and loop scans go to the interpreter untraced.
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
  // The callback holds the host by reference and passes the slot on unchanged, so the host must
  // outlive the stages.
  Stages(script::Interpreter& interpreter, script::ScriptHost& host)
      : WorldStages([&host](int slot) { host.LoadGame(slot); }), interpreter_(interpreter) {}
  // The world argument goes unused because the interpreter was built over the session's world. The
  // rows come before the scripts, so a script run in this step finds them already handled.
  void ScriptScheduling(World&, StageContext&) override {
    interpreter_.TextSceneRows();
    interpreter_.RunScripts();
  }

 private:
  script::Interpreter& interpreter_;
};

// What the key handlers and the built-in menu run through: the interpreter, the session's save
// games and sound device, and the script host's quit.
class GameLogic::Input final : public InputHost {
 public:
  Input(GameSession& session, script::ScriptHost& host, script::Interpreter& interpreter)
      : session_(session), host_(host), interpreter_(interpreter) {}

  void ExecuteScriptCommand(std::string_view line) override {
    interpreter_.ExecuteScriptCommand(line);
  }
  void SaveGame(int slot) override { host_.SaveGame(slot); }
  void LoadGame(int slot) override { host_.LoadGame(slot); }
  void PauseSound() override {
    // The device is asked of the session at each call and may be null; the sound calls then do
    // nothing.
    if (platform::AudioDevice* audio = session_.audio()) audio->PauseOutput();
  }
  void ResumeSound() override {
    if (platform::AudioDevice* audio = session_.audio()) audio->ResumeOutput();
  }
  void StopSound(SoundHandle sound) override {
    platform::AudioDevice* audio = session_.audio();
    // An empty handle is dropped here and never reaches the device.
    if (audio != nullptr && sound) audio->Stop(sound);
  }
  void CloseGame() override { host_.Quit(); }
  // Without a callback the answer is 50; with one, the rate is asked afresh at each call.
  int FrameRate() override { return rate ? rate() : 50; }

  std::function<int()> rate;

 private:
  GameSession& session_;
  script::ScriptHost& host_;
  script::Interpreter& interpreter_;
};

// The built-in menu's part of the pointer handlers.
class GameLogic::Menu final : public MenuPointer {
 public:
  Menu(World& world, InputHost& input) : world_(world), input_(input) {}
  // The namespace must be spelled out: the bare name would find this two-argument member instead
  // of the free function.
  void MenuMouseMove(int x, int y) override { quenplay::MenuMouseMove(world_, x, y); }
  bool MenuMouseDown() override { return quenplay::MenuMouseDown(world_, input_); }

 private:
  World& world_;
  InputHost& input_;
};

GameLogic::GameLogic(GameSession& session, script::ScriptHost& host, LogicApp& app,
                     const platform::Clock& clock)
    : session_(session),
      interpreter_(session.world(), host),
      pointer_(interpreter_),
      scripts_(std::make_unique<Scripts>(interpreter_)),
      stages_(std::make_unique<Stages>(interpreter_, host)) {
  interpreter_.SetClock(&clock);
  // The image cache and the device are both needed; if either is null, the step is given null
  // media.
  if (session.images() != nullptr && session.device() != nullptr) {
    media_ = std::make_unique<ImageCacheMedia>(*session.images(), *session.device());
  }
  LogicServices services;
  services.script = scripts_.get();
  services.media = media_.get();
  services.walk = &walk_;
  services.app = &app;
  services.stages = stages_.get();
  // Unlike Input, the step is handed the sound device once, here, so the session must have opened
  // it by now.
  services.audio = session.audio();
  services.clock = &clock;
  services.random = &session.random();
  step_ = std::make_unique<LogicStep>(session.world(), services);
  // The keyboard and the menu take a reference to this object, so it has to be made before them.
  input_ = std::make_unique<Input>(session, host, interpreter_);
  keyboard_ = std::make_unique<Keyboard>(session.world(), *input_);
  menu_ = std::make_unique<Menu>(session.world(), *input_);
  pointer_.SetMenu(menu_.get());
  if (SaveGames* saves = session.saves()) {
    // The callback captures this object's address, which is why the destructor must clear it.
    saves->SetCommandRunner([this](std::string_view line) { interpreter_.ExecuteScriptCommand(line); });
  }
}

// The session and its save games outlive the logic. Left in place, the command runner would call a
// destroyed interpreter.
GameLogic::~GameLogic() {
  if (SaveGames* saves = session_.saves()) saves->SetCommandRunner({});
}

// Defined here because Input is complete only in this file; the header cannot convert it to
// InputHost.
InputHost& GameLogic::input() { return *input_; }

void GameLogic::SetFrameRate(std::function<int()> rate) { input_->rate = std::move(rate); }

void GameLogic::SetCommandTrace(std::function<void(std::string_view)> trace) {
  scripts_->trace = std::move(trace);
}

}  // namespace quenplay
