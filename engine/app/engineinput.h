#pragma once
// The game window's input handlers as far as the engine has them: keys go to the key
// handlers (Keyboard); while the built-in menu is open, the pointer's moves and left clicks
// go to its hover and click handling (game pixels: a 320-pixel-wide game's window shows each
// pixel twice). The rest of the pointer handling is not part of the engine yet.
#include "engine/app/gameinput.h"

namespace quenplay {

struct World;
class Keyboard;
class InputHost;

class EngineInput final : public GameInput {
 public:
  // All three must outlive the handlers.
  EngineInput(World& world, Keyboard& keyboard, InputHost& host)
      : world_(world), keyboard_(keyboard), host_(host) {}

  void FormKeyDown(int key, ShiftState shift) override;
  void FormKeyPress(char key) override;
  void Edit1KeyUp(int key, ShiftState shift) override;
  void FormMouseMove(ShiftState shift, int x, int y) override;
  void FormMouseDown(MouseButton button, ShiftState shift, int x, int y) override;

 private:
  int Scale() const;

  World& world_;
  Keyboard& keyboard_;
  InputHost& host_;
};

}  // namespace quenplay
