#pragma once
// The room view's mouse handling: the fixed order in which a move, a press and a release serve
// the four editing modes and, with no mode on, the hit test, the selection, the drag and the
// instance menus. Each mode's part is a RoomModeTool; a tool's hooks are called in every mode,
// at their place in the order, and act only while their mode is on unless the tool's own rules
// say otherwise (the walkmap cell under the pointer is kept in every mode, a depth line drag
// ends on any release).
//
// Order of a move: the last pointer position and the status text; the depth tool; the walkmap
// tool; the inventory-field tool; the arrow cursor when no button is held and no tool has a
// handle under the pointer; the FX-shape tool; then, with no mode on, the hit test and, with the
// left button held, the drag step.
// Order of a press (nothing while no room is open): the depth, inventory-field, FX-shape and
// walkmap tools; then with a mode on the selection is dropped, with none the press selects.
// Order of a release: the FX-shape tool; the instance menus (right button, no mode, room open);
// the inventory-field tool; the depth tool.
#include <array>

#include "editor/model/project.h"

namespace quendrel {

struct RoomEditorState;

enum class PointerButton { None, Left, Right, Middle };

struct PointerEvent {
  int x = 0, y = 0;    // view pixels as delivered (twice the game's in 320-wide games)
  int mx = 0, my = 0;  // the pointer in game pixels: halved in 320-wide games
  PointerButton button = PointerButton::None;  // the button pressed or released
  bool leftHeld = false, rightHeld = false;    // buttons held during a move
};

struct PointerOutcome {
  // Pen: the walkmap pen menu; ItemField: the inventory field's menu.
  enum class Menu { None, Object, Character, Background, Pen, ItemField };
  // The cursor of a handle under the pointer.
  enum class Cursor { None, DiagonalResize, VerticalResize, HorizontalResize, PointingHand };
  int statusText = 0;              // UI text for panel 2 of the status bar; 0 leaves it
  bool handleUnderPointer = false;  // a tool shows a handle cursor
  Cursor cursor = Cursor::None;     // that cursor (applied after the arrow)
  bool arrowCursor = false;         // the cursor becomes the arrow
  bool selected = false;            // a press chose a new selection (the panels show it)
  bool takeFocus = false;           // the keys go to the view
  bool fieldFocus = false;          // the keys go to the inventory field
  Menu menu = Menu::None;           // the menu to open at the pointer
};

class RoomModeTool {
public:
  virtual ~RoomModeTool() = default;
  virtual void MouseMove(const PointerEvent&, PointerOutcome&) {}
  virtual void MouseDown(const PointerEvent&, PointerOutcome&) {}
  virtual void MouseUp(const PointerEvent&, PointerOutcome&) {}
};

class RoomPointer {
public:
  RoomPointer(Project& project, RoomEditorState& state) : project_(project), state_(state) {}

  // The tool of an editing mode (null: the mode has no tool yet). Not owned.
  enum ToolSlot { kWalkmapTool, kDepthTool, kItemFieldTool, kFxShapeTool, kToolCount };
  void SetTool(ToolSlot slot, RoomModeTool* tool) { tools_[static_cast<size_t>(slot)] = tool; }

  // The event's game pixels from its view pixels.
  PointerEvent Event(int x, int y) const;

  PointerOutcome MouseMove(const PointerEvent& event);
  PointerOutcome MouseDown(const PointerEvent& event);
  PointerOutcome MouseUp(const PointerEvent& event);

  bool AnyMode() const;

private:
  RoomModeTool* Tool(ToolSlot slot) const { return tools_[static_cast<size_t>(slot)]; }

  Project& project_;
  RoomEditorState& state_;
  std::array<RoomModeTool*, kToolCount> tools_{};
};

}  // namespace quendrel
