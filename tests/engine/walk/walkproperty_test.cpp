// A walker driven by NextWalkStep through random rooms, from random free cells to random
// targets: it never stands on a blocked cell or a cell another character takes, never leaves
// the grid, and always ends (on its walk target, or standing still) within a bound of steps.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "tests/engine/walk/walkscene.h"

namespace {

using quenplay::IntPoint;
using quenplay::Walkmap;

// A walk that uses up this many steps without ending fails the test.
constexpr int kStepBound = 3000;

// With another character at (10, 5), the normal grid takes x 9 to 11 in row 5. The fine grid takes
// x 9 to 11 in rows 4 to 6, and also x 8 and 12 in row 5.
bool Taken(const std::vector<IntPoint>& others, bool fine, IntPoint c) {
  for (const IntPoint& o : others) {
    const int ax = std::abs(c.x - o.x);
    const int ay = std::abs(c.y - o.y);
    if (fine ? (ay <= 1 && ax <= 1) || (ay == 0 && ax == 2) : ay == 0 && ax <= 1) return true;
  }
  return false;
}

TEST(WalkProperty, RandomRooms) {
  const struct {
    unsigned seed;
    int blockedPercent;
    int walls;   // random wall segments
    int others;  // characters standing about
    bool fine;
  } rooms[] = {
      {11, 5, 20, 0, false}, {12, 10, 40, 3, false}, {13, 25, 0, 0, false},
      {14, 35, 10, 2, true}, {15, 15, 60, 4, true},  {16, 0, 120, 0, false},
  };
  for (const auto& r : rooms) {
    std::mt19937 rng(r.seed);
    // The remainder is taken by hand because the standard fixes the output of mt19937 but not that
    // of its distributions, so a seed gives the same room with any library.
    const auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    std::vector<std::string> rows(Walkmap::kHeight, std::string(Walkmap::kWidth, '.'));
    for (auto& row : rows) {
      for (char& ch : row) {
        if (pick(100) < r.blockedPercent) ch = '#';
      }
    }
    for (int i = 0; i < r.walls; ++i) {
      int x = pick(Walkmap::kWidth);
      int y = pick(Walkmap::kHeight);
      const bool across = pick(2) == 0;
      // A wall is 5 to 44 cells long and is cut off at the right or bottom edge, which keeps the
      // row and character indexes in range.
      for (int n = 5 + pick(40); n > 0 && x < Walkmap::kWidth && y < Walkmap::kHeight; --n) {
        rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = '#';
        (across ? x : y)++;
      }
    }
    walktest::Scene scene = walktest::MakeScene(rows, r.fine);
    const auto& walkmap = scene.room().walkmap;
    const auto randomFree = [&] {
      // Loops until it hits an open cell, so the room must have at least one. Only the walkmap is
      // asked: the cell may lie in another character's band, which is why the checks below look at
      // cells stepped onto and not at the start.
      for (;;) {
        const IntPoint c{1 + pick(Walkmap::kWidth), 1 + pick(Walkmap::kHeight)};
        if (walkmap.cell(c.x, c.y).blocked == 0) return c;
      }
    };
    std::vector<IntPoint> others;
    for (int i = 0; i < r.others; ++i) {
      others.push_back(randomFree());
      scene.AddOther(others.back());
    }

    for (int walk = 0; walk < 60; ++walk) {
      const IntPoint start = randomFree();
      const IntPoint target{1 + pick(Walkmap::kWidth), 1 + pick(Walkmap::kHeight)};
      auto& walker = scene.walker();
      walker.x = scene.PixelOf(start.x);
      walker.y = scene.PixelOf(start.y);
      walker.walkTargetX = target.x;
      walker.walkTargetY = target.y;
      // Clears the plan of the previous walk, since the same walker record is used for all 60.
      walker.waypointCount = 0;
      walker.walkedTarget = {-1, -1};
      const std::string where = "seed " + std::to_string(r.seed) + " walk " +
                                std::to_string(walk) + " from " + std::to_string(start.x) +
                                "," + std::to_string(start.y) + " to " +
                                std::to_string(target.x) + "," + std::to_string(target.y);

      bool ended = false;
      IntPoint lastStill{-1, -1};
      for (int i = 0; i < kStepBound && !ended; ++i) {
        const IntPoint c = scene.WalkerCell();
        // Compared with the record and not with the local target, because planning may move the
        // walk target to a cell that can be reached.
        if (c.x == walker.walkTargetX && c.y == walker.walkTargetY) {
          ended = true;
          break;
        }
        const IntPoint step = scene.finder->NextWalkStep(*scene.world, walktest::kWalker, c.x,
                                                         c.y, scene.room());
        ASSERT_LE(std::abs(step.x), 2) << where;
        ASSERT_LE(std::abs(step.y), 2) << where;
        ASSERT_GE(walker.waypointCount, 0) << where;
        ASSERT_LE(walker.waypointCount, quenplay::kWaypointLast) << where;
        if (step == IntPoint{0, 0}) {
          // A single zero step does not end the walk; a second one in a row on the same cell does.
          // Moving resets lastStill to (-1, -1), which matches no cell, so pauses with a move
          // between them do not count.
          ended = lastStill == c;
          lastStill = c;
          continue;
        }
        lastStill = {-1, -1};
        const IntPoint next{c.x + step.x, c.y + step.y};
        // Has to come before the walkmap lookup, which needs a cell in range.
        ASSERT_TRUE(Walkmap::InRange(next.x, next.y)) << where << " at step " << i;
        ASSERT_EQ(walkmap.cell(next.x, next.y).blocked, 0)
            << where << " onto " << next.x << "," << next.y;
        ASSERT_FALSE(Taken(others, r.fine, next))
            << where << " onto " << next.x << "," << next.y;
        walker.x += static_cast<float>(step.x * scene.cellSize());
        walker.y += static_cast<float>(step.y * scene.cellSize());
      }
      EXPECT_TRUE(ended) << where << " did not end";
    }
  }
}

}  // namespace
