/*
 * Builds the script host, the game logic and the input handlers as one object, then plugs them
 * into the application's callbacks. The application owns that object, so the references held by
 * the callbacks stay valid through the shutdown.
 */
#include "engine/app/gamewiring.h"

#include <memory>

#include "engine/app/appscripthost.h"
#include "engine/app/engineinput.h"
#include "engine/app/gameapp.h"
#include "engine/app/gamelogic.h"
#include "engine/app/windowpointer.h"

namespace quenplay {

namespace {

// The logic step's view of the application.
class AppLogic final : public LogicApp {
 public:
  explicit AppLogic(GameApp& app) : app_(app) {}
  void QuitNow() override { app_.QuitNow(); }

 private:
  GameApp& app_;
};

// Everything the wiring makes, kept and freed together.
struct WiredGame {
  // Members are built in the order they are declared, and each takes references to earlier ones,
  // so reordering the declarations would pass on objects not yet constructed.
  explicit WiredGame(GameApp& app)
      : host(app),
        logicApp(app),
        logic(app.session(), host, logicApp, app.Clock()),
        pointer(app.world().game, logic.pointer()),
        input(logic.keyboard(), pointer) {}

  AppScriptHost host;
  AppLogic logicApp;
  GameLogic logic;
  WindowPointer pointer;
  EngineInput input;
};

}  // namespace

GameLogic& WireGame(GameApp& app) {
  WiredGame& game = app.Keep(std::make_unique<WiredGame>(app));
  app.SetLogicStep([&game] { game.logic.ProcessFrame(); });
  // The timer is looked up at each call because it is null outside the run.
  game.logic.SetFrameRate([&app] { return app.Timer() ? app.Timer()->FrameRate() : 50; });
  game.host.SetPointer(&game.logic.pointer());
  // The pointer is taken once, so the video player must already exist when the wiring runs.
  game.host.SetVideo(app.Video());
  app.SetInput(&game.input);
  app.SetScriptCommand(
      [&game](std::string_view line) { game.logic.interpreter().ExecuteScriptCommand(line); });
  return game.logic;
}

}  // namespace quenplay
