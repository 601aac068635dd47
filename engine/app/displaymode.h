#pragma once
// The display mode: what the desktop runs at, switching a window to full screen at a game's
// size, and back.
#include <SDL.h>

#include "engine/startup/gamesession.h"

namespace quenplay {

// The desktop's mode of the first display; `fallback` when SDL cannot tell.
DisplayMode GetDisplayMode(const DisplayMode& fallback = {});

// Puts `window` into full screen at the display mode closest to width x height at `bits`
// (16 or 32) and `refresh` (0: any). False when the display cannot switch; the window is then
// as before.
bool SetDisplayMode(SDL_Window* window, int width, int height, int bits, int refresh);

// Takes `window` out of full screen; the display returns to the desktop's mode.
void RestoreDisplayMode(SDL_Window* window);

}  // namespace quenplay
