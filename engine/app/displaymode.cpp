/*
 * Reads the desktop's mode and switches a window into full screen and back through SDL.
 */
#include "engine/app/displaymode.h"

namespace quenplay {

DisplayMode GetDisplayMode(const DisplayMode& fallback) {
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return fallback;
  return DisplayMode{mode.w, mode.h, static_cast<int>(SDL_BITSPERPIXEL(mode.format)),
                     mode.refresh_rate};
}

bool SetDisplayMode(SDL_Window* window, int width, int height, int bits, int refresh) {
  if (window == nullptr) return false;
  SDL_DisplayMode wanted{};
  wanted.w = width;
  wanted.h = height;
  // Any depth but 16 asks for four bytes a pixel.
  wanted.format = bits == 16 ? SDL_PIXELFORMAT_RGB565 : SDL_PIXELFORMAT_RGB888;
  wanted.refresh_rate = refresh;
  const int display = SDL_GetWindowDisplayIndex(window);
  SDL_DisplayMode closest;
  // A window whose display is unknown is matched against the first one; null means that no mode is
  // large enough.
  if (SDL_GetClosestDisplayMode(display < 0 ? 0 : display, &wanted, &closest) == nullptr) {
    return false;
  }
  // The mode is set first, because entering full screen uses the mode stored for the window.
  if (SDL_SetWindowDisplayMode(window, &closest) != 0) return false;
  return SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN) == 0;
}

void RestoreDisplayMode(SDL_Window* window) {
  if (window != nullptr) SDL_SetWindowFullscreen(window, 0);
}

}  // namespace quenplay
