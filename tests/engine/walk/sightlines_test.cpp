// SightLines answers what the planner's straight trace reaches: checked against the trace
// itself, step by step, on random grids, for every cell from a few starts.
#include "engine/walk/sightlines.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace {

using quenplay::PlanningGrid;
using quenplay::SightLines;

constexpr int Sign(int v) { return (v > 0) - (v < 0); }

// The trace as the planner describes it: toward the target with the signs of the remaining
// distance; a blocked diagonal goes only vertically, else only horizontally, where that cell
// is free; else it is fully blocked.
bool TraceReaches(const PlanningGrid& grid, int x, int y, int tx, int ty) {
  while (x != tx || y != ty) {
    const int sx = Sign(tx - x);
    const int sy = Sign(ty - y);
    if (!grid.Blocked(x + sx, y + sy)) {
      x += sx;
      y += sy;
    } else if (sy != 0 && !grid.Blocked(x, y + sy)) {
      y += sy;
    } else if (sx != 0 && !grid.Blocked(x + sx, y)) {
      x += sx;
    } else {
      return false;
    }
  }
  return true;
}

// A grid of random blocks, some rectangles and some long walls.
PlanningGrid RandomGrid(unsigned seed, int percent) {
  std::mt19937 rng(seed);
  const auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  PlanningGrid grid;
  grid.Fill(1);
  for (int x = 1; x < PlanningGrid::kWidth - 1; ++x) {
    for (int y = 1; y < PlanningGrid::kHeight - 1; ++y)
      grid.SetBlocked(x, y, pick(100) < percent ? 1 : 0);
  }
  for (int i = 0; i < 12; ++i) {
    const int x0 = 1 + pick(192);
    const int y0 = 1 + pick(96);
    const bool across = pick(2) == 0;
    for (int k = 0; k < 10 + pick(60); ++k)
      grid.SetBlocked(across ? x0 + k : x0, across ? y0 : y0 + k, 1);
  }
  return grid;
}

TEST(SightLines, ReachesWhatTheTraceReaches) {
  const struct {
    unsigned seed;
    int percent;
  } grids[] = {{1, 0}, {2, 5}, {3, 12}, {4, 25}, {5, 40}};
  for (const auto& g : grids) {
    const PlanningGrid grid = RandomGrid(g.seed, g.percent);
    std::mt19937 rng(g.seed * 31U);
    for (int s = 0; s < 3; ++s) {
      const int px = 1 + static_cast<int>(rng() % 192U);
      const int py = 1 + static_cast<int>(rng() % 96U);
      auto sight = std::make_unique<SightLines>();
      sight->Reset(grid, px, py);
      int differ = 0;
      for (int x = 0; x < PlanningGrid::kWidth; ++x) {
        for (int y = 0; y < PlanningGrid::kHeight; ++y) {
          if (grid.Blocked(x, y)) continue;
          if (sight->Reaches(x, y) != TraceReaches(grid, px, py, x, y) && ++differ <= 5) {
            ADD_FAILURE() << "grid " << g.seed << " from " << px << "," << py << " to " << x << ","
                          << y;
          }
        }
      }
    }
  }
}

// The first reached cell of two lists, the second read backwards; long lists take the path
// that marks every reachable cell at once, open rooms the one that gives up marking.
TEST(SightLines, FirstReachedTakesTheListsInOrder) {
  const struct {
    unsigned seed;
    int percent;
    int firstCount;
    int secondCount;
  } cases[] = {
      {11, 30, 5, 5}, {12, 30, 400, 300}, {13, 0, 600, 600}, {14, 15, 40, 0}, {15, 45, 0, 900},
  };
  for (const auto& c : cases) {
    const PlanningGrid grid = RandomGrid(c.seed, c.percent);
    std::mt19937 rng(c.seed);
    std::vector<std::uint16_t> free;
    for (int x = 1; x < PlanningGrid::kWidth - 1; ++x) {
      for (int y = 1; y < PlanningGrid::kHeight - 1; ++y) {
        if (!grid.Blocked(x, y)) free.push_back(static_cast<std::uint16_t>(PlanningGrid::At(x, y)));
      }
    }
    for (int round = 0; round < 20; ++round) {
      const quenplay::IntPoint p = PlanningGrid::CellAt(free[rng() % free.size()]);
      std::vector<std::uint16_t> first;
      std::vector<std::uint16_t> second;
      for (int i = 0; i < c.firstCount; ++i) first.push_back(free[rng() % free.size()]);
      for (int i = 0; i < c.secondCount; ++i) second.push_back(free[rng() % free.size()]);
      int expected = -1;
      for (int i = 0; i < c.firstCount + c.secondCount && expected < 0; ++i) {
        const int at =
            i < c.firstCount
                ? first[static_cast<std::size_t>(i)]
                : second[static_cast<std::size_t>(c.secondCount - 1 - (i - c.firstCount))];
        const quenplay::IntPoint q = PlanningGrid::CellAt(at);
        if (TraceReaches(grid, p.x, p.y, q.x, q.y)) expected = at;
      }
      auto sight = std::make_unique<SightLines>();
      sight->Reset(grid, p.x, p.y);
      EXPECT_EQ(sight->FirstReached(first.data(), c.firstCount, second.data(), c.secondCount),
                expected)
          << "grid " << c.seed << " round " << round;
    }
  }
}

}  // namespace
