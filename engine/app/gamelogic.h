#pragma once
// The engine's core of a started game, assembled once and alike for the running game and the
// headless tools: the script interpreter over the given host, and the logic step with
//  - the interpreter for its script calls and its script-scheduling stage (TextSceneRows, then
//    RunScripts), on the clock below for its real-time pauses,
//  - the path finder for walking,
//  - the session's image cache (on the session's device) for its media and the session's
//    sound device for the walk sounds,
//  - the session's random generator, the one the interpreter draws from as well,
//  - the game's clock for its gates (the frame timer's clock),
//  - the world's own later stages (WorldStages: effects and sound timing, room change and
//    camera), whose room change ends a load's fade-out in the host's LoadGame(-1);
// and the pointer handlers (PointerInput) over the same interpreter, with the key handlers
// (Keyboard) and the built-in menu over the same interpreter, the session's save games and its
// sound device.
#include <functional>
#include <memory>
#include <string_view>

#include "engine/input/inputhost.h"
#include "engine/input/keyboard.h"
#include "engine/input/pointerinput.h"
#include "engine/logic/logicstep.h"
#include "engine/logic/pathwalk.h"
#include "engine/script/interpreter.h"

namespace quenplay {

class GameSession;
class ImageCacheMedia;

class GameLogic {
 public:
  // The session must have started. Session, host, app and clock must outlive the logic.
  GameLogic(GameSession& session, script::ScriptHost& host, LogicApp& app,
            const platform::Clock& clock);
  ~GameLogic();
  GameLogic(const GameLogic&) = delete;
  GameLogic& operator=(const GameLogic&) = delete;

  script::Interpreter& interpreter() { return interpreter_; }
  // The pointer handlers of the game window, over the same interpreter.
  PointerInput& pointer() { return pointer_; }
  // The key handlers, and what they and the built-in menu run through.
  Keyboard& keyboard() { return *keyboard_; }
  InputHost& input();
  // The frame rate the built-in menu looks at when it first opens; 50 until set.
  void SetFrameRate(std::function<int()> rate);

  // One logic step.
  void ProcessFrame() { step_->ProcessFrame(); }
  // A step found the builder's stop marker and told the app to quit; later steps do nothing.
  bool QuitRequested() const { return step_->QuitRequested(); }

  // Hands every command line the step runs itself (the deferred command, the fades' return
  // commands) to `trace` before it runs; empty: none.
  void SetCommandTrace(std::function<void(std::string_view)> trace);

 private:
  class Scripts;
  class Stages;
  class Input;
  class Menu;

  GameSession& session_;
  script::Interpreter interpreter_;
  PointerInput pointer_;
  std::unique_ptr<Scripts> scripts_;
  std::unique_ptr<Stages> stages_;
  PathWalk walk_;
  std::unique_ptr<ImageCacheMedia> media_;  // null when the session has no image cache
  std::unique_ptr<LogicStep> step_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<Keyboard> keyboard_;
  std::unique_ptr<Menu> menu_;
};

}  // namespace quenplay
