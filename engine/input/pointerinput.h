#pragma once
// The pointer handlers of the game window, in game pixels: the pointer's moves with their hit
// tests (what lies under the pointer, kept in HotspotName, and the mouse / mouseout blocks of
// what it enters and leaves), the buttons (walking, the click, right-click, double-click,
// release and verb blocks, the text-scene row choice, the right button's cursor cycling, the
// fast forward of cutscenes and chosen rows), the wheel and the repeated verb click (nochmal).
//
// The handlers run no script commands themselves, apart from "coinreturn()": they queue blocks
// into MainQueue, keep one in PendingAction and change the state the next logic step acts on.
// While the built-in menu is open its own hover and clicks come first (MenuPointer).
#include <string>
#include <string_view>

#include "engine/input/hotspots.h"
#include "engine/world/world.h"

namespace quenplay {

namespace script {
class Interpreter;
}

enum class PointerButton { Left, Right, Middle };

// The built-in menu's part of the pointer handling: its hover areas and clicks.
class MenuPointer {
 public:
  virtual ~MenuPointer() = default;
  // The pointer moved to the game point while the menu is open.
  virtual void MenuMouseMove(int x, int y) = 0;
  // A click while the menu is open and the room fully shown; true when it is then handled as
  // an ordinary click as well (it answered the confirmation box).
  virtual bool MenuMouseDown() = 0;
};

class PointerInput {
 public:
  // The interpreter (and its world) must outlive the handlers.
  explicit PointerInput(script::Interpreter& interpreter) : interpreter_(interpreter) {}

  // The built-in menu's pointer handling; null: the menu takes no pointer input.
  void SetMenu(MenuPointer* menu) { menu_ = menu; }

  // formmousemove: the pointer is at game pixel (x, y).
  void MouseMove(int x, int y);
  // FormMouseDown and FormMouseUp at game pixel (x, y).
  void MouseDown(PointerButton button, int x, int y);
  void MouseUp(PointerButton button, int x, int y);
  void WheelDown();
  void WheelUp();
  // nochmal: the verb of CurrentCommand on the hot spot under the pointer becomes the pending
  // action (or the focus character's cant... block).
  void Nochmal();

 private:
  World& world();
  const World& read();
  void Queue(std::string_view hotspot, const HotspotRooms& rooms, std::string_view event,
             int mode);
  void Hover(int x, int y);
  void TestCurrentRoom(int x, int y);
  void TestInterfaceRoom(int room, int x, int y, std::string_view prefix, int shiftY, int dx,
                         int dy);
  void TextSceneRows();
  void HoverChanged();
  void FastForward();
  void CycleCursor(bool down);
  void SelectCursor(int slot);
  void StopFocus();
  void ClearLinkAndCommand();
  void WalkFocus();

  script::Interpreter& interpreter_;
  MenuPointer* menu_ = nullptr;
};

}  // namespace quenplay
