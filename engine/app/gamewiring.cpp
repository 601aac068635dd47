#include "engine/app/gamewiring.h"

#include <memory>

#include "engine/app/appscripthost.h"
#include "engine/app/gameapp.h"
#include "engine/script/interpreter.h"

namespace quenplay {

void WireGame(GameApp& app) {
  AppScriptHost& host = app.Keep(std::make_unique<AppScriptHost>(app));
  script::Interpreter& interpreter =
      app.Keep(std::make_unique<script::Interpreter>(app.world(), host));
  app.SetScriptCommand(
      [&interpreter](std::string_view line) { interpreter.ExecuteScriptCommand(line); });
}

}  // namespace quenplay
