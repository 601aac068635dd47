/*
 * Checks the arithmetic behind a room's size: whole cells for the track bars, the zoom index, the
 * limits applied when a room shrinks, and the mini-map's geometry. Most cases change the 640 x 480
 * room of a RoomScene and call the functions directly, without any window. Plain projects stand in
 * where another game resolution is needed. Expected values are worked out from the cell size,
 * which is 20 pixels in the scene.
 */
#include "editor/editors/room/roomsize.h"

#include <gtest/gtest.h>

#include "editor/editors/room/roomeditorstate.h"
#include "tests/editor/editors/room/roomscene.h"

namespace {

using quendrel::MiniMapRect;
using testsupport::RoomScene;

TEST(RoomSize, TrackBarPositionsAndWholeCells) {
  RoomScene s;  // 640 x 480: cells of 20 pixels
  s.room().width = 1010;
  s.room().height = 719;
  // The remainder is dropped: 1010 div 20 is 50 and 719 div 20 is 35. Reading the cells leaves the
  // stored size and the modified flag alone.
  EXPECT_EQ(quendrel::RoomWidthCells(s.project, s.room()), 50);
  EXPECT_EQ(quendrel::RoomHeightCells(s.project, s.room()), 35);
  EXPECT_FALSE(s.project.ProjectModified);

  // Setting the very value that was read still snaps the width, from 1010 to 50 * 20 = 1000.
  quendrel::SetRoomWidthCells(s.project, s.state, 50);
  EXPECT_EQ(s.room().width, 1000);
  EXPECT_TRUE(s.project.ProjectModified);
  quendrel::SetRoomHeightCells(s.project, s.state, 30);
  EXPECT_EQ(s.room().height, 600);

  // The cell is the height divided by the rows, as in 200 / 20 = 10 or 768 / 24 = 32. The height
  // runs from one screen of rows to two.
  const struct {
    int width, height, rows, cell, heightMin, heightMax;
  } resolutions[] = {{320, 200, 20, 10, 20, 40}, {320, 240, 24, 10, 24, 48}, {800, 600, 24, 25, 24, 48},
                     {1024, 768, 24, 32, 24, 48}};
  for (const auto& r : resolutions) {
    quendrel::Project p;
    p.GameWidth = r.width;
    p.GameHeight = r.height;
    p.GameRows = r.rows;
    EXPECT_EQ(quendrel::SizeCell(p), r.cell) << r.width;
    EXPECT_EQ(quendrel::RoomHeightMin(p), r.heightMin);
    EXPECT_EQ(quendrel::RoomHeightMax(p), r.heightMax);
  }
}

TEST(RoomSize, ZoomFactorIndex) {
  RoomScene s;
  // Factors 1 to 9 map to factor - 1. Values outside that range, here 0 and 12, give index 2, the
  // place of factor 3.
  const struct {
    int factor, index;
  } cases[] = {{1, 0}, {9, 8}, {4, 3}, {0, 2}, {12, 2}};
  for (const auto& c : cases) {
    s.room().zoomFactor = c.factor;
    EXPECT_EQ(quendrel::ZoomFactorIndex(s.room()), c.index) << c.factor;
  }
  quendrel::SetZoomFactorIndex(s.project, s.state, 6);
  EXPECT_EQ(s.room().zoomFactor, 7);
  EXPECT_TRUE(s.project.ProjectModified);
}

TEST(RoomSize, ShrinkingPullsTheContentsBackInside) {
  RoomScene s;
  s.DefineObject("box", "", 10, 10);
  quendrel::Rroomobj& inside = s.PlaceObject("box", 100, 100, 1, 5);
  quendrel::Rroomobj& beyond = s.PlaceObject("box", 900, 700, 1, 40);
  quendrel::Rroomobj& left = s.PlaceObject("box", -30, -20, 0, 0);
  quendrel::Rroomchar& hero = s.PlaceCharacter("hero", 1000, 800, 1);
  quendrel::Rroomchar& elsewhere = s.PlaceCharacter("hero", 1000, 800, 1);
  // A character of another room must keep its position when this room shrinks.
  elsewhere.room = "cellar";
  s.room().width = 1280;
  s.room().height = 960;
  s.room().scrollX = 600;
  s.room().scrollY = 400;
  s.room().depthLine1 = 30;
  s.room().depthLine2 = 31;
  s.room().invX = 1200;
  s.room().fxShapes[1].corners[1] = {1200, 900};

  quendrel::SetRoomWidthCells(s.project, s.state, 40);   // 800 wide
  quendrel::SetRoomHeightCells(s.project, s.state, 30);  // 600 high
  EXPECT_EQ(inside.x, 100);
  EXPECT_EQ(inside.baseline, 5);
  // Positions stop 10 pixels before the new edge: 800 - 10 = 790 and 600 - 10 = 590.
  EXPECT_EQ(beyond.x, 790);
  EXPECT_EQ(beyond.y, 590);
  // 600 pixels hold 30 rows of 20, so baseline 40 comes down to 30.
  EXPECT_EQ(beyond.baseline, 30);
  EXPECT_EQ(left.x, -30);  // only upper limits
  EXPECT_EQ(left.y, -20);
  EXPECT_EQ(hero.x, 790);
  EXPECT_EQ(hero.y, 590);
  EXPECT_EQ(elsewhere.x, 1000);
  // The view must still fit into the room: 800 - 640 = 160 and 600 - 480 = 120.
  EXPECT_EQ(s.room().scrollX, 160);
  EXPECT_EQ(s.room().scrollY, 120);
  EXPECT_EQ(s.room().depthLine2, 29);  // (600 - 20) div 20
  EXPECT_EQ(s.room().depthLine1, 28);
  // These coordinates are not limited, although 1200 now lies outside the 800 pixel width.
  EXPECT_EQ(s.room().invX, 1200);
  EXPECT_EQ(s.room().fxShapes[1].corners[1], (quendrel::Point{1200, 900}));

  // A room narrower than the game: the view position goes back to 0.
  s.room().width = 300;
  quendrel::CorrectPos(s.project, s.state);
  EXPECT_EQ(s.room().scrollX, 0);
}

TEST(RoomSize, MiniMap) {
  RoomScene s;
  // One cell is 1.25 mini-map pixels here, so 32 x 24 cells become 40 x 30, placed behind a border
  // of 1.
  EXPECT_EQ(quendrel::MiniMapRoom(s.project, 32, 24), (MiniMapRect{1, 1, 40, 30}));
  EXPECT_EQ(quendrel::MiniMapRoom(s.project, 96, 48), (MiniMapRect{1, 1, 120, 60}));
  EXPECT_EQ(quendrel::MiniMapRoom(s.project, 33, 25), (MiniMapRect{1, 1, 41, 31}));  // 41.25, 31.25
  EXPECT_EQ(quendrel::MiniMapRoom(s.project, 34, 26), (MiniMapRect{1, 1, 42, 32}));  // 42.5 to even
  quendrel::Project small;
  small.GameWidth = 320;
  small.GameHeight = 200;
  small.GameRows = 20;
  // With 20 rows the vertical scale is 1.5, so one screen is 30 pixels high here too.
  EXPECT_EQ(quendrel::MiniMapRoom(small, 32, 20), (MiniMapRect{1, 1, 40, 30}));
  EXPECT_EQ(quendrel::MiniMapRoom(small, 32, 40), (MiniMapRect{1, 1, 40, 60}));

  s.room().width = 1920;
  s.room().height = 960;
  s.room().scrollX = 320;
  s.room().scrollY = 48;
  // One mini-map pixel stands for 640 / 40 = 16 room pixels: 320 / 16 + 1 = 21 and 48 / 16 + 1 =
  // 4.
  EXPECT_EQ(quendrel::MiniMapView(s.project, s.room()), (MiniMapRect{21, 4, 40, 30}));

  // Three mini-map pixels to the right scroll by 48 room pixels at 640 x 480.
  quendrel::DragMiniMap(s.project, s.state, 3, -1);
  // 320 + 3 * 16 = 368, and one pixel up gives 48 - 16 = 32.
  EXPECT_EQ(s.room().scrollX, 368);
  EXPECT_EQ(s.room().scrollY, 32);
  EXPECT_TRUE(s.project.ProjectModified);
  quendrel::DragMiniMap(s.project, s.state, 200, 200);  // limited by CorrectPos
  // The furthest view position is 1920 - 640 = 1280 across and 960 - 480 = 480 down.
  EXPECT_EQ(s.room().scrollX, 1280);
  EXPECT_EQ(s.room().scrollY, 480);
}

}  // namespace
