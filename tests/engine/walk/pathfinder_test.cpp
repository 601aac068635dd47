/*
 * Plans walks through small drawn rooms and checks what FindPath leaves behind: the planning grid
 * inside the finder and the walk data in the character record. The grid tests call FindPath to
 * have the grid built and then read it with PlanningBlocked; the table test reads waypoints,
 * targets and the pending direction. Waypoints are stored backwards: the walker heads for the
 * highest index first, and waypoint 1 is where the walk ends. Drawn rooms count from 1, so the
 * first character of the first row is cell (1, 1).
 */
#include "engine/walk/pathfinder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/walk/walkscene.h"

namespace {

using quenplay::IntPoint;
using quenplay::kNoPendingDirection;
using walktest::MakeScene;
using walktest::Scene;

const std::vector<std::string> kOpenRoom = {
    "####################",  //
    "#..................#",  //
    "#..................#",  //
    "#..................#",  //
    "#..................#",  //
    "#..................#",  //
    "#..................#",  //
    "####################",  //
};

// The planning grid around (10, 5) as rows of '#' and '.'.
std::string PlanningWindow(const Scene& scene) {
  std::string out;
  // Five rows of nine cells, with (10, 5) in the middle: character 4 of row 2, counted from 0.
  for (int y = 3; y <= 7; ++y) {
    for (int x = 6; x <= 14; ++x) out += scene.finder->PlanningBlocked(x, y) ? '#' : '.';
    out += '\n';
  }
  return out;
}

TEST(PathFinder, OtherCharactersBlockABandOfThePlanningGrid) {
  const std::string normalBand =
      ".........\n"
      ".........\n"
      "...###...\n"
      ".........\n"
      ".........\n";
  // On the fine grid a character at (10, 5) blocks x 7 to 13 in its own row and x 8 to 12 in the
  // rows above and below; on the normal grid it blocks just x 9 to 11 in its own row.
  const std::string fineBand =
      ".........\n"
      "..#####..\n"
      ".#######.\n"
      "..#####..\n"
      ".........\n";
  const std::string none =
      ".........\n"
      ".........\n"
      ".........\n"
      ".........\n"
      ".........\n";
  enum Kind { kPerson, kGhost, kOtherRoom, kUnnamed, kNoCellSize };
  const struct {
    const char* what;
    bool fine;
    Kind kind;
    const std::string& expected;
  } cases[] = {
      {"normal grid", false, kPerson, normalBand}, {"fine grid", true, kPerson, fineBand},
      {"ghost", true, kGhost, none},               {"other room", false, kOtherRoom, none},
      {"no name", false, kUnnamed, none},          {"no cell size", true, kNoCellSize, none},
  };
  for (const auto& c : cases) {
    Scene scene = MakeScene(kOpenRoom, c.fine);
    const int other = scene.AddOther({10, 5}, c.kind == kGhost);
    auto& o = scene.world->RoomChars[other];
    if (c.kind == kOtherRoom) o.room = "cellar";
    if (c.kind == kUnnamed) o.name.clear();
    // The size is cleared after AddOther has placed the character. Without a cell size its pixel
    // position gives no cell, so it must leave the grid free.
    if (c.kind == kNoCellSize) {
      scene.world->game.FineCellSize = 0.0;
      o.x = o.y = 47.0F;
    }
    // This call builds the grid. Start and target lie outside the window, so freeing the start
    // cell cannot change the rows compared below.
    scene.finder->FindPath(*scene.world, walktest::kWalker, 2, 2, scene.room(), {3, 2});
    EXPECT_EQ(PlanningWindow(scene), c.expected) << c.what;
  }
}

TEST(PathFinder, PlanningGridKeepsItsBorderAndFreesTheStart) {
  Scene scene = MakeScene(kOpenRoom);
  scene.room().walkmap.cell(5, 3).blocked = 1;
  scene.AddOther({5, 4});  // its band covers (4..6, 4)
  auto& finder = *scene.finder;
  finder.FindPath(*scene.world, walktest::kWalker, 5, 3, scene.room(), {5, 2});
  EXPECT_FALSE(finder.PlanningBlocked(5, 3));  // the start, though blocked on the walkmap
  finder.FindPath(*scene.world, walktest::kWalker, 4, 4, scene.room(), {5, 2});
  EXPECT_FALSE(finder.PlanningBlocked(4, 4));  // the start, inside another's band
  EXPECT_TRUE(finder.PlanningBlocked(6, 4));
  // The first plan freed this cell as its start. The second starts elsewhere, so the cell must be
  // blocked again, as the walkmap says.
  EXPECT_TRUE(finder.PlanningBlocked(5, 3));
  // Columns 0 and 193 and rows 0 and 97 are the border around the walkable cells; -1 and 98 lie
  // beyond it and must read as blocked too.
  for (const IntPoint border : {IntPoint{0, 5}, IntPoint{193, 5}, IntPoint{7, 0},
                                IntPoint{7, 97}, IntPoint{-1, 5}, IntPoint{7, 98}}) {
    EXPECT_TRUE(finder.PlanningBlocked(border.x, border.y)) << border.x << "," << border.y;
  }
}

// What FindPath writes into the character record.
TEST(PathFinder, PlanOutcomes) {
  const struct {
    const char* what;
    std::vector<std::string> map;
    IntPoint start;
    IntPoint target;
    int count;                     // waypointCount
    // In the wall case this is (7, 2), the corner to pass first, while waypoint 1 holds the target
    // (8, 4).
    IntPoint highest;              // waypoint[count]
    IntPoint walkTarget;           // afterwards
    IntPoint walkedTarget;         // afterwards; (-1, -1) left as it was
    int pendingDirection;          // the walker faces 4 (left) and has 2 pending
  } cases[] = {
      {"clear line: the target alone",
       {"##########",
        "#........#",
        "#........#",
        "##########"},
       {2, 2}, {8, 3}, 1, {8, 3}, {8, 3}, {8, 3}, 2},
      {"target blocked: the cell before the obstacle",
       {"##########",
        "#.....##.#",
        "#.....##.#",
        "##########"},
       {2, 2}, {7, 2}, 1, {6, 2}, {6, 2}, {-1, -1}, kNoPendingDirection},
      {"target blocked behind an obstacle: where the line last came out",
       {"##############",
        "#...#.....##.#",
        "#...#.....##.#",
        "##############"},
       {2, 2}, {12, 2}, 1, {6, 2}, {6, 2}, {-1, -1}, kNoPendingDirection},
      {"target off the grid: the cell before the border",
       {"##########",
        "#........#",
        "##########"},
       {2, 2}, {200, 2}, 1, {9, 2}, {9, 2}, {-1, -1}, kNoPendingDirection},
      {"target closed off: the walker stays",
       {"#############",
        "#.....#####.#",
        "#.....#...#.#",
        "#.....#####.#",
        "#############"},
       {2, 3}, {8, 3}, 1, {2, 3}, {2, 3}, {-1, -1}, kNoPendingDirection},
      {"start closed in: stays, keeping its direction to turn to",
       {"#############",
        "#.#####.....#",
        "#.#...#.....#",
        "#.#####.....#",
        "#############"},
       {4, 3}, {10, 3}, 1, {4, 3}, {4, 3}, {-1, -1}, 4},
      {"around a wall: a waypoint past its end",
       {"##########",
        "#........#",
        "#....#...#",
        "#....#...#",
        "##########"},
       {3, 4}, {8, 4}, 2, {7, 2}, {8, 4}, {8, 4}, 2},
      {"start off the grid: stays",
       {"#####",
        "#...#",
        "#####"},
       {-4, 2}, {3, 2}, 1, {-4, 2}, {-4, 2}, {-1, -1}, kNoPendingDirection},
  };
  for (const auto& c : cases) {
    Scene scene = MakeScene(c.map);
    auto& walker = scene.walker();
    // Facing and pending direction differ so that the three outcomes can be told apart: 2 means
    // the pending direction was kept, 4 that the facing replaced it, and kNoPendingDirection that
    // it was cleared.
    walker.direction = 4;
    walker.pendingDirection = 2;
    walker.walkTargetX = c.target.x;
    walker.walkTargetY = c.target.y;
    scene.finder->FindPath(*scene.world, walktest::kWalker, c.start.x, c.start.y, scene.room(),
                           c.target);
    EXPECT_EQ(walker.waypointCount, c.count) << c.what;
    EXPECT_EQ(walker.waypoints[walker.waypointCount], c.highest) << c.what;
    EXPECT_EQ(IntPoint(walker.walkTargetX, walker.walkTargetY), c.walkTarget) << c.what;
    EXPECT_EQ(walker.walkedTarget, c.walkedTarget) << c.what;
    EXPECT_EQ(walker.pendingDirection, c.pendingDirection) << c.what;
    // With a single waypoint the walk ends there, so it must match the walk target even when that
    // was pulled back, as from (7, 2) to (6, 2). With more, waypoint 1 is still the requested
    // target.
    EXPECT_EQ(walker.waypoints[1], walker.waypointCount == 1 ? c.walkTarget : c.target)
        << c.what;
  }
}

}  // namespace
