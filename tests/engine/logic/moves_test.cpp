/*
 * Checks how text slots and room objects travel toward their targets step by step. The single-axis
 * function is tried alone first, then whole moves prepared by SetMove run through the stage
 * harness until each arrives in its planned step, and last the room watch is driven by hand. Moves
 * and watch depend on each other: an object under way keeps its room in the watch, arrival
 * releases the room, and a write to the room table brings it back.
 */
#include "engine/logic/moves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/logic/roomobjectwatch.h"
#include "tests/engine/logic/stagefixture.h"

namespace {

using namespace logictest;

// The target is taken exactly when a step would pass it or leave less than one pixel: 96.5 + 3
// leaves 0.5 and lands on 100, while 96 + 3 leaves a whole pixel and stays at 99.
TEST(Moves, OneAxisMovesBySpeedTimesFactorAndLandsExactly) {
  const struct {
    const char* what;
    float from;
    int to;
    double speed;
    float factor;
    float after;
  } cases[] = {
      {"moving up", 10.0F, 100, 3.0, 1.0F, 13.0F},
      {"moving down", 100.0F, 10, 3.0, 0.5F, 98.5F},
      {"2.5 pixels at speed 3 land at once", 97.5F, 100, 3.0, 1.0F, 100.0F},
      {"less than a pixel would remain", 96.5F, 100, 3.0, 1.0F, 100.0F},
      {"exactly a pixel remains", 96.0F, 100, 3.0, 1.0F, 99.0F},
      {"a move of time 0 arrives in one step", -300.0F, 400, 10000.0, 1.0F, 400.0F},
  };
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(MoveAxis(c.from, c.to, c.speed, c.factor), c.after) << c.what;
  }
}

// A move as movetext and moveobj set it: the longer axis at factor 1, in `steps` steps.
template <typename Mover>
void SetMove(Mover& m, float x, float y, int tx, int ty, int steps, float& fx, float& fy,
             double& speed) {
  m.x = x;
  m.y = y;
  m.targetX = tx;
  m.targetY = ty;
  const double dx = std::abs(tx - x);
  const double dy = std::abs(ty - y);
  // Start and target must differ on at least one axis, since this value divides below. The text's
  // 300 by 100 pixels in 30 steps give factors 1 and 1/3 and speed 10.
  const double longer = std::max(dx, dy);
  fx = static_cast<float>(dx / longer);
  fy = static_cast<float>(dy / longer);
  speed = longer / steps;
}

TEST(Moves, TextSlotsAndObjectsInEveryRoomArriveExactly) {
  StageHarness h;
  World& w = h.w();
  RTextline& text = w.TextLines[1000];
  SetMove(text, 10, 20, 310, 120, 30, text.factorX, text.factorY, text.moveSpeed);
  w.RoomCount = 3;
  w.Rooms[3].name = "cellar";  // not shown
  Rroomobj& crate = w.Rooms[3].objects[200];
  crate.name = "crate";
  SetMove(crate, 400, 300, 0, 296, 25, crate.moveFactorX, crate.moveFactorY, crate.speed);
  Rroomobj& lamp = w.Rooms[1].objects[2];
  lamp.name = "lamp";
  SetMove(lamp, 5, 5, 5, 105, 10, lamp.moveFactorX, lamp.moveFactorY, lamp.speed);
  h.Run();
  EXPECT_FLOAT_EQ(text.x, 20.0F);
  EXPECT_NEAR(text.y, 20 + 10.0 / 3.0, 1e-4);
  EXPECT_FLOAT_EQ(crate.x, 384.0F);
  EXPECT_FLOAT_EQ(lamp.y, 15.0F);
  // Nine steps are done now, so the lamp stands at 95 with one step of 10 pixels to go.
  h.Run(8);
  EXPECT_NE(lamp.y, 105.0F);
  h.Run();
  EXPECT_EQ(lamp.y, 105.0F);  // in its 10th step
  EXPECT_EQ(lamp.x, 5.0F);
  h.Run(14);
  EXPECT_NE(crate.x, 0.0F);
  h.Run();
  EXPECT_EQ(crate.x, 0.0F);  // in its 25th step
  EXPECT_EQ(crate.y, 296.0F);
  h.Run(5);
  EXPECT_EQ(text.x, 310.0F);
  EXPECT_EQ(text.y, 120.0F);
  // Arrived objects leave the watch; a room written again comes back.
  EXPECT_TRUE(h.stages.rooms().Rooms(RoomObjectWatch::kMoves).empty());
  w.Rooms[3].objects[200].targetX = 10;
  h.Run();
  EXPECT_EQ(crate.x, 10.0F);
}

TEST(RoomObjectWatch, VisitsOnlyRoomsWrittenOrStillUnderWay) {
  auto made = MakeWorld();
  World& w = *made;
  w.RoomCount = 4;
  for (int r = 2; r <= 4; ++r) w.Rooms[r].name = "room" + std::to_string(r);
  w.Rooms[2].objects[1].name = "a";
  w.Rooms[4].objects[1].name = "b";
  w.Rooms[4].objects[1].x = 50;  // target 0: under way
  RoomObjectWatch watch;
  int visits = 0;
  // The result tells the watch whether the object is still under way; the room stays listed while
  // it is. From 50, room 4 needs five visits of 10 pixels, and the fifth returns false.
  const auto moveOne = [&](Rroomobj& o) {
    ++visits;
    if (o.x == static_cast<float>(o.targetX)) return false;
    o.x -= 10;
    return o.x != static_cast<float>(o.targetX);
  };
  watch.Visit(w, RoomObjectWatch::kMoves, moveOne);
  EXPECT_EQ(visits, 2);  // rooms 2 and 4 have named objects; 1 and 3 none
  EXPECT_EQ(watch.Rooms(RoomObjectWatch::kMoves), std::vector<int>{4});
  EXPECT_EQ(watch.Rooms(RoomObjectWatch::kTints), (std::vector<int>{1, 2, 3, 4}));
  for (int i = 0; i < 4; ++i) watch.Visit(w, RoomObjectWatch::kMoves, moveOne);
  EXPECT_EQ(std::as_const(w).Rooms[4].objects[1].x, 0.0F);
  EXPECT_TRUE(watch.Rooms(RoomObjectWatch::kMoves).empty());
  visits = 0;
  watch.Visit(w, RoomObjectWatch::kMoves, moveOne);
  EXPECT_EQ(visits, 0) << "nothing written, nothing under way";
  w.Rooms[2].objects[1].x = 20;
  watch.Visit(w, RoomObjectWatch::kMoves, moveOne);
  EXPECT_EQ(visits, 1);
  EXPECT_EQ(std::as_const(w).Rooms[2].objects[1].x, 10.0F);
  // A table replaced as a whole counts as written everywhere.
  World other;
  // Room 2's write is noted in `other`, and TakeNotes discards that note before the table is
  // copied back. Both rooms with named objects must still be visited, although nobody wrote to
  // room 4.
  other.Rooms = w.Rooms;
  other.Rooms[2].objects[1].x = 10;
  (void)other.Rooms.TakeNotes();
  w.Rooms = std::as_const(other).Rooms;
  visits = 0;
  watch.Visit(w, RoomObjectWatch::kMoves, moveOne);
  EXPECT_EQ(visits, 2);
}

}  // namespace
