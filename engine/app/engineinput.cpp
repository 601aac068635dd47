/*
 * Passes each window event straight to the object that deals with it: keys to keyboard_, mouse
 * events to pointer_. Nothing is stored or changed on the way, except that the shift state of key
 * events is dropped, as the keyboard handlers take just the key.
 */
#include "engine/app/engineinput.h"

#include "engine/input/keyboard.h"

namespace quenplay {

void EngineInput::FormKeyDown(int key, ShiftState) { keyboard_.FormKeyDown(key); }

void EngineInput::FormKeyPress(char key) { keyboard_.FormKeyPress(key); }

void EngineInput::Edit1KeyUp(int key, ShiftState) { keyboard_.Edit1KeyUp(key); }

void EngineInput::FormMouseMove(ShiftState shift, int x, int y) {
  pointer_.FormMouseMove(shift, x, y);
}

void EngineInput::FormMouseDown(MouseButton button, ShiftState shift, int x, int y) {
  pointer_.FormMouseDown(button, shift, x, y);
}

void EngineInput::FormMouseUp(MouseButton button, ShiftState shift, int x, int y) {
  pointer_.FormMouseUp(button, shift, x, y);
}

void EngineInput::FormMouseWheelDown() { pointer_.FormMouseWheelDown(); }

void EngineInput::FormMouseWheelUp() { pointer_.FormMouseWheelUp(); }

}  // namespace quenplay
