/*
 * Mouse input is driven through RoomPointer, which hands each event to the mode tools and then
 * applies selection, dragging, cursor and context menus. Events carry both the raw position and
 * the one converted to game pixels. Results come back partly in a PointerOutcome and partly in the
 * shared editor state, such as the selection, the hover key and the last mouse position that a
 * drag measures from.
 */
#include "editor/editors/room/roompointer.h"

#include <gtest/gtest.h>

#include <vector>

#include "editor/editors/room/roomeditorstate.h"
#include "tests/editor/editors/room/roomscene.h"

namespace {

using quendrel::PointerButton;
using quendrel::PointerEvent;
using quendrel::PointerOutcome;
using quendrel::RoomPointer;
using testsupport::RoomScene;

// A mode tool that writes down when its hooks run.
struct Recorder : quendrel::RoomModeTool {
  // The log is held by reference and shared by several recorders, so it shows the order of calls
  // across tools and has to outlive them.
  Recorder(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
  void MouseMove(const PointerEvent&, PointerOutcome& out) override {
    log.push_back(name + " move");
    out.handleUnderPointer = handle;
  }
  void MouseDown(const PointerEvent&, PointerOutcome&) override { log.push_back(name + " down"); }
  void MouseUp(const PointerEvent&, PointerOutcome&) override { log.push_back(name + " up"); }
  std::vector<std::string>& log;
  std::string name;
  bool handle = false;
};

// Builds the event through the pointer so that its coordinates are converted as in real use.
// leftHeld is set for the left button alone, which is what turns a move into a drag.
PointerEvent At(const RoomPointer& pointer, int x, int y, PointerButton button = PointerButton::None) {
  PointerEvent e = pointer.Event(x, y);
  e.button = button;
  e.leftHeld = button == PointerButton::Left;
  return e;
}

TEST(RoomPointer, ToolsRunInTheirOrderAndAModeStopsTheSelection) {
  RoomScene s;
  s.DefineObject("box", "", 100, 100);
  s.PlaceObject("box", 10, 10, 0);
  RoomPointer pointer(s.project, s.state);
  std::vector<std::string> log;
  Recorder walkmap(log, "walkmap"), depth(log, "depth"), field(log, "field"), fx(log, "fx");
  // The tools are registered in a different order from the one they run in, so the order is fixed
  // by RoomPointer and not by registration.
  pointer.SetTool(RoomPointer::kWalkmapTool, &walkmap);
  pointer.SetTool(RoomPointer::kDepthTool, &depth);
  pointer.SetTool(RoomPointer::kItemFieldTool, &field);
  pointer.SetTool(RoomPointer::kFxShapeTool, &fx);

  pointer.MouseMove(At(pointer, 50, 50));
  pointer.MouseDown(At(pointer, 50, 50, PointerButton::Left));
  pointer.MouseUp(At(pointer, 50, 50, PointerButton::Left));
  // The order depends on the event: walkmap comes second on a move but last on a press, and it
  // gets no release. Releases run through the other three in reverse.
  EXPECT_EQ(log, (std::vector<std::string>{"depth move", "walkmap move", "field move", "fx move", "depth down",
                                           "field down", "fx down", "walkmap down", "fx up", "field up", "depth up"}));
  EXPECT_EQ(s.state.RoomSelection, "obj1");

  s.project.DepthMode = true;
  const PointerOutcome moved = pointer.MouseMove(At(pointer, 300, 300));
  EXPECT_EQ(moved.statusText, 212);
  EXPECT_EQ(s.state.HoverKey, "obj1");  // kept while a mode is on
  // The press lands on the box, yet with a mode on it clears the selection instead of taking obj1.
  const PointerOutcome pressed = pointer.MouseDown(At(pointer, 50, 50, PointerButton::Left));
  EXPECT_EQ(s.state.RoomSelection, "free");
  EXPECT_EQ(s.state.PanelRefresh, "free");
  EXPECT_FALSE(pressed.takeFocus);
  s.project.DepthMode = false;
  EXPECT_EQ(pointer.MouseMove(At(pointer, 300, 300)).statusText, 211);

  // The arrow cursor unless a button is held or a tool has a handle under the pointer.
  EXPECT_TRUE(pointer.MouseMove(At(pointer, 1, 1)).arrowCursor);
  EXPECT_FALSE(pointer.MouseMove(At(pointer, 1, 1, PointerButton::Left)).arrowCursor);
  // The fx tool runs after this one and reports no handle, so a handle found by an earlier tool
  // must not be lost to a later one.
  field.handle = true;
  EXPECT_FALSE(pointer.MouseMove(At(pointer, 1, 1)).arrowCursor);
}

TEST(RoomPointer, PressesMovesAndMenus) {
  RoomScene s;
  s.DefineObject("box", "", 100, 100);
  s.DefineCharacter("hero", "", 40, 80);
  s.PlaceObject("box", 10, 10, 0);
  s.PlaceCharacter("hero", 300, 100, 1);
  RoomPointer pointer(s.project, s.state);

  // The box covers 10..110 both ways and the hero x 300..340, y 100..180. The last two rows use
  // the same empty spot: the background menu needs a room that has a background.
  const struct {
    int x, y;
    const char* menu;  // o, c, b or -
    bool withBackground;
  } cases[] = {{50, 50, "o", false}, {320, 150, "c", false}, {500, 400, "-", false}, {500, 400, "b", true}};
  for (const auto& c : cases) {
    s.room().background = c.withBackground ? "bg" : "";
    pointer.MouseMove(At(pointer, c.x, c.y));
    const PointerOutcome down = pointer.MouseDown(At(pointer, c.x, c.y, PointerButton::Right));
    EXPECT_TRUE(down.takeFocus);
    // The menu is decided on the right button's release, not on its press.
    const PointerOutcome up = pointer.MouseUp(At(pointer, c.x, c.y, PointerButton::Right));
    const PointerOutcome::Menu want = c.menu[0] == 'o'   ? PointerOutcome::Menu::Object
                                      : c.menu[0] == 'c' ? PointerOutcome::Menu::Character
                                      : c.menu[0] == 'b' ? PointerOutcome::Menu::Background
                                                         : PointerOutcome::Menu::None;
    EXPECT_EQ(up.menu, want) << c.x << "," << c.y;
    // A left release opens nothing.
    EXPECT_EQ(pointer.MouseUp(At(pointer, c.x, c.y, PointerButton::Left)).menu, PointerOutcome::Menu::None);
  }

  // A left-button move drags what is selected.
  pointer.MouseMove(At(pointer, 50, 50));
  EXPECT_TRUE(pointer.MouseDown(At(pointer, 50, 50, PointerButton::Left)).selected);
  // The drag adds the pointer's movement, +10 and -5, to the object's position, taking it from
  // (10, 10) to (20, 5).
  pointer.MouseMove(At(pointer, 60, 45, PointerButton::Left));
  EXPECT_EQ(s.room().objects[1].x, 20);
  EXPECT_EQ(s.room().objects[1].y, 5);
  EXPECT_EQ(s.state.LastMousePos, (quendrel::Point{60, 45}));

  // Nothing while no room is open.
  s.state.RoomReady = false;
  // RoomReady alone blocks the press here, as the selection is set again beforehand and must come
  // through unchanged.
  s.state.RoomSelection = "obj1";
  EXPECT_FALSE(pointer.MouseDown(At(pointer, 50, 50, PointerButton::Left)).takeFocus);
  EXPECT_EQ(s.state.RoomSelection, "obj1");
  EXPECT_EQ(pointer.MouseUp(At(pointer, 50, 50, PointerButton::Right)).menu, PointerOutcome::Menu::None);
}

TEST(RoomPointer, HalvesThePointerIn320WideGames) {
  RoomScene s;
  s.project.GameWidth = 320;
  s.project.GameHeight = 200;
  RoomPointer pointer(s.project, s.state);
  // Halving drops the remainder: 101 gives 50 and 61 gives 30. The raw x stays 101.
  const PointerEvent e = pointer.Event(101, 61);
  EXPECT_EQ(e.mx, 50);
  EXPECT_EQ(e.my, 30);
  EXPECT_EQ(e.x, 101);
  s.project.GameWidth = 640;
  // The width is read at each call, so a change of game size takes effect without a new
  // RoomPointer.
  EXPECT_EQ(pointer.Event(101, 61).mx, 101);
}

}  // namespace
