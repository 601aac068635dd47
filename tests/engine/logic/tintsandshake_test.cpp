/*
 * Checks the parts of the logic step that move values towards rest or a target: tints and room
 * light, the push and jiggle of the view, and the points of lightning bolts. The tests set the
 * fields of the world, run a counted number of steps and compare exact values, since the amounts
 * per step are fixed. For the random parts, the sign of a jiggle and the place of a bolt's points,
 * they check size or range.
 */
#include "engine/logic/tintsandshake.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/logic/lightning.h"
#include "tests/engine/logic/stagefixture.h"

namespace {

using namespace logictest;

TEST(Tints, SevenAStepPerChannelSnappingAtTheTarget) {
  StageHarness h;
  World& w = h.w();
  const int bob = Place(w, "bob", AddDefinition(w, "bob"), 3, 3);
  w.RoomChars[bob].tintTarget = {255, 235, 0};
  w.RoomChars[bob].tint = {240, 255, 20};
  w.Rooms[1].light = {255, 255, 255};
  w.Rooms[1].lightTarget = {100, 255, 250};
  // An object in a room that is not shown changes as well.
  w.RoomCount = 2;
  w.Rooms[2].name = "cellar";
  Rroomobj& lamp = w.Rooms[2].objects[3];
  lamp.name = "lamp";
  lamp.tintTarget = {0, 0, 0};
  lamp.tint = {20, 14, 6};
  h.Run();
  EXPECT_EQ(w.RoomChars[bob].tint, (RgbByte{247, 248, 13}));
  EXPECT_EQ(w.Rooms[1].light, (RgbInt{248, 255, 250}));
  EXPECT_EQ(w.Rooms[2].objects[3].tint, (RgbInt{13, 7, 0}));
  // Red goes 247, 254, 255 and green 248, 241, 235: a distance below 7 is closed in one step, so
  // the target is not overshot and a byte does not wrap.
  h.Run(2);
  EXPECT_EQ(w.RoomChars[bob].tint, (RgbByte{255, 235, 0}));
  EXPECT_EQ(w.Rooms[2].objects[3].tint, (RgbInt{0, 0, 0}));
  // This makes 23 steps in all: 22 steps of 7 take the red light from 255 to 101, and the last one
  // covers the remaining 1.
  h.Run(20);
  EXPECT_EQ(w.Rooms[1].light, (RgbInt{100, 255, 250}));
}

TEST(Tints, TheRoomLightHoldsWhileTheScreenIsEmpty) {
  StageHarness h;
  World& w = h.w();
  w.view.FadeState = "leer";
  w.Rooms[1].lightTarget = {0, 0, 0};
  h.Run();
  EXPECT_EQ(w.Rooms[1].light, (RgbInt{255, 255, 255}));
}

TEST(Shake, TheViewPushComesToRestIn20Steps) {
  StageHarness h;
  World& w = h.w();
  // Both axes lose 12 a step towards 0, and 240 / 12 gives the 20 steps.
  w.view.ViewPush = {240, -240};
  h.Run();
  EXPECT_EQ(w.view.ViewPush, (IntPoint{228, -228}));
  EXPECT_EQ(w.view.ShakeX, 584);   // round(640 / 250 x 228)
  EXPECT_EQ(w.view.ShakeY, -438);  // round(480 / 250 x -228)
  h.Run(18);
  EXPECT_EQ(w.view.ViewPush, (IntPoint{12, -12}));
  h.Run();
  EXPECT_EQ(w.view.ViewPush, (IntPoint{}));
  EXPECT_EQ(w.view.ShakeX, 0);
  EXPECT_EQ(w.view.ShakeY, 0);
}

TEST(Shake, AJiggleShakesAtFullStrengthThenDiesOut) {
  StageHarness h;
  World& w = h.w();
  w.view.JiggleTime = 50;  // jiggle (1 ; 30)
  w.view.JiggleStrength = 30;
  w.view.JiggleX = w.view.JiggleY = 30;
  std::vector<int> amplitudes;
  bool flipped = false;
  int previousX = 30;
  for (int i = 0; i < 55; ++i) {
    h.Run();
    EXPECT_EQ(std::abs(w.view.JiggleX), std::abs(w.view.JiggleY));
    // The test for 0 keeps the end of the jiggle from counting as a change of sign.
    flipped = flipped || (w.view.JiggleX != 0 && (w.view.JiggleX > 0) != (previousX > 0));
    previousX = w.view.JiggleX;
    amplitudes.push_back(std::abs(w.view.JiggleX));
  }
  EXPECT_TRUE(flipped);
  // Full strength while 30 or more steps are left, then one less each step.
  for (int i = 0; i < 21; ++i) EXPECT_EQ(amplitudes[i], 30) << i;
  // The strength follows the steps left before the countdown moves: i = 20 starts with 30 left and
  // shakes at 30, i = 21 starts with 29.
  for (int i = 21; i < 50; ++i) EXPECT_EQ(amplitudes[i], 50 - i) << i;
  EXPECT_EQ(amplitudes[50], 0);
  EXPECT_EQ(amplitudes[54], 0);
  EXPECT_EQ(w.view.JiggleTime, 0);
}

TEST(Lightning, ANewZigzagAlongTheBoltEveryInterval) {
  StageHarness h;
  World& w = h.w();
  LightningBolt& bolt = w.LightningBolts[2];
  bolt.active = true;
  bolt.x1 = 0;
  bolt.y1 = 100;
  bolt.x2 = 400;
  bolt.y2 = 100;
  bolt.count = 3;
  bolt.spread = 0;
  bolt.interval = 3;
  bolt.countdown = 2;
  h.Run();
  EXPECT_EQ(bolt.countdown, 1);
  EXPECT_EQ(bolt.points[1], (FloatPoint{1.0F, 1.0F}));
  // The countdown runs out here: it starts again at the interval, the old points move to
  // previousPoints and new ones are made. Three points cut the 400 long line into four sections of
  // 100, so point 1 falls between 50 and 150.
  h.Run();
  EXPECT_EQ(bolt.countdown, 3);
  EXPECT_EQ(bolt.previousPoints[1], (FloatPoint{1.0F, 1.0F}));
  for (int i = 1; i <= 3; ++i) {
    // Point i lies on the line within half a section of i / 4 of its length.
    EXPECT_FLOAT_EQ(bolt.points[i].y, 100.0F) << i;
    EXPECT_GE(bolt.points[i].x, 400 * (i - 0.5) / 4 - 0.01) << i;
    EXPECT_LT(bolt.points[i].x, 400 * (i + 0.5) / 4) << i;
  }
  EXPECT_EQ(bolt.points[4], (FloatPoint{1.0F, 1.0F}));
  const FloatPoint first = bolt.points[1];
  h.Run(3);
  EXPECT_EQ(bolt.previousPoints[1], first);
  EXPECT_EQ(w.LightningBolts[1].points[1], (FloatPoint{1.0F, 1.0F})) << "inactive bolts stand";
}

}  // namespace
