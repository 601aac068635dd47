#pragma once
// The game window's input handlers, as the application hands the window's events to them.
// Keys are virtual-key codes (virtualkeys.h); typed characters are CP-1252 bytes, with
// Backspace (8), Enter (13) and Esc (27) typed as well; pointer positions are client-area
// pixels of the back buffer (a 320-pixel-wide game's window shows each game pixel twice).
// Every handler does nothing unless overridden.
namespace quenplay {

struct ShiftState {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

enum class MouseButton { Left, Right, Middle };

class GameInput {
 public:
  virtual ~GameInput() = default;
  virtual void FormKeyDown(int key, ShiftState shift) { (void)key, (void)shift; }
  virtual void FormKeyPress(char key) { (void)key; }
  virtual void Edit1KeyUp(int key, ShiftState shift) { (void)key, (void)shift; }
  virtual void FormMouseMove(ShiftState shift, int x, int y) { (void)shift, (void)x, (void)y; }
  virtual void FormMouseDown(MouseButton button, ShiftState shift, int x, int y) {
    (void)button, (void)shift, (void)x, (void)y;
  }
  virtual void FormMouseUp(MouseButton button, ShiftState shift, int x, int y) {
    (void)button, (void)shift, (void)x, (void)y;
  }
  virtual void FormMouseWheelDown() {}
  virtual void FormMouseWheelUp() {}
};

}  // namespace quenplay
