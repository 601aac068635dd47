/*
 * Passes window events on to the pointer handlers, translating buttons and turning positions into
 * game pixels first. The desktop pointer is separate: it reads and moves the system pointer in
 * SDL's global coordinates, which do not go through GamePixel.
 */
#include "engine/app/windowpointer.h"

#include <SDL.h>

#include "engine/input/pointerinput.h"
#include "engine/world/gamesettings.h"

namespace quenplay {

namespace {

// Left is also the answer for a value outside the three names.
PointerButton Button(MouseButton button) {
  switch (button) {
    case MouseButton::Right: return PointerButton::Right;
    case MouseButton::Middle: return PointerButton::Middle;
    case MouseButton::Left: break;
  }
  return PointerButton::Left;
}

}  // namespace

IntPoint GamePixel(const GameSettings& game, int x, int y) {
  // Column 639 of the window becomes 319, the last column of a 320-pixel-wide game.
  if (game.GameWidth == 320) return {x / 2, y / 2};
  return {x, y};
}

void WindowPointer::FormMouseMove(ShiftState, int x, int y) {
  const IntPoint p = GamePixel(game_, x, y);
  pointer_.MouseMove(p.x, p.y);
}

void WindowPointer::FormMouseDown(MouseButton button, ShiftState, int x, int y) {
  const IntPoint p = GamePixel(game_, x, y);
  pointer_.MouseDown(Button(button), p.x, p.y);
}

void WindowPointer::FormMouseUp(MouseButton button, ShiftState, int x, int y) {
  const IntPoint p = GamePixel(game_, x, y);
  pointer_.MouseUp(Button(button), p.x, p.y);
}

void WindowPointer::FormMouseWheelDown() { pointer_.WheelDown(); }

void WindowPointer::FormMouseWheelUp() { pointer_.WheelUp(); }

IntPoint DesktopPointer::Position() {
  int x = 0;
  int y = 0;
  SDL_GetGlobalMouseState(&x, &y);
  return {x, y};
}

void DesktopPointer::MoveTo(IntPoint position) { SDL_WarpMouseGlobal(position.x, position.y); }

}  // namespace quenplay
