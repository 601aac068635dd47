/*
 * Answers the interpreter's pointer and window requests through SDL, in coordinates of the whole
 * desktop, and passes quitting on to the session first and then to the app.
 */
#include "engine/app/appscripthost.h"

#include <SDL.h>

#include "engine/app/gameapp.h"

namespace quenplay {

AppScriptHost::AppScriptHost(GameApp& app) : SessionScriptHost(app.session()), app_(app) {}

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
  // Without a window the origin stays 0, 0.
  if (SDL_Window* window = app_.Window()) SDL_GetWindowPosition(window, &x, &y);
  return IntPoint{x, y};
}

}  // namespace quenplay
