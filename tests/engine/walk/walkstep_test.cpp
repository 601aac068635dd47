// NextWalkStep: the step it hands out, and when it plans again.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/engine/walk/walkscene.h"

namespace {

using quenplay::IntPoint;
using walktest::MakeScene;
using walktest::Scene;

// The walker starts at (2, 2) right under the top wall and the target is (13, 2), so a way round
// someone in this row has to lead below.
const std::vector<std::string> kCorridor = {
    "################",  //
    "#S..........T..#",  //
    "#..............#",  //
    "#..............#",  //
    "#..............#",  //
    "################",  //
};

// Start (3, 3) and target (13, 3), with free rows on both sides, so that another character can
// stand on a neighbouring row.
const std::vector<std::string> kHall = {
    "################",  //
    "#..............#",  //
    "#.S.........T..#",  //
    "#..............#",  //
    "#..............#",  //
    "################",  //
};

// Each case asks for one step from the start. From (2, 2) to (6, 3) the step is (2, 1): one
// diagonal cell and one more across. When the diagonal cell is blocked, the step slides along one
// axis, and its second cell is dropped if that is blocked. In the corridor, another at column 4
// stops the step onto column 3 on the normal grid, while one at column 5 does so only on the fine
// grid.
TEST(NextWalkStep, Steps) {
  enum Plan { kPlanned, kUnplanned };
  const struct {
    const char* what;
    std::vector<std::string> map;
    bool fine;
    std::optional<IntPoint> other;
    bool ghost;
    Plan plan;  // kPlanned: the straight plan to the target is already in the record
    IntPoint step;
    // Still 1 when the way leads straight to the target; 2 shows that a detour was planned.
    int waypointsAfter;
  } cases[] = {
      {"straight", kCorridor, false, {}, false, kUnplanned, {1, 0}, 1},
      {"shallow diagonal glides two cells across",
       {"#######",
        "#S....#",
        "#....T#",
        "#######"},
       false, {}, false, kUnplanned, {2, 1}, 1},
      {"steep diagonal glides two cells down",
       {"#####",
        "#S..#",
        "#...#",
        "#...#",
        "#.T.#",
        "#####"},
       false, {}, false, kUnplanned, {1, 2}, 1},
      {"blocked diagonal: slides down, then glides on",
       {"#######",
        "#S....#",
        "#.#...#",
        "#.....#",
        "#...T.#",
        "#######"},
       false, {}, false, kUnplanned, {0, 2}, 1},
      {"glide onto a blocked cell: the first step alone",
       {"#######",
        "#S....#",
        "#.#...#",
        "##....#",
        "#...T.#",
        "#######"},
       false, {}, false, kUnplanned, {0, 1}, 1},
      {"blocked diagonal and below: slides right, then glides on",
       {"#######",
        "#S....#",
        "###...#",
        "#...T.#",
        "#######"},
       false, {}, false, kPlanned, {2, 0}, 1},
      {"glide along onto a blocked cell: the first step alone",
       {"#######",
        "#S.#..#",
        "###...#",
        "#...T.#",
        "#######"},
       false, {}, false, kPlanned, {1, 0}, 1},
      {"someone steps into the way: stand and plan around",
       kCorridor, false, IntPoint{4, 2}, false, kPlanned, {0, 0}, 2},
      {"a ghost in the way is walked through",
       kCorridor, false, IntPoint{4, 2}, true, kPlanned, {1, 0}, 1},
      {"normal grid: another two cells ahead lets one step through",
       kCorridor, false, IntPoint{5, 2}, false, kPlanned, {1, 0}, 1},
      {"fine grid: another two cells ahead takes the cell in front",
       kCorridor, true, IntPoint{5, 2}, false, kPlanned, {0, 0}, 2},
      {"normal grid: another on the row below takes nothing of this row",
       kHall, false, IntPoint{5, 4}, false, kPlanned, {1, 0}, 1},
      {"fine grid: another on the row below takes the cell in front",
       kHall, true, IntPoint{5, 4}, false, kPlanned, {0, 0}, 2},
  };
  for (const auto& c : cases) {
    Scene scene = MakeScene(c.map, c.fine);
    auto& walker = scene.walker();
    if (c.plan == kPlanned) {
      // Both parts are needed: a record made for a different target is planned anew, as the last
      // test shows, and the case would then no longer test a kept plan.
      walker.walkedTarget = scene.target;
      walker.waypointCount = 1;
      walker.waypoints[1] = scene.target;
    }
    // The record above knows nothing of this character, so the finder has to notice it while
    // stepping.
    if (c.other) scene.AddOther(*c.other, c.ghost);
    const IntPoint step = scene.finder->NextWalkStep(*scene.world, walktest::kWalker,
                                                     scene.start.x, scene.start.y, scene.room());
    EXPECT_EQ(step, c.step) << c.what << ": " << step.x << "," << step.y;
    EXPECT_EQ(walker.waypointCount, c.waypointsAfter) << c.what;
    // Holds for kept and fresh plans alike: after the call the record belongs to the current
    // target.
    EXPECT_EQ(walker.walkedTarget, scene.target) << c.what;
  }
}

// The record must stay as a new scene has it, with no waypoints and (-1, -1) as the planned
// target, which shows that the planner was not run.
TEST(NextWalkStep, OnTheTargetStandsAndPlansNothing) {
  Scene scene = MakeScene(kCorridor);
  auto& walker = scene.walker();
  walker.walkTargetX = scene.start.x;
  walker.walkTargetY = scene.start.y;
  EXPECT_EQ(scene.finder->NextWalkStep(*scene.world, walktest::kWalker, scene.start.x,
                                       scene.start.y, scene.room()),
            IntPoint(0, 0));
  EXPECT_EQ(walker.waypointCount, 0);
  EXPECT_EQ(walker.walkedTarget, IntPoint(-1, -1));
}

// Waypoints are used from the highest index down, with the final target at 1. Number 2 is the cell
// the walker stands on, so it is dropped, and the same call already returns the step towards
// number 1 instead of standing still.
TEST(NextWalkStep, DropsTheReachedWaypointAndHeadsForTheNext) {
  Scene scene = MakeScene(kCorridor);
  auto& walker = scene.walker();
  walker.walkedTarget = scene.target;
  walker.waypointCount = 2;
  walker.waypoints[1] = scene.target;
  walker.waypoints[2] = scene.start;
  EXPECT_EQ(scene.finder->NextWalkStep(*scene.world, walktest::kWalker, scene.start.x,
                                       scene.start.y, scene.room()),
            IntPoint(1, 0));
  EXPECT_EQ(walker.waypointCount, 1);
}

TEST(NextWalkStep, ANewWalkTargetIsPlannedFor) {
  Scene scene = MakeScene(kCorridor);
  auto& walker = scene.walker();
  // Following this old plan from (2, 2) would lead downwards. The expected step (1, 0) runs along
  // the row to the real target at (13, 2).
  walker.walkedTarget = {3, 4};  // planned for another target before
  walker.waypointCount = 1;
  walker.waypoints[1] = {3, 4};
  EXPECT_EQ(scene.finder->NextWalkStep(*scene.world, walktest::kWalker, scene.start.x,
                                       scene.start.y, scene.room()),
            IntPoint(1, 0));
  EXPECT_EQ(walker.walkedTarget, scene.target);
  EXPECT_EQ(walker.waypoints[1], scene.target);
}

}  // namespace
