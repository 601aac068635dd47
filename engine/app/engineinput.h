#pragma once
// The game window's input handlers: keys go to the key handlers (Keyboard), the pointer's
// events to the window's pointer handling (which hands the built-in menu its part).
#include "engine/app/gameinput.h"

namespace quenplay {

class Keyboard;

class EngineInput final : public GameInput {
 public:
  // Both must outlive the handlers.
  EngineInput(Keyboard& keyboard, GameInput& pointer) : keyboard_(keyboard), pointer_(pointer) {}

  void FormKeyDown(int key, ShiftState shift) override;
  void FormKeyPress(char key) override;
  void Edit1KeyUp(int key, ShiftState shift) override;
  void FormMouseMove(ShiftState shift, int x, int y) override;
  void FormMouseDown(MouseButton button, ShiftState shift, int x, int y) override;
  void FormMouseUp(MouseButton button, ShiftState shift, int x, int y) override;
  void FormMouseWheelDown() override;
  void FormMouseWheelUp() override;

 private:
  Keyboard& keyboard_;
  GameInput& pointer_;
};

}  // namespace quenplay
