#include "engine/app/appscripthost.h"

#include <SDL.h>

#include "engine/app/gameapp.h"

namespace quenplay {

AppScriptHost::AppScriptHost(GameApp& app) : SessionScriptHost(app.session()), app_(app) {}

void AppScriptHost::PointerMoved(int x, int y) {
  if (input_ == nullptr) return;
  // The handlers take window pixels: a 320-pixel-wide game's window shows each pixel twice.
  const GameSettings& game = app_.world().game;
  const int scale = game.GameWidth > 0 && game.ScreenWidth > game.GameWidth ? 2 : 1;
  input_->FormMouseMove(ShiftState{}, x * scale, y * scale);
}

void AppScriptHost::Quit() {
  SessionScriptHost::Quit();
  app_.Close();
}

IntPoint AppScriptHost::SystemPointer() {
  int x = 0;
  int y = 0;
  SDL_GetGlobalMouseState(&x, &y);
  return IntPoint{x, y};
}

void AppScriptHost::MoveSystemPointer(int x, int y) { SDL_WarpMouseGlobal(x, y); }

IntPoint AppScriptHost::ClientOrigin() {
  int x = 0;
  int y = 0;
  if (SDL_Window* window = app_.Window()) SDL_GetWindowPosition(window, &x, &y);
  return IntPoint{x, y};
}

}  // namespace quenplay
