#include "engine/app/engineinput.h"

#include "engine/input/keyboard.h"
#include "engine/menu/builtinmenu.h"
#include "engine/world/world.h"

namespace quenplay {

int EngineInput::Scale() const {
  const GameSettings& game = world_.game;
  return game.GameWidth > 0 && game.ScreenWidth > game.GameWidth ? 2 : 1;
}

void EngineInput::FormKeyDown(int key, ShiftState) { keyboard_.FormKeyDown(key); }

void EngineInput::FormKeyPress(char key) { keyboard_.FormKeyPress(key); }

void EngineInput::Edit1KeyUp(int key, ShiftState) { keyboard_.Edit1KeyUp(key); }

void EngineInput::FormMouseMove(ShiftState, int x, int y) {
  if (world_.menu.BuiltInMenuOpen) MenuMouseMove(world_, x / Scale(), y / Scale());
}

void EngineInput::FormMouseDown(MouseButton button, ShiftState, int x, int y) {
  if (button != MouseButton::Left || !world_.menu.BuiltInMenuOpen) return;
  MenuMouseMove(world_, x / Scale(), y / Scale());
  MenuMouseDown(world_, host_);
}

}  // namespace quenplay
