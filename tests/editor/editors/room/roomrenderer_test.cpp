#include "editor/editors/room/roomrenderer.h"

#include <gtest/gtest.h>

#include "editor/editors/room/roomdrawrules.h"
#include "tests/editor/editors/room/roomscene.h"

namespace {

using testsupport::Filled;
using testsupport::Near;
using testsupport::Pixel;
using testsupport::RoomScene;

const QColor kBlack(0, 0, 0);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 255, 0);
const QColor kGrey(100, 100, 100);

// Depth lines that leave every character at its full size.
void NoDepth(RoomScene& s) {
  s.room().depthLine1 = 0;
  s.room().depthLine2 = 1;
}

void Background(RoomScene& s, QColor colour) {
  s.AddImage("floor", Filled(640, 480, colour));
  s.room().background = "floor";
  s.cache.Obtain("floor");
}

TEST(RoomRenderer, NothingButBlackUntilARoomIsReady) {
  RoomScene s;
  Background(s, kGrey);
  s.state.RoomReady = false;
  const QImage frame = s.Draw();
  for (const QPoint p : {QPoint(0, 0), QPoint(320, 240), QPoint(639, 479)}) EXPECT_TRUE(Near(Pixel(frame, p.x(), p.y()), kBlack));
}

TEST(RoomRenderer, DrawOrderOfLayersRowsAndCharacters) {
  // A character whose feet stand in row 13 (y 200 + foot 79 = 279, 279 div 20) and a crate
  // over it; which of the two covers (320, 250) tells the order.
  const struct {
    const char* name;
    int layer;
    int baseline;
    QColor seen;
  } cases[] = {
      {"middle row below the character's: crate in front", 1, 15, kRed},
      {"middle row of the character's: the character after the row's objects", 1, 13, kBlue},
      {"middle row above the character's: character in front", 1, 12, kBlue},
      {"front layer", 2, 1, kRed},
      {"back layer", 0, 72, kBlue},
      {"middle row past the last row: not drawn", 1, 73, kBlue},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RoomScene s;
    NoDepth(s);
    Background(s, kGrey);
    s.AddImage("hero", Filled(40, 80, kBlue));
    s.AddImage("crate", Filled(60, 60, kRed));
    s.DefineCharacter("hero", "hero", 40, 80);
    s.PlaceCharacter("hero", 300, 200, 1);
    s.DefineObject("crate", "crate", 60, 60);
    s.PlaceObject("crate", 310, 230, c.layer, c.baseline);
    EXPECT_TRUE(Near(Pixel(s.Draw(), 320, 250), c.seen));
  }
}

TEST(RoomRenderer, TwoObjectsOfOneRowInSlotOrder) {
  RoomScene s;
  Background(s, kGrey);
  s.AddImage("a", Filled(50, 50, kRed));
  s.AddImage("b", Filled(50, 50, kGreen));
  s.DefineObject("a", "a", 50, 50);
  s.DefineObject("b", "b", 50, 50);
  s.PlaceObject("b", 100, 100, 1, 9);
  s.PlaceObject("a", 120, 120, 1, 9);
  EXPECT_TRUE(Near(Pixel(s.Draw(), 130, 130), kRed));
}

TEST(RoomRenderer, DepthScaleOfACharacterAtAKnownFeetRow) {
  // Zoom factor 3 with depth lines 5 and 10: feet at row 7.5 (foot 199 + y -49 = 150 pixels,
  // cells of 20) give the scale 0.925. The picture shrinks about its foot point (50, 199):
  // its offset becomes (trunc(0.075 x 50), trunc(0.075 x 199)) = (3, 14) and its size
  // 92 x 185, so it covers x 103..194 and y -35..149.
  RoomScene s;
  s.room().depthLine1 = 5;
  s.room().depthLine2 = 10;
  s.AddImage("tall", Filled(100, 200, QColor(255, 255, 255)));
  quendrel::Rcharacter& c = s.DefineCharacter("tall", "tall", 100, 200);
  ASSERT_EQ(c.footpoint[1].y, 199);
  s.PlaceCharacter("tall", 100, -49, 1);
  const QImage frame = s.Draw();
  const QColor white(255, 255, 255);
  EXPECT_TRUE(Near(Pixel(frame, 103, 100), white));
  EXPECT_TRUE(Near(Pixel(frame, 194, 100), white));
  EXPECT_TRUE(Near(Pixel(frame, 150, 148), white));
  EXPECT_TRUE(Near(Pixel(frame, 102, 100), kBlack));
  EXPECT_TRUE(Near(Pixel(frame, 195, 100), kBlack));
  EXPECT_TRUE(Near(Pixel(frame, 150, 151), kBlack));

  // noZoom keeps the full size.
  c.noZoom = true;
  const QImage full = s.Draw();
  EXPECT_TRUE(Near(Pixel(full, 100, 100), white));
  EXPECT_TRUE(Near(Pixel(full, 199, 100), white));
}

TEST(RoomRenderer, DepthOverlayColoursOverBlack) {
  // Lines at rows 10 and 20 (pixels 200 and 400): blue at alpha 102 above line 1, navy at
  // alpha 102 added between the lines, nothing below line 2.
  RoomScene s;
  s.project.DepthMode = true;
  const QImage frame = s.Draw();
  EXPECT_TRUE(Near(Pixel(frame, 400, 100), QColor(0, 0, 102)));
  EXPECT_TRUE(Near(Pixel(frame, 400, 300), QColor(0, 0, 51)));
  EXPECT_TRUE(Near(Pixel(frame, 400, 450), kBlack));
  // The lines run from navy at the left end to blue at the room's right edge.
  EXPECT_TRUE(Near(Pixel(frame, 320, 201), QColor(0, 0, 191), 3));
  EXPECT_TRUE(Near(Pixel(frame, 320, 402), QColor(0, 0, 191), 3));
  EXPECT_TRUE(Near(Pixel(frame, 320, 403), kBlack));
}

TEST(RoomRenderer, LightenAddsAndAlphaBlends) {
  const struct {
    const char* name;
    bool lighten;
    QColor picture;
    QColor seen;  // over grey 100
  } cases[] = {
      {"additive, opaque picture", true, QColor(60, 80, 100), QColor(160, 180, 200)},
      {"additive saturates", true, QColor(200, 200, 200), QColor(255, 255, 255)},
      {"additive, half transparent", true, QColor(100, 50, 200, 128), QColor(150, 125, 200)},
      {"alpha blend", false, QColor(200, 50, 0, 128), QColor(150, 75, 50)},
      {"opaque", false, QColor(10, 20, 30), QColor(10, 20, 30)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RoomScene s;
    Background(s, kGrey);
    s.AddImage("glow", Filled(64, 64, c.picture));
    s.DefineObject("glow", "glow", 64, 64).lighten = c.lighten;
    s.PlaceObject("glow", 200, 200, 2);
    EXPECT_TRUE(Near(Pixel(s.Draw(), 230, 230), c.seen, 2));
  }
}

TEST(RoomRenderer, MirroredAndRealLeftCharacters) {
  // A 40 x 80 picture, red on its left half and green on its right. Facing left without real
  // left frames it is action 3 mirrored; a picture narrower than 512 pixels then sits one pixel
  // right of the exact mirror position (its tile offset is 1). Real left frames draw action 33.
  const struct {
    const char* name;
    int direction;
    bool realLeft;
    int left;  // first column of the picture
    QColor leftHalf, rightHalf;
  } cases[] = {
      {"right", 3, false, 200, kRed, kGreen},
      {"left, mirrored", 4, false, 201, kGreen, kRed},
      {"left, real left frames", 4, true, 200, kBlue, kBlue},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RoomScene s;
    NoDepth(s);
    platform::Image picture = Filled(40, 80, kRed);
    for (int y = 0; y < 80; ++y)
      for (int x = 20; x < 40; ++x) picture.pixel(x, y)[0] = 0, picture.pixel(x, y)[1] = 255;
    s.AddImage("walker", picture);
    s.AddImage("walkerleft", Filled(40, 80, kBlue));
    quendrel::Rcharacter& ch = s.DefineCharacter("walker", "walker", 40, 80);
    ch.frames.Edit(33, 1)->image1 = "walkerleft";
    ch.realLeft = c.realLeft;
    s.PlaceCharacter("walker", 200, 100, c.direction);
    const QImage frame = s.Draw();
    EXPECT_TRUE(Near(Pixel(frame, c.left, 140), c.leftHalf));
    EXPECT_TRUE(Near(Pixel(frame, c.left + 39, 140), c.rightHalf));
    EXPECT_TRUE(Near(Pixel(frame, c.left - 1, 140), kBlack));
    EXPECT_TRUE(Near(Pixel(frame, c.left + 40, 140), kBlack));
  }
}

TEST(RoomRenderer, AMissingPictureKeepsItsNameAndDrawsNothing) {
  RoomScene s;
  Background(s, kGrey);
  s.DefineObject("ghost", "notinpool", 50, 50);
  s.PlaceObject("ghost", 100, 100, 2);
  s.AddFile("gone", "gone.png", "");
  std::filesystem::remove(s.dir / "gone.png");
  s.DefineObject("lost", "gone", 50, 50);
  s.PlaceObject("lost", 300, 100, 2);
  for (int frame = 0; frame < 2; ++frame) {
    const QImage picture = s.Draw();
    EXPECT_TRUE(Near(Pixel(picture, 125, 125), kGrey));
    EXPECT_TRUE(Near(Pixel(picture, 325, 125), kGrey));
  }
  EXPECT_EQ(s.project.Objects[1].frames(1, 1).image1, "notinpool");
  EXPECT_EQ(s.project.Objects[2].frames(1, 1).image1, "gone");
  EXPECT_FALSE(s.project.ProjectModified);
  EXPECT_FALSE(s.project.EditorBusy);
  const std::vector<std::string> messages = s.cache.TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], (s.dir / "gone.png").string() + " is not existent.");
}

TEST(RoomRenderer, CornerMarksShowTheSelectionPulse) {
  RoomScene s;
  Background(s, kGrey);
  s.AddImage("box", Filled(50, 50, kBlue));
  s.DefineObject("box", "box", 50, 50);
  s.PlaceObject("box", 100, 100, 2);
  s.PlaceObject("box", 300, 100, 2);
  s.state.RoomSelection = "obj2";
  s.state.SelectionPulse = 170;
  const QImage frame = s.Draw();
  // The mark runs along the row above the box from its left corner.
  EXPECT_TRUE(Near(Pixel(frame, 101, 99), kRed));
  EXPECT_TRUE(Near(Pixel(frame, 301, 99), QColor(255, 170, 0)));
  EXPECT_TRUE(Near(Pixel(frame, 120, 99), kGrey));
  // In an editing mode there are no marks.
  s.project.WalkmapMode = true;
  s.room().width = 0;  // no walkmap grid either
  EXPECT_TRUE(Near(Pixel(s.Draw(), 101, 99), kGrey));
}

TEST(RoomRenderer, EmptyRoomShowsTheDropHintAndStillItsCharacters) {
  RoomScene s;
  NoDepth(s);
  s.AddImage("hero", Filled(40, 80, kBlue));
  s.DefineCharacter("hero", "hero", 40, 80);
  s.PlaceCharacter("hero", 400, 200, 1);
  const QImage frame = s.Draw();
  EXPECT_TRUE(Near(Pixel(frame, 420, 240), kBlue));
  int lit = 0;  // the hint's glyphs at (1, 40)
  for (int y = 40; y < 56; ++y)
    for (int x = 1; x < 200; ++x) lit += Pixel(frame, x, y) != kBlack;
  EXPECT_GT(lit, 50);
}

TEST(RoomRenderer, WalkmapOverlayCells) {
  // Cells of 20 pixels: cell (3, 2) blocked, cell (6, 2) with a script, cell (8, 2) copied.
  RoomScene s;
  s.project.WalkmapMode = true;
  quendrel::Walkmap& map = s.room().walkmap;
  map.SetBlocked(3, 2, 1);
  *map.EditScript(6, 2) = {"speech(hero; \"hi\")"};
  map.SetHasScript(7, 2, 1);
  s.state.CopiedScriptCell = {8, 2};
  s.state.WalkCellX = s.state.WalkCellY = 30;  // the pen far from the cells looked at
  const QImage frame = s.Draw();
  // Blocked: (68, 85, 187) at alpha 153 over black, from (41, 21), 19 wide.
  EXPECT_TRUE(Near(Pixel(frame, 50, 30), QColor(41, 51, 112), 2));
  EXPECT_TRUE(Near(Pixel(frame, 41, 21), QColor(41, 51, 112), 2));
  // Grid lines in dark grey at every 20 pixels.
  EXPECT_TRUE(Near(Pixel(frame, 60, 30), QColor(34, 34, 34)));
  EXPECT_TRUE(Near(Pixel(frame, 50, 40), QColor(34, 34, 34)));
  // Script marker: a square outline from (103, 23) in the script's colour, its shadow one
  // pixel down and right; a script without lines shows navy.
  const QColor marker = quendrel::ScriptColor(1, "speech(hero; \"hi\")");
  EXPECT_TRUE(Near(Pixel(frame, 110, 23), marker));
  EXPECT_TRUE(Near(Pixel(frame, 110, 38), QColor(51, 51, 51)));
  EXPECT_TRUE(Near(Pixel(frame, 130, 23), QColor(0, 0, 128)));
  // Copied cell: yellow squares.
  EXPECT_TRUE(Near(Pixel(frame, 150, 22), QColor(221, 221, 0)));
  EXPECT_TRUE(Near(Pixel(frame, 150, 23), QColor(170, 170, 0)));
}

}  // namespace
