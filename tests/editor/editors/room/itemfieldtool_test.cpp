/*
 * Feeds made-up pointer events to the inventory-field tool and checks the room's field values
 * after each gesture. A scene sends a press, moves with the left button held and a release, in
 * that order, because the tool and its pointer keep the grabbed part and the band in the shared
 * editor state between calls. Without a field the same gesture draws a band, which turns into a
 * field on release. Free functions for slot counts, hit parts and removal are also called
 * directly. Gestures that must not affect each other get a scene of their own.
 */
#include "editor/editors/room/itemfieldtool.h"

#include <gtest/gtest.h>

#include "editor/editors/room/roomeditorstate.h"
#include "tests/editor/editors/room/roomscene.h"

namespace {

using quendrel::ItemFieldPart;
using quendrel::PointerButton;
using quendrel::PointerEvent;
using quendrel::PointerOutcome;
using testsupport::RoomScene;

// A 640 x 480 room in inventory-field mode; with `field`, a field of 3 x 2 slots at (100, 100):
// pitch 60, so it is 180 x 120 with its right edge at 280 and its bottom at 220.
struct FieldScene : RoomScene {
  // The column, row and spacing values are set even when no field is wanted, so a test can see
  // that a freshly drawn field overwrites what an earlier one left behind.
  explicit FieldScene(bool field = true) {
    project.ItemFieldMode = true;
    quendrel::Rroom& r = room();
    r.invField = field;
    r.invX = r.invY = 100;
    r.invCols = 3;
    r.invRows = 2;
    r.invSpacingX = r.invSpacingY = 1.0;
  }
  // The held flag counts for the left button alone: a right-button event reports leftHeld as false
  // even if the caller passes true.
  PointerEvent At(int x, int y, PointerButton button = PointerButton::Left, bool held = false) {
    PointerEvent e = pointer.Event(x, y);
    e.button = button;
    e.leftHeld = held && button == PointerButton::Left;
    return e;
  }
  PointerOutcome Press(int x, int y, PointerButton button = PointerButton::Left) {
    PointerOutcome out;
    tool.MouseDown(At(x, y, button), out);
    return out;
  }
  // Passing false for held makes a plain hover, with no button named and none down. The default is
  // a drag step.
  PointerOutcome Move(int x, int y, bool held = true) {
    PointerOutcome out;
    tool.MouseMove(At(x, y, held ? PointerButton::Left : PointerButton::None, held), out);
    return out;
  }
  PointerOutcome Release(int x, int y, PointerButton button = PointerButton::Left) {
    PointerOutcome out;
    tool.MouseUp(At(x, y, button), out);
    return out;
  }

  // The pointer and the tool work on the scene's own project and state, which belong to the base
  // and so exist before these two members are built.
  quendrel::RoomPointer pointer{project, state};
  quendrel::ItemFieldTool tool{project, state};
};

// Widths lose 25 pixels before the division, heights lose nothing. With a pitch of 60, a width of
// 84 leaves 59 and gives 0 columns, while 85 leaves 60 and gives 1. At game width 320 the pitch is
// 35, so 95 leaves 70 and gives 2.
TEST(ItemFieldTool, ABandBecomesWholeColumnsAndRows) {
  const struct {
    int gameWidth;
    int width, height;
    int columns, rows;
  } cases[] = {
      {640, 200, 130, 2, 2},   // (200 - 25) div 60, 130 div 60
      {640, 84, 60, 0, 1},     // one column needs 85
      {640, 85, 59, 1, 0},
      {640, 1000, 600, 10, 7},  // at most 10 x 7
      {320, 95, 35, 2, 1},     // 35 k + 25 gives k columns
      {320, 94, 34, 1, 0},
  };
  for (const auto& c : cases) {
    FieldScene s;
    s.project.GameWidth = c.gameWidth;
    const quendrel::FieldSlots got = quendrel::BandSlots(s.project, c.width, c.height);
    EXPECT_EQ(got.columns, c.columns) << c.gameWidth << " " << c.width;
    EXPECT_EQ(got.rows, c.rows) << c.gameWidth << " " << c.height;
  }

  // Drawn from the upper left: the field; from the lower right: nothing.
  FieldScene s(false);
  // The band is drawn in view pixels and the field is stored in room pixels, so a press at x 100
  // with this scroll must give invX 140. The odd spacing of 0.7 is there to prove that a new field
  // starts again at 1.0.
  s.room().scrollX = 40;
  s.room().invSpacingX = 0.7;
  s.Press(100, 100);
  s.Move(200, 150);
  s.Move(300, 230);
  EXPECT_TRUE(s.state.FieldBandValid);
  // Still the view coordinate 300, without the scroll of 40. The scroll enters only when the
  // release makes the field.
  EXPECT_EQ(s.state.FieldBand.right, 300);
  s.Release(300, 230);
  EXPECT_TRUE(s.room().invField);
  EXPECT_FALSE(s.state.FieldBandValid);
  EXPECT_EQ(s.room().invX, 140);
  EXPECT_EQ(s.room().invY, 100);
  EXPECT_EQ(s.room().invCols, 2);
  EXPECT_EQ(s.room().invRows, 2);
  EXPECT_EQ(s.room().invSpacingX, 1.0);

  FieldScene back(false);
  back.Press(300, 230);
  // Dragging up and to the left leaves the band invalid, so the release changes neither the room
  // nor the modified flag.
  back.Move(100, 100);
  EXPECT_FALSE(back.state.FieldBandValid);
  back.Release(100, 100);
  EXPECT_FALSE(back.room().invField);
  EXPECT_FALSE(back.project.ProjectModified);

  // A valid band too small for a slot marks the project modified and makes nothing.
  FieldScene small(false);
  // The band is 50 wide and 200 high: 50 - 25 is less than one pitch, so there are 0 columns,
  // although the height would hold 3 rows. A zero on one side is enough to make no field.
  small.Press(100, 100);
  small.Move(150, 300);
  small.Release(150, 300);
  EXPECT_FALSE(small.room().invField);
  EXPECT_TRUE(small.project.ProjectModified);
}

TEST(ItemFieldTool, HandlesWinOverTheAreaAndShowTheirCursors) {
  // The slots end at 280 x 220, but the movable area runs on to the right: x 309 still moves the
  // field and 310 is outside. The corner and the bars lie within or across that area and are
  // tested ahead of it, so (300, 160) is the right bar, while (300, 176), just below the bar, is a
  // move again.
  const struct {
    int x, y;
    ItemFieldPart part;
    PointerOutcome::Cursor cursor;
  } cases[] = {
      {150, 150, ItemFieldPart::Move, PointerOutcome::Cursor::None},
      {100, 150, ItemFieldPart::None, PointerOutcome::Cursor::None},  // bounds are exclusive
      {309, 120, ItemFieldPart::Move, PointerOutcome::Cursor::None},
      {310, 120, ItemFieldPart::None, PointerOutcome::Cursor::None},
      {300, 210, ItemFieldPart::Corner, PointerOutcome::Cursor::DiagonalResize},
      {314, 224, ItemFieldPart::Corner, PointerOutcome::Cursor::DiagonalResize},
      {200, 215, ItemFieldPart::BottomBar, PointerOutcome::Cursor::VerticalResize},
      {300, 160, ItemFieldPart::RightBar, PointerOutcome::Cursor::HorizontalResize},
      {300, 176, ItemFieldPart::Move, PointerOutcome::Cursor::None},
  };
  for (const auto& c : cases) {
    // A new scene for each point, since the press below leaves a grab and key focus that would
    // colour the next hover.
    FieldScene s;
    EXPECT_EQ(quendrel::ItemFieldPartAt(s.project, s.room(), c.x, c.y), c.part) << c.x << "," << c.y;
    const PointerOutcome hover = s.Move(c.x, c.y, false);
    EXPECT_EQ(hover.cursor, c.cursor) << c.x << "," << c.y;
    EXPECT_EQ(hover.handleUnderPointer, c.cursor != PointerOutcome::Cursor::None);
    // A press on any part of the field gives it the keys; a press beside it grabs nothing.
    const PointerOutcome press = s.Press(c.x, c.y);
    EXPECT_EQ(press.fieldFocus, c.part != ItemFieldPart::None);
    EXPECT_EQ(s.state.ItemFieldKeys, c.part != ItemFieldPart::None);
    if (c.part == ItemFieldPart::None) {
      EXPECT_EQ(s.state.DragOrigin, (quendrel::Point{9999, 9999}));
    }
  }
}

TEST(ItemFieldTool, TheCornerResizesByWholeSlotsOncePastOnePitch) {
  FieldScene s;
  s.Press(300, 210);
  s.Move(359, 210);  // 59 pixels: not yet
  EXPECT_EQ(s.room().invCols, 3);
  s.Move(361, 210);  // 61: one column
  EXPECT_EQ(s.room().invCols, 4);
  EXPECT_EQ(s.room().invRows, 2);
  // Distances count from the last step taken, not from the press. The column was added with the
  // pointer at x 361, so x 240 is 121 back and removes two columns, 4 to 2. Measured from the
  // press at 300 it would be only 60. No row had changed yet, so y still counts from 210.
  s.Move(240, 335);  // 121 back: two columns fewer; 125 down: two rows more
  EXPECT_EQ(s.room().invCols, 2);
  EXPECT_EQ(s.room().invRows, 4);
  s.Move(-1000, 2000);  // kept within 1..10 and 1..7
  EXPECT_EQ(s.room().invCols, 1);
  EXPECT_EQ(s.room().invRows, 7);
  EXPECT_TRUE(s.project.ProjectModified);
}

// Here a bar changes the spacing by 0.2 for 50 pixels, or 0.004 a pixel. The result is kept
// between 0.66 and 1.25: pulling the bottom bar up by 215 pixels would give 0.14 and stops at
// 0.66. Each bar leaves the other direction's spacing alone.
TEST(ItemFieldTool, TheBarsStretchTheSpacingWithinItsCaps) {
  FieldScene s;
  s.Press(300, 160);  // right bar
  s.Move(350, 160);
  EXPECT_NEAR(s.room().invSpacingX, 1.2, 1e-9);
  s.Move(400, 160);  // 100 pixels in all would give 1.4: capped
  EXPECT_NEAR(s.room().invSpacingX, 1.25, 1e-9);
  EXPECT_EQ(s.room().invSpacingY, 1.0);

  FieldScene b;
  b.Press(200, 215);  // bottom bar
  b.Move(200, 165);
  EXPECT_NEAR(b.room().invSpacingY, 0.8, 1e-9);
  b.Move(200, 0);
  EXPECT_NEAR(b.room().invSpacingY, 0.66, 1e-9);
  EXPECT_EQ(b.room().invSpacingX, 1.0);
}

TEST(ItemFieldTool, MovingKeepsTheFieldInTheRoomAndTheMenuRemovesIt) {
  FieldScene s;
  s.Press(150, 150);
  s.Move(160, 145);
  EXPECT_EQ(s.room().invX, 110);
  EXPECT_EQ(s.room().invY, 95);
  s.Move(-1000, 145);
  EXPECT_EQ(s.room().invX, 0);
  // The limit applies to the field's upper left corner, which stays at least 10 pixels inside the
  // right and bottom edges (640 - 10, 480 - 10). The slots themselves may reach past the room.
  s.Move(5000, 5000);
  EXPECT_EQ(s.room().invX, 630);
  EXPECT_EQ(s.room().invY, 470);

  // A press beside the field drags nothing.
  s.Press(5, 5);
  s.Move(50, 50);
  EXPECT_EQ(s.room().invX, 630);

  // The menu depends on the button released, not on the spot: (5, 5) lies beside the field.
  EXPECT_EQ(s.Release(5, 5, PointerButton::Right).menu, PointerOutcome::Menu::ItemField);
  EXPECT_EQ(s.Release(5, 5, PointerButton::Left).menu, PointerOutcome::Menu::None);

  int asked = 0;
  // Builds a confirm function with a fixed reply that also counts its calls in asked, so the test
  // can tell a refused question from one never put.
  auto answer = [&](bool yes) {
    return [&asked, yes](const std::string& q) {
      ++asked;
      EXPECT_EQ(q, "Delete Inventoryfield?");
      return yes;
    };
  };
  EXPECT_FALSE(quendrel::RemoveItemField(s.project, s.state, answer(false)));
  EXPECT_TRUE(s.room().invField);
  EXPECT_TRUE(quendrel::RemoveItemField(s.project, s.state, answer(true)));
  EXPECT_FALSE(s.room().invField);
  EXPECT_EQ(s.room().invCols, 3);  // the other values stay
  EXPECT_EQ(asked, 2);
  EXPECT_FALSE(quendrel::RemoveItemField(s.project, s.state, answer(true)));  // no field: no question
  EXPECT_EQ(asked, 2);
  s.room().invField = true;
  // With SilentDelete set the field goes without a question: the reply would have been no, yet the
  // removal succeeds and the count stays at 2.
  s.project.SilentDelete = true;
  EXPECT_TRUE(quendrel::RemoveItemField(s.project, s.state, answer(false)));
  EXPECT_EQ(asked, 2);
}

}  // namespace
