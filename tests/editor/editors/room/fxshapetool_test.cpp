#include "editor/editors/room/fxshapetool.h"

#include <gtest/gtest.h>

#include "editor/editors/room/roomeditorstate.h"
#include "editor/files/fxshapecenter.h"
#include "tests/editor/editors/room/roomscene.h"

namespace {

using quendrel::Point;
using quendrel::PointerButton;
using quendrel::PointerEvent;
using quendrel::PointerOutcome;
using testsupport::RoomScene;

// A 640 x 480 room (rows of 20) in FX-shape mode.
struct FxScene : RoomScene {
  FxScene() { project.FxShapeMode = true; }
  quendrel::Rfxshape& Shape(int k, Point topLeft, int size, int style = 0) {
    quendrel::Rfxshape& shape = room().fxShapes[k];
    shape.active = true;
    shape.style = style;
    const int x = topLeft.x, y = topLeft.y;
    shape.corners[1] = {x, y};
    shape.corners[2] = {x + size, y};
    shape.corners[3] = {x + size, y + size};
    shape.corners[4] = {x, y + size};
    quendrel::calcziehpunkt(shape);
    return shape;
  }
  PointerEvent At(int x, int y, bool held) {
    PointerEvent e = pointer.Event(x, y);
    e.button = PointerButton::Left;
    e.leftHeld = held;
    return e;
  }
  PointerOutcome Hover(int x, int y) {
    PointerOutcome out;
    tool.MouseMove(At(x, y, false), out);
    return out;
  }
  // Hover, press, then moves with the left button held.
  void Grab(int x, int y) {
    Hover(x, y);
    PointerOutcome out;
    tool.MouseDown(At(x, y, false), out);
  }
  void Drag(int x, int y) {
    PointerOutcome out;
    tool.MouseMove(At(x, y, true), out);
  }
  void Release() {
    PointerOutcome out;
    tool.MouseUp(At(0, 0, false), out);
  }

  quendrel::RoomPointer pointer{project, state};
  quendrel::FxShapeTool tool{project, state};
};

TEST(FxShapeTool, HandlePriority) {
  FxScene s;
  s.Shape(1, {100, 100}, 100);           // centre (150, 150); corner 3 at (200, 200)
  s.Shape(2, {200, 200}, 100);           // corner 1 at (200, 200)
  s.Shape(3, {300, 300}, 10, 1).mirrorLine = 15;  // centre (305, 305), its line at y 300
  const struct {
    int x, y;
    const char* key;
  } cases[] = {
      {150, 150, "ziehmitte1"},
      {160, 160, "ziehmitte1"},
      {161, 150, ""},       // the bounds are exclusive
      {205, 205, "ecke21"},  // two shapes' corners on one spot: the higher shape
      {104, 96, "ecke11"},
      {310, 310, "ecke33"},  // a corner wins over its centre
      {302, 302, "mitte3"},  // and the line over both
      {298, 310, "ecke34"},
  };
  for (const auto& c : cases) EXPECT_EQ(quendrel::FxHandleAt(s.project, s.room(), c.x, c.y), c.key) << c.x << "," << c.y;

  // An inactive shape has no handles; a floor mirror no line.
  s.room().fxShapes[2].active = false;
  EXPECT_EQ(quendrel::FxHandleAt(s.project, s.room(), 205, 205), "ecke13");
  s.room().fxShapes[3].style = 0;
  EXPECT_EQ(quendrel::FxHandleAt(s.project, s.room(), 302, 302), "ecke31");

  // The hover shows the pointing hand; scrolled, in room pixels.
  EXPECT_EQ(s.Hover(150, 150).cursor, PointerOutcome::Cursor::PointingHand);
  EXPECT_EQ(s.Hover(400, 50).cursor, PointerOutcome::Cursor::None);
  s.room().scrollX = 100;
  s.Hover(50, 150);
  EXPECT_EQ(s.state.FxHandleKey, "ziehmitte1");
}

TEST(FxShapeTool, AMoveLeavingTheRoomIsRefusedForThatAxisOnly) {
  FxScene s;
  quendrel::Rfxshape& shape = s.Shape(1, {1, 100}, 50);  // its left corners touch x = 1
  s.Grab(26, 125);
  ASSERT_EQ(s.state.FxHandleKey, "ziehmitte1");
  s.Drag(21, 135);  // left is refused, down is not
  EXPECT_EQ(shape.corners[1], (Point{1, 110}));
  EXPECT_EQ(shape.corners[3], (Point{51, 160}));
  EXPECT_EQ(shape.centerY, 135);
  s.Drag(31, 135);  // the pointer went on: right moves again from there
  EXPECT_EQ(shape.corners[1], (Point{11, 110}));
  EXPECT_EQ(shape.centerX, 36);
  EXPECT_TRUE(s.project.ProjectModified);
  s.Release();
  EXPECT_EQ(s.state.FxHandleKey, "");
  s.Drag(100, 100);  // released: nothing is dragged
  EXPECT_EQ(shape.corners[1], (Point{11, 110}));

  // A corner moves alone and never onto the room's border.
  s.Grab(61, 110);
  ASSERT_EQ(s.state.FxHandleKey, "ecke12");
  s.Drag(81, 90);
  EXPECT_EQ(shape.corners[2], (Point{81, 90}));
  EXPECT_EQ(shape.corners[1], (Point{11, 110}));
  EXPECT_EQ(shape.centerX, 41);  // (11 + 81 + 61 + 11) / 4
  s.Drag(640, 20);  // x 640 is the border: refused; y moves
  EXPECT_EQ(shape.corners[2], (Point{81, 20}));
  s.Drag(640, 0);  // y 0 too
  EXPECT_EQ(shape.corners[2], (Point{81, 20}));
}

TEST(FxShapeTool, TheMirrorLineFollowsTheWholeDragInRows) {
  FxScene s;
  quendrel::Rfxshape& mirror = s.Shape(1, {100, 100}, 100, 1);
  mirror.mirrorLine = 5;  // y 100, under the centre x 150
  s.Grab(150, 102);
  ASSERT_EQ(s.state.FxHandleKey, "mitte1");
  EXPECT_EQ(s.state.DragStartRow, 5);
  s.Drag(150, 132);  // 30 pixels: one row
  EXPECT_EQ(mirror.mirrorLine, 6);
  s.Drag(150, 152);  // 50 from the press: two rows
  EXPECT_EQ(mirror.mirrorLine, 7);
  s.Drag(150, -2000);
  EXPECT_EQ(mirror.mirrorLine, 1);
  s.Drag(150, 2000);
  EXPECT_EQ(mirror.mirrorLine, 24);  // the room's last row
  EXPECT_EQ(mirror.corners[1], (Point{100, 100}));

  // Without FX-shape mode nothing is found or dragged.
  s.Release();
  s.project.FxShapeMode = false;
  s.Grab(150, 150);
  EXPECT_EQ(s.state.FxHandleKey, "");
}

}  // namespace
