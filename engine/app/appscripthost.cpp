#include "engine/app/appscripthost.h"

#include <SDL.h>

#include <chrono>
#include <ctime>
#include <random>

#include "engine/app/gameapp.h"
#include "engine/media/imagecache.h"
#include "engine/media/soundcache.h"
#include "engine/world/console.h"

namespace quenplay {

void AppScriptHost::AddConsoleLine(const std::string& text) {
  quenplay::AddConsoleLine(app_.world().Console, text);
}

void AppScriptHost::PointerMoved(int x, int y) {
  if (input_ == nullptr) return;
  // The handlers take window pixels: a 320-pixel-wide game's window shows each pixel twice.
  const GameSettings& game = app_.world().game;
  const int scale = game.GameWidth > 0 && game.ScreenWidth > game.GameWidth ? 2 : 1;
  input_->FormMouseMove(ShiftState{}, x * scale, y * scale);
}

void AppScriptHost::LoadImage(const std::string& name) {
  if (ImageCache* images = app_.session().images()) images->loadimage(name);
}

void AppScriptHost::LoadSound(const std::string& name, int mode) {
  if (SoundCache* sounds = app_.session().sounds()) sounds->loadsound(name, mode);
}

void AppScriptHost::Quit() { app_.Close(); }

script::LocalTime AppScriptHost::Now() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const double fraction =
      std::chrono::duration<double>(now - std::chrono::system_clock::from_time_t(seconds)).count();
  script::LocalTime time;
  time.year = local.tm_year + 1900;
  time.month = local.tm_mon + 1;
  time.day = local.tm_mday;
  time.secondsOfDay = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
  if (time.secondsOfDay >= 86400.0) time.secondsOfDay = 86399.999;
  return time;
}

int AppScriptHost::Random(int range) {
  if (range <= 1) return 0;
  return std::uniform_int_distribution<int>(0, range - 1)(app_.session().random());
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
