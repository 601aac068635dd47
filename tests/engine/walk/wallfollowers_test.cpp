// WallFollowers works the followers' moves out ahead, keeps them and only compares cells
// afterwards; its searches must come out exactly as the followers moving cycle by cycle do.
// The reference below moves them so, straight from the rules, on random rooms and mazes, with
// many searches per grid so that kept groups are met again.
#include "engine/walk/wallfollowers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "tests/engine/walk/walkrooms.h"

namespace {

using quenplay::PlanningGrid;
using quenplay::WallFollowers;

constexpr int kUnset = 999;
constexpr int kStep[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};  // up, right, down, left

struct Follower {
  int x = 0;
  int y = 0;
  int dir = 0;
  int turn = kUnset;
  int firstDir = -1;
  std::vector<std::uint16_t> trail;
};

// One move with sense s (+1 clockwise, -1 against): ahead free, step there and turn against
// the sense; else the side (direction + sense) free, step there; else turn with the sense and
// try again, up to ten times. Turns count from the first move on; a trail holds 5000 cells.
bool Move(const PlanningGrid& grid, Follower& f, int s) {
  const auto free = [&](int d) { return !grid.Blocked(f.x + kStep[d][0], f.y + kStep[d][1]); };
  int d = f.dir;
  for (int tries = 0; tries < 10; ++tries) {
    int step = -1;
    if (free(d)) {
      step = d;
      f.dir = (d - s + 4) % 4;
      if (f.turn != kUnset) f.turn -= s;
    } else if (free((d + s + 4) % 4)) {
      step = (d + s + 4) % 4;
      f.dir = d;
    }
    if (step >= 0) {
      f.x += kStep[step][0];
      f.y += kStep[step][1];
      if (f.turn == kUnset) f.turn = 0;
      if (f.trail.size() >= 5000) return false;
      f.trail.push_back(static_cast<std::uint16_t>(PlanningGrid::At(f.x, f.y)));
      if (f.trail.size() == 1) f.firstDir = f.dir;
      return true;
    }
    d = (d + s + 4) % 4;
    if (f.turn != kUnset) f.turn += s;
  }
  return false;
}

bool Closed(const Follower& first, const Follower& second) {
  return first.trail.size() > 1 && first.x == second.x && first.y == second.y &&
         first.dir == first.firstDir;
}

struct Result {
  WallFollowers::Outcome::Kind kind = WallFollowers::Outcome::kGaveUp;
  std::vector<std::uint16_t> a;
  std::vector<std::uint16_t> b;
};

// Cycle by cycle: both of A move; A round its obstacle goes back to the crossing before (at
// the last crossing with a turn above 0 it gives up); a join; both of B move; B round its
// obstacle with a turn above 0 ends it; a join.
Result Reference(const PlanningGrid& grid, WallFollowers::Start entry,
                 const std::vector<WallFollowers::Start>& crossings) {
  const int count = static_cast<int>(crossings.size()) - 1;
  Follower f[4];
  const auto place = [](Follower& g, WallFollowers::Start s) {
    const quenplay::IntPoint c = PlanningGrid::CellAt(s.at);
    g = {c.x, c.y, (s.direction - 1) / 2, kUnset, -1, {}};
  };
  const auto start = [&](int k) {
    place(f[0], crossings[static_cast<std::size_t>(k)]);
    place(f[1], crossings[static_cast<std::size_t>(k)]);
    place(f[2], entry);
    place(f[3], entry);
  };
  const auto join = [&](Result* r) {
    for (int a = 0; a < 2; ++a) {
      for (int b = 2; b < 4; ++b) {
        if (f[a].x == f[b].x && f[a].y == f[b].y) {
          *r = {WallFollowers::Outcome::kJoined, f[a].trail, f[b].trail};
          return true;
        }
      }
    }
    return false;
  };
  int k = count;
  start(k);
  Result r;
  for (;;) {
    if (!Move(grid, f[0], 1) || !Move(grid, f[1], -1)) return {};
    if (Closed(f[0], f[1])) {
      if (f[0].turn > 0 && k == count) return {};
      if (--k < 1) return {};
      start(k);
      continue;
    }
    if (join(&r)) return r;
    if (!Move(grid, f[2], 1) || !Move(grid, f[3], -1)) return {};
    if (Closed(f[2], f[3]) && f[2].turn > 0) return {WallFollowers::Outcome::kWentRound, {}, {}};
    if (join(&r)) return r;
  }
}

PlanningGrid GridOf(const std::vector<std::string>& rows) {
  PlanningGrid grid;
  grid.Fill(1);
  for (int y = 1; y <= static_cast<int>(rows.size()); ++y) {
    const std::string& row = rows[static_cast<std::size_t>(y - 1)];
    for (int x = 1; x <= static_cast<int>(row.size()); ++x)
      grid.SetBlocked(x, y, row[static_cast<std::size_t>(x - 1)] == '#' ? 1 : 0);
  }
  return grid;
}

// Free floor with hollow boxes standing about: starts inside them are closed in.
std::vector<std::string> HollowBoxes(unsigned seed) {
  std::mt19937 rng(seed);
  const auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  std::vector<std::string> rows(96, std::string(192, '.'));
  for (int n = 0; n < 40; ++n) {
    const int x0 = pick(180);
    const int y0 = pick(86);
    const int w = 3 + pick(10);
    const int h = 3 + pick(8);
    for (int y = y0; y < y0 + h && y < 96; ++y) {
      for (int x = x0; x < x0 + w && x < 192; ++x) {
        if (y == y0 || y == y0 + h - 1 || x == x0 || x == x0 + w - 1)
          rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = '#';
      }
    }
  }
  return rows;
}

TEST(WallFollowers, SearchesAsTheFollowersMoveCycleByCycle) {
  const struct {
    const char* what;
    std::vector<std::string> rows;
  } rooms[] = {
      {"random 8%", walktest::RandomBlocks(8, 1)},
      {"random 20%", walktest::RandomBlocks(20, 2)},
      {"random 30%", walktest::RandomBlocks(30, 3)},
      {"maze 1", walktest::Maze(1, 4)},
      {"maze 2", walktest::Maze(2, 5)},
      {"maze 3", walktest::Maze(3, 6)},
      {"furnished", walktest::FurnishedRoom(7)},
      {"hollow boxes", HollowBoxes(8)},
  };
  auto followers = std::make_unique<WallFollowers>();
  int joined = 0;
  int wentRound = 0;
  int gaveUp = 0;
  for (const auto& room : rooms) {
    const PlanningGrid grid = GridOf(room.rows);
    std::mt19937 rng(static_cast<unsigned>(room.rows.size() + room.rows[0].size()) + 17U);
    const auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    // Starts beside a wall, facing it, from a small pool so that searches meet again.
    std::vector<WallFollowers::Start> pool;
    while (pool.size() < 24) {
      const int x = 1 + pick(192);
      const int y = 1 + pick(96);
      const int d = pick(4);
      if (grid.Blocked(x, y) || !grid.Blocked(x + kStep[d][0], y + kStep[d][1])) continue;
      pool.push_back({static_cast<int>(PlanningGrid::At(x, y)), 2 * d + 1});
    }
    followers->NewGrid();
    for (int search = 0; search < 40; ++search) {
      const WallFollowers::Start entry = pool[static_cast<std::size_t>(pick(24))];
      std::vector<WallFollowers::Start> crossings(1);
      for (int n = 1 + pick(5); n > 0; --n)
        crossings.push_back(pool[static_cast<std::size_t>(pick(24))]);
      const Result expected = Reference(grid, entry, crossings);
      const WallFollowers::Outcome got =
          followers->Search(grid, entry, crossings.data(), static_cast<int>(crossings.size()) - 1);
      const std::string where = std::string(room.what) + " search " + std::to_string(search);
      ASSERT_EQ(got.kind, expected.kind) << where;
      if (got.kind == WallFollowers::Outcome::kJoined) {
        EXPECT_EQ(std::vector<std::uint16_t>(got.a, got.a + got.aCount), expected.a) << where;
        EXPECT_EQ(std::vector<std::uint16_t>(got.b, got.b + got.bCount), expected.b) << where;
      }
      joined += got.kind == WallFollowers::Outcome::kJoined;
      wentRound += got.kind == WallFollowers::Outcome::kWentRound;
      gaveUp += got.kind == WallFollowers::Outcome::kGaveUp;
    }
  }
  // Every outcome came up.
  EXPECT_GT(joined, 0);
  EXPECT_GT(wentRound, 0);
  EXPECT_GT(gaveUp, 0);
}

}  // namespace
