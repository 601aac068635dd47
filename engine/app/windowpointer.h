#pragma once
// The game window's pointer events for the pointer handlers: client-area pixels of the back
// buffer become game pixels (a 320-pixel-wide game's window shows each game pixel twice).
#include "engine/app/gameinput.h"
#include "engine/render/cursordraw.h"
#include "engine/world/tables.h"

namespace quenplay {

struct GameSettings;
class PointerInput;

// The game pixel of a back-buffer pixel: halved toward zero in 320-pixel-wide games.
IntPoint GamePixel(const GameSettings& game, int x, int y);

class WindowPointer final : public GameInput {
 public:
  // Both must outlive the handlers.
  WindowPointer(const GameSettings& game, PointerInput& pointer) : game_(game), pointer_(pointer) {}

  void FormMouseMove(ShiftState shift, int x, int y) override;
  void FormMouseDown(MouseButton button, ShiftState shift, int x, int y) override;
  void FormMouseUp(MouseButton button, ShiftState shift, int x, int y) override;
  void FormMouseWheelDown() override;
  void FormMouseWheelUp() override;

 private:
  const GameSettings& game_;
  PointerInput& pointer_;
};

// The desktop's pointer, which the interface pass parks while the game takes the pointer away.
class DesktopPointer final : public SystemPointer {
 public:
  IntPoint Position() override;
  void MoveTo(IntPoint position) override;
};

}  // namespace quenplay
