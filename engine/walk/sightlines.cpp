#include "engine/walk/sightlines.h"

#include <cstdlib>

namespace quenplay {

namespace {

constexpr int Sign(int v) { return (v > 0) - (v < 0); }

}  // namespace

void SightLines::Reset(const PlanningGrid& grid, int px, int py) {
  grid_ = &grid;
  px_ = px;
  py_ = py;
  straight_.fill(-1);
  for (Quadrant& q : quadrants_) q.built = false;
}

// Free cells straight on from (x, y) in direction (dx, dy) before the first blocked one.
int SightLines::FreeRun(int x, int y, int dx, int dy) const {
  int n = 0;
  while (!grid_->Blocked(x + (n + 1) * dx, y + (n + 1) * dy)) ++n;
  return n;
}

SightLines::Quadrant& SightLines::Built(int sx, int sy) {
  Quadrant& q = quadrants_[static_cast<std::size_t>(sx > 0 ? (sy < 0 ? 0 : 1) : (sy > 0 ? 2 : 3))];
  if (q.built) return q;
  // The trace's steps while the target is off both axes: diagonal where free, else vertical,
  // else horizontal, until a full block.
  q.built = true;
  int x = px_;
  int y = py_;
  q.count = 0;
  q.columns = q.rows = 1;
  q.firstInColumn[0] = q.firstInRow[0] = 0;
  for (;;) {
    const auto i = static_cast<std::size_t>(q.count++);
    q.path[i] = {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
    q.runAcross[i] = -1;
    q.runAlong[i] = -1;
    if (!grid_->Blocked(x + sx, y + sy)) {
      x += sx;
      y += sy;
    } else if (!grid_->Blocked(x, y + sy)) {
      y += sy;
    } else if (!grid_->Blocked(x + sx, y)) {
      x += sx;
    } else {
      break;
    }
    const auto next = static_cast<std::int16_t>(i + 1);
    if (std::abs(x - px_) == q.columns)
      q.firstInColumn[static_cast<std::size_t>(q.columns++)] = next;
    if (std::abs(y - py_) == q.rows) q.firstInRow[static_cast<std::size_t>(q.rows++)] = next;
  }
  return q;
}

bool SightLines::Reaches(int x, int y) {
  const int dx = x - px_;
  const int dy = y - py_;
  if (dx == 0 || dy == 0) {
    if (dx == 0 && dy == 0) return true;
    const int side = dx == 0 ? (dy < 0 ? 0 : 2) : (dx > 0 ? 1 : 3);
    int& run = straight_[static_cast<std::size_t>(side)];
    if (run < 0) run = FreeRun(px_, py_, Sign(dx), Sign(dy));
    return std::abs(dx) + std::abs(dy) <= run;
  }
  const int sx = Sign(dx);
  const int sy = Sign(dy);
  Quadrant& q = Built(sx, sy);
  const int ax = std::abs(dx);
  const int ay = std::abs(dy);
  const int i = ax < q.columns ? q.firstInColumn[static_cast<std::size_t>(ax)] : kPathCells;
  const int j = ay < q.rows ? q.firstInRow[static_cast<std::size_t>(ay)] : kPathCells;
  if (i == j) return i < kPathCells;  // on the path itself
  // Level with the target first in its column: straight on along it; else in its row.
  const auto k = static_cast<std::size_t>(i < j ? i : j);
  const Step w = q.path[k];
  if (i < j) {
    if (q.runAlong[k] < 0) q.runAlong[k] = static_cast<std::int16_t>(FreeRun(w.x, w.y, 0, sy));
    return std::abs(y - w.y) <= q.runAlong[k];
  }
  if (q.runAcross[k] < 0) q.runAcross[k] = static_cast<std::int16_t>(FreeRun(w.x, w.y, sx, 0));
  return std::abs(x - w.x) <= q.runAcross[k];
}

// Marks every cell the trace reaches with mark_, unless they are more than `limit`: then
// false, and the marks are not to be used.
bool SightLines::MarkAll(int limit) {
  if (++mark_ == 0) {
    marks_.fill(0);
    mark_ = 1;
  }
  int marked = 1;
  const auto line = [&](int x, int y, int dx, int dy, int run) {
    marked += run;
    if (marked > limit) return false;
    for (int k = 1; k <= run; ++k) marks_[PlanningGrid::At(x + k * dx, y + k * dy)] = mark_;
    return true;
  };
  marks_[PlanningGrid::At(px_, py_)] = mark_;
  constexpr int kSides[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
  for (int side = 0; side < 4; ++side) {
    const int dx = kSides[side][0];
    const int dy = kSides[side][1];
    int& run = straight_[static_cast<std::size_t>(side)];
    if (run < 0) run = FreeRun(px_, py_, dx, dy);
    if (!line(px_, py_, dx, dy, run)) return false;
  }
  // Each quadrant's path, and straight on from the first of its cells in each column (along)
  // and in each row (across): exactly the cells whose trace turns straight there.
  constexpr int kQuadrants[4][2] = {{1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
  for (const auto& quadrant : kQuadrants) {
    const int sx = quadrant[0];
    const int sy = quadrant[1];
    Quadrant& q = Built(sx, sy);
    for (int i = 1; i < q.count; ++i) {
      const auto k = static_cast<std::size_t>(i);
      const Step w = q.path[k];
      marks_[PlanningGrid::At(w.x, w.y)] = mark_;
      if (++marked > limit) return false;
      if (q.firstInColumn[static_cast<std::size_t>(std::abs(w.x - px_))] == i) {
        if (q.runAlong[k] < 0) q.runAlong[k] = static_cast<std::int16_t>(FreeRun(w.x, w.y, 0, sy));
        if (!line(w.x, w.y, 0, sy, q.runAlong[k])) return false;
      }
      if (q.firstInRow[static_cast<std::size_t>(std::abs(w.y - py_))] == i) {
        if (q.runAcross[k] < 0)
          q.runAcross[k] = static_cast<std::int16_t>(FreeRun(w.x, w.y, sx, 0));
        if (!line(w.x, w.y, sx, 0, q.runAcross[k])) return false;
      }
    }
  }
  return true;
}

int SightLines::FirstReached(const std::uint16_t* first, int firstCount,
                             const std::uint16_t* second, int secondCount) {
  constexpr int kAnsweredAlone = 32;
  constexpr int kMarkedAtMost = 4096;
  const int total = firstCount + secondCount;
  bool marked = false;
  for (int i = 0; i < total; ++i) {
    const int at = i < firstCount ? first[i] : second[secondCount - 1 - (i - firstCount)];
    if (i == kAnsweredAlone) marked = MarkAll(kMarkedAtMost);
    if (marked) {
      if (marks_[static_cast<std::size_t>(at)] == mark_) return at;
      continue;
    }
    const IntPoint c = PlanningGrid::CellAt(at);
    if (Reaches(c.x, c.y)) return at;
  }
  return -1;
}

}  // namespace quenplay
