#include "engine/app/gamewiring.h"

#include <memory>

#include "engine/app/appscripthost.h"
#include "engine/app/engineinput.h"
#include "engine/app/gameapp.h"
#include "engine/app/gamelogic.h"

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
  explicit WiredGame(GameApp& app)
      : host(app),
        logicApp(app),
        logic(app.session(), host, logicApp, app.Clock()),
        input(app.world(), logic.keyboard(), logic.input()) {}

  AppScriptHost host;
  AppLogic logicApp;
  GameLogic logic;
  EngineInput input;
};

}  // namespace

void WireGame(GameApp& app) {
  WiredGame& game = app.Keep(std::make_unique<WiredGame>(app));
  app.SetLogicStep([&game] { game.logic.ProcessFrame(); });
  game.logic.SetFrameRate([&app] { return app.Timer() ? app.Timer()->FrameRate() : 50; });
  app.SetInput(&game.input);
  game.host.SetInput(&game.input);
  app.SetScriptCommand(
      [&game](std::string_view line) { game.logic.interpreter().ExecuteScriptCommand(line); });
}

}  // namespace quenplay
