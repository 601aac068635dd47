/*
 * Checks the logic behind the effect shape panel on a bare room scene, with no widgets. The
 * setters write style, strength, activity and position mode into one of the room's numbered
 * shapes, and FxPanelFor works out from the stored shape what the controls show. The tests
 * therefore change a shape first and then read either the shape or the derived controls. Values
 * out of range are limited or refused, so the stored shape stays usable.
 */
#include "editor/editors/room/fxshapepanel.h"

#include <gtest/gtest.h>

#include "editor/editors/room/roomeditorstate.h"
#include "tests/editor/editors/room/roomscene.h"

namespace {

using testsupport::RoomScene;

TEST(FxShapePanel, TheControlsFollowTheStoredStyleOfAnActiveShape) {
  const struct {
    bool active;
    int style;
    // Strength counts only for styles 0 and 1, and the preview only for 1. An unknown style such
    // as 7 shows as -1, no choice, while the stored 7 is kept.
    bool styleEnabled, strengthEnabled, preview;
    int shownStyle;
  } cases[] = {
      {false, 1, false, false, false, 1},  // inactive: all disabled, the stored style shown
      {true, 0, true, true, false, 0},
      {true, 1, true, true, true, 1},
      {true, 2, true, false, false, 2},
      {true, 7, true, false, false, -1},
  };
  for (const auto& c : cases) {
    RoomScene s;
    quendrel::Rfxshape& shape = s.room().fxShapes[2];
    shape.style = c.style;
    shape.strength = 90;
    quendrel::SetFxShapeActive(s.project, s.state, 2, c.active);  // as the "Activate" box does
    EXPECT_TRUE(s.project.ProjectModified);
    const quendrel::FxPanelControls f = quendrel::FxPanelFor(s.room(), 2);
    EXPECT_EQ(f.active, c.active);
    EXPECT_EQ(f.style, c.shownStyle) << c.style;
    EXPECT_EQ(f.styleEnabled, c.styleEnabled) << c.style;
    EXPECT_EQ(f.strengthEnabled, c.strengthEnabled) << c.style;
    EXPECT_EQ(f.preview, c.preview) << c.style;
    EXPECT_EQ(f.strength, 90);
    EXPECT_EQ(shape.style, c.style);  // activating keeps the stored style
  }
}

TEST(FxShapePanel, TheHandlersWriteTheShapeOfTheTab) {
  RoomScene s;
  quendrel::SetFxShapeStyle(s.project, s.state, 3, 2);
  quendrel::SetFxShapeStrength(s.project, s.state, 3, 300);
  quendrel::SetFxShapeRoomRelative(s.project, s.state, 3, true);
  const quendrel::Rfxshape& shape = s.room().fxShapes[3];
  EXPECT_EQ(shape.style, 2);
  // 300 is limited to 255, whereas an unknown style is refused and leaves the old one.
  EXPECT_EQ(shape.strength, 255);
  EXPECT_TRUE(shape.roomRelative);
  quendrel::SetFxShapeStyle(s.project, s.state, 3, 5);  // no such style
  EXPECT_EQ(shape.style, 2);
  quendrel::SetFxShapeStyle(s.project, s.state, 4, 1);  // no such shape
  // A write to shape 4 must not land in another shape either.
  EXPECT_EQ(s.room().fxShapes[1].style, 0);
  EXPECT_TRUE(s.project.ProjectModified);
}

TEST(FxShapePanel, DraggingThePreviewMovesTheOffsetTwiceAsFar) {
  RoomScene s;
  quendrel::Rfxshape& shape = s.room().fxShapes[1];
  shape.active = true;
  shape.style = 1;
  quendrel::DragReflection(s.project, s.state, 1, 10, -5);
  EXPECT_EQ(shape.offsetX, 20);
  EXPECT_EQ(shape.offsetY, -10);
  // The reflection moves with the pointer; with "Depending on Roomposition" it stays at left 18.
  EXPECT_EQ(quendrel::FxPanelFor(s.room(), 1).reflectionLeft, 28);
  EXPECT_EQ(quendrel::FxPanelFor(s.room(), 1).reflectionTop, 19);
  shape.roomRelative = true;
  EXPECT_EQ(quendrel::FxPanelFor(s.room(), 1).reflectionLeft, 18);
  // Drags add up and are then limited: 20 + 200 stops at 100 and -10 + 200 at 60. The drag back
  // stops at -100 both ways, so the vertical range is not symmetric.
  quendrel::DragReflection(s.project, s.state, 1, 100, 100);
  EXPECT_EQ(shape.offsetX, 100);
  EXPECT_EQ(shape.offsetY, 60);
  quendrel::DragReflection(s.project, s.state, 1, -200, -200);
  EXPECT_EQ(shape.offsetX, -100);
  EXPECT_EQ(shape.offsetY, -100);
}

}  // namespace
