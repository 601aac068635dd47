#include "editor/editors/room/depthlinetool.h"

#include <gtest/gtest.h>

#include "editor/editors/room/roomeditorstate.h"
#include "tests/editor/editors/room/roomscene.h"

namespace {

using quendrel::PointerButton;
using quendrel::PointerEvent;
using quendrel::PointerOutcome;
using testsupport::RoomScene;

// A room 640 x 480 (24 rows of 20) with depth lines 5 and 10, in depth mode.
struct DepthScene : RoomScene {
  DepthScene() {
    room().depthLine1 = 5;
    room().depthLine2 = 10;
    project.DepthMode = true;
  }
  PointerEvent At(int y, bool held = false) {
    PointerEvent e = pointer.Event(100, y);
    e.leftHeld = held;
    e.button = PointerButton::Left;
    return e;
  }
  void Press(int y) { tool.MouseDown(At(y), out); }
  void Move(int y) { tool.MouseMove(At(y, true), out); }
  void Release() { tool.MouseUp(At(0), out); }

  quendrel::RoomPointer pointer{project, state};
  quendrel::DepthLineTool tool{project, state};
  PointerOutcome out;
};

TEST(DepthLineTool, APressGrabsTheLineWhoseBoundaryIsNearest) {
  const struct {
    int y;
    int line;  // 0 none
  } cases[] = {{89, 0}, {90, 1}, {100, 1}, {109, 1}, {110, 0}, {189, 0}, {190, 2}, {209, 2}, {210, 0}};
  for (const auto& c : cases) {
    DepthScene s;
    s.Press(c.y);
    EXPECT_EQ(s.state.DraggedDepthLine1 != -1, c.line == 1) << c.y;
    EXPECT_EQ(s.state.DraggedDepthLine2 != -1, c.line == 2) << c.y;
  }

  // Scrolled, and in a 320-wide game from the doubled view pixels (cells of 20 view pixels).
  DepthScene s;
  s.room().scrollY = 40;
  EXPECT_EQ(quendrel::DepthBoundaryAt(s.project, s.room(), 60), 5);
  s.project.GameWidth = 320;
  s.room().scrollY = 20;
  EXPECT_EQ(quendrel::DepthBoundaryAt(s.project, s.room(), 59), 5);  // (40 + 59 + 10) div 20
  EXPECT_EQ(quendrel::DepthBoundaryAt(s.project, s.room(), 49), 4);
}

TEST(DepthLineTool, DraggingKeepsTheOrderAndTheRoom) {
  DepthScene s;
  s.Press(100);
  s.Move(160);
  EXPECT_EQ(s.room().depthLine1, 8);
  s.Move(300);  // onto and past line 2: it stops one row above
  EXPECT_EQ(s.room().depthLine1, 8);
  s.Move(180);
  EXPECT_EQ(s.room().depthLine1, 9);
  s.Move(0);  // boundary 0 is refused
  EXPECT_EQ(s.room().depthLine1, 9);
  s.Move(20);
  EXPECT_EQ(s.room().depthLine1, 1);
  EXPECT_EQ(s.room().depthLine2, 10);
  EXPECT_TRUE(s.project.ProjectModified);

  // Any release lets go, also in another mode.
  s.project.DepthMode = false;
  s.Release();
  s.project.DepthMode = true;
  s.Move(100);
  EXPECT_EQ(s.room().depthLine1, 1);

  // Line 2 stops at the last boundary inside the room (rows - 1 = 23).
  s.Press(200);
  s.Move(450);
  EXPECT_EQ(s.room().depthLine2, 23);
  s.Move(479);  // boundary 24 is the room's bottom
  EXPECT_EQ(s.room().depthLine2, 23);
  s.Move(20);  // not onto line 1
  EXPECT_EQ(s.room().depthLine2, 23);
  s.Move(40);
  EXPECT_EQ(s.room().depthLine2, 2);
  s.Release();

  // Without depth mode a press grabs nothing.
  s.project.DepthMode = false;
  s.Press(40);
  EXPECT_EQ(s.state.DraggedDepthLine2, -1);
}

}  // namespace
