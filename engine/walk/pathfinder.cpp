#include "engine/walk/pathfinder.h"

#include <cmath>
#include <cstring>
#include <utility>

#include "engine/walk/directions.h"
#include "engine/world/world.h"

namespace quenplay {

namespace {

constexpr int Sign(int v) { return (v > 0) - (v < 0); }

// A direction brought back into 1..8.
constexpr int Wrap(int direction) {
  while (direction > 8) direction -= 8;
  while (direction < 1) direction += 8;
  return direction;
}

// The grid cell of a room pixel coordinate: trunc(position / cell size) + 1, held far outside
// the grid for positions that do not fit an int.
int CellOf(float position, double cellSize) {
  const double q = std::trunc(static_cast<double>(position) / cellSize);
  if (!(q > -100000.0)) return -100000;
  if (q > 100000.0) return 100000;
  return static_cast<int>(q) + 1;
}

double RoomCellSize(const World& world, const Rroom& room) {
  return room.doubleWalkmap ? world.game.FineCellSize : static_cast<double>(world.game.CellSize);
}

bool IsGhost(const World& world, const Rroomchar& other) {
  return world.Characters[other.charIndex].ghost;
}

}  // namespace

void PathFinder::BuildGrid(const World& world, int character, const Rroom& room, int startX,
                           int startY) {
  // Any non-zero byte is a blocked cell. The inner cells are the room's walk grid; the border
  // and the ring outside it are blocked.
  using G = PlanningGrid;
  if (room.walkmap.Column(1) == nullptr) {
    grid_.Fill(1);  // a walk grid never written: every cell blocked
  } else {
    std::uint8_t* cells = grid_.data();
    std::memset(cells, 1, G::At(1, -1));  // the two columns left of the inner grid
    std::memset(cells + G::At(G::kWidth - 1, -1), 1, G::kCells - G::At(G::kWidth - 1, -1));
    for (int x = 1; x <= Walkmap::kWidth; ++x) {
      const WalkmapCell* column = room.walkmap.Column(x);
      std::uint8_t* out = cells + G::At(x, -1);
      out[0] = out[1] = out[G::kStride - 2] = out[G::kStride - 1] = 1;
      out += 2;
      for (int y = 0; y < Walkmap::kHeight; ++y) out[y] = column[y].blocked;
    }
  }

  // Every other named, non-ghost character of the room blocks a band around its cell.
  const Rroomchar& walker = world.RoomChars[character];
  const double cellSize = RoomCellSize(world, room);
  if (cellSize > 0.0) {
    for (int i = 1; i <= world.RoomCharCount; ++i) {
      if (i == character) continue;
      const Rroomchar& other = world.RoomChars[i];
      if (other.name.empty() || other.room != walker.room || IsGhost(world, other)) continue;
      const int ox = CellOf(other.x, cellSize);
      const int oy = CellOf(other.y, cellSize);
      if (room.doubleWalkmap) {
        for (int x = ox - 3; x <= ox + 3; ++x) grid_.SetBlocked(x, oy, 1);
        for (int x = ox - 2; x <= ox + 2; ++x) {
          grid_.SetBlocked(x, oy - 1, 1);
          grid_.SetBlocked(x, oy + 1, 1);
        }
      } else {
        for (int x = ox - 1; x <= ox + 1; ++x) grid_.SetBlocked(x, oy, 1);
      }
    }
  }
  grid_.SetBlocked(startX, startY, 0);  // the walker's own cell is always free
}

// The straight trace from (x, y) to (tx, ty): one cell at a time toward the target; where the
// diagonal cell is blocked it goes only vertically, else only horizontally, when that cell is
// free, and otherwise on into the obstacle (a full block). Recording, it keeps the entry point
// (the cell before the first full block) and every crossing (a free cell where it comes out of
// an obstacle). SightLines answers what this trace reaches without a full block.
void PathFinder::Trace(int x, int y, int tx, int ty) {
  bool inside = false;
  bool blocked = false;
  entry_ = {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
  entryDir_ = 0;
  crossingCount_ = 0;
  while (x != tx || y != ty) {
    const int sx = Sign(tx - x);
    const int sy = Sign(ty - y);
    int nx = x + sx;
    int ny = y + sy;
    bool full = false;
    if (Blocked(nx, ny)) {
      if (sy != 0 && !Blocked(x, y + sy)) {
        nx = x;
      } else if (sx != 0 && !Blocked(x + sx, y)) {
        ny = y;
      } else {
        full = true;
      }
    }
    if (full) {
      if (!blocked) {
        blocked = true;
        entry_ = {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
        const int d = StepToDir(sx, sy);
        entryDir_ = Wrap(d % 2 == 0 ? d + 1 : d);
      }
      inside = true;
    } else if (inside) {
      inside = false;
      if (crossingCount_ < kCrossings) {
        ++crossingCount_;
        crossings_[static_cast<std::size_t>(crossingCount_)] = {static_cast<std::int16_t>(nx),
                                                                static_cast<std::int16_t>(ny)};
        int d = StepToDir(sx, sy) - 4;
        if (d < 1) d += 8;
        if (d % 2 == 0) d += 1;
        crossingDirs_[static_cast<std::size_t>(crossingCount_)] = Wrap(d);
      }
    }
    x = nx;
    y = ny;
    // Outside the planning grid every cell is blocked and the trace, moving monotonically
    // toward its target, never comes back in: nothing more can be recorded.
    if (!PlanningGrid::InGrid(x, y)) break;
  }
}

// Moves each crossing off a corner where a blocked diagonal neighbour has both of its
// straight neighbours free (first matching rule only).
void PathFinder::NudgeCrossings() {
  for (int i = 1; i <= crossingCount_; ++i) {
    Cell& c = crossings_[static_cast<std::size_t>(i)];
    const int x = c.x;
    const int y = c.y;
    if (Blocked(x + 1, y + 1) && !Blocked(x + 1, y) && !Blocked(x, y + 1)) {
      c.y = static_cast<std::int16_t>(y + 1);
    } else if (Blocked(x + 1, y - 1) && !Blocked(x + 1, y) && !Blocked(x, y - 1)) {
      c.y = static_cast<std::int16_t>(y - 1);
    } else if (Blocked(x - 1, y - 1) && !Blocked(x - 1, y) && !Blocked(x, y - 1)) {
      c.y = static_cast<std::int16_t>(y - 1);
    } else if (Blocked(x - 1, y + 1) && !Blocked(x - 1, y) && !Blocked(x, y + 1)) {
      c.y = static_cast<std::int16_t>(y + 1);
    }
  }
}

void PathFinder::FindPath(World& world, int character, int startX, int startY, const Rroom& room,
                          IntPoint target) {
  if (!decltype(world.RoomChars)::InRange(character)) return;
  Rroomchar& walker = world.RoomChars[character];
  BuildGrid(std::as_const(world), character, room, startX, startY);
  followers_.NewGrid();
  const bool targetBlocked = Blocked(target.x, target.y);
  walker.waypointCount = 1;
  walker.waypoints[1] = target;

  const auto stopAt = [&walker](int x, int y, int pendingDirection) {
    walker.walkTargetX = x;
    walker.walkTargetY = y;
    walker.waypointCount = 1;
    walker.waypoints[1] = {x, y};
    walker.pendingDirection = pendingDirection;
  };
  const auto finish = [&walker] {
    for (int lo = 2, hi = walker.waypointCount; lo < hi; ++lo, --hi)
      std::swap(walker.waypoints[lo], walker.waypoints[hi]);
    walker.walkedTarget = walker.waypoints[1];
  };

  int px = startX;
  int py = startY;
  // A start off the planning grid has no free cell to walk on.
  if (!PlanningGrid::InGrid(px, py)) return stopAt(px, py, kNoPendingDirection);
  for (;;) {
    Trace(px, py, target.x, target.y);
    if (targetBlocked) {
      // The target becomes the cell where the line last came out of an obstacle, or the cell
      // before its first obstacle.
      const Cell c =
          crossingCount_ > 0 ? crossings_[static_cast<std::size_t>(crossingCount_)] : entry_;
      return stopAt(c.x, c.y, kNoPendingDirection);
    }
    if (crossingCount_ == 0) return finish();
    NudgeCrossings();
    // Wall followers round the obstacle; where their trails join, the next waypoint is the
    // last cell of the joined trail (the entry point, B's trail in order, A's backwards) that
    // the straight trace from the planning position reaches.
    const WallFollowers::Start entry{static_cast<int>(PlanningGrid::At(entry_.x, entry_.y)),
                                     entryDir_};
    for (int k = 1; k <= crossingCount_; ++k) {
      const Cell c = crossings_[static_cast<std::size_t>(k)];
      starts_[static_cast<std::size_t>(k)] = {static_cast<int>(PlanningGrid::At(c.x, c.y)),
                                              crossingDirs_[static_cast<std::size_t>(k)]};
    }
    const WallFollowers::Outcome r =
        followers_.Search(grid_, entry, starts_.data(), crossingCount_);
    if (r.kind == WallFollowers::Outcome::kGaveUp) return stopAt(px, py, kNoPendingDirection);
    // Round the start's obstacle: the walker keeps its direction to turn to.
    if (r.kind == WallFollowers::Outcome::kWentRound) return stopAt(px, py, walker.direction);
    sight_.Reset(grid_, px, py);
    const int reached = sight_.FirstReached(r.a, r.aCount, r.b, r.bCount);
    // The entry point lies on the trace toward the target before its first full block, so the
    // trace reaches it.
    const IntPoint next =
        reached >= 0 ? PlanningGrid::CellAt(reached) : IntPoint{entry_.x, entry_.y};
    // Planning is deterministic: a waypoint that is the start or an earlier waypoint again
    // would repeat the same rounds until the record is full. The planner gives up there.
    bool repeated = next.x == startX && next.y == startY;
    for (int i = 2; i <= walker.waypointCount && !repeated; ++i)
      repeated = walker.waypoints[i] == next;
    if (repeated) return stopAt(px, py, kNoPendingDirection);
    // The record holds 255 waypoints: the plan stops there, and the walk re-plans when a
    // step toward the target is blocked.
    if (walker.waypointCount >= kWaypointLast) return finish();
    ++walker.waypointCount;
    walker.waypoints[walker.waypointCount] = next;
    px = next.x;
    py = next.y;
  }
}

void PathFinder::CollectOthers(const World& world, int character, const Rroom& room) {
  otherCount_ = 0;
  fineOthers_ = room.doubleWalkmap;
  const double cellSize = RoomCellSize(world, room);
  if (!(cellSize > 0.0)) return;
  const Rroomchar& walker = world.RoomChars[character];
  for (int i = 1; i <= world.RoomCharCount && otherCount_ < static_cast<int>(others_.size()); ++i) {
    if (i == character) continue;
    const Rroomchar& other = world.RoomChars[i];
    if (other.room != walker.room || IsGhost(world, other)) continue;
    others_[static_cast<std::size_t>(otherCount_++)] = {CellOf(other.x, cellSize),
                                                        CellOf(other.y, cellSize)};
  }
}

// Blocked on the room's walk grid, or taken by another character: its cell widened to
// x - 1..x + 1, in a fine-grid room also the rows above and below and x - 2, x + 2 on its row.
bool PathFinder::Closed(const Rroom& room, int x, int y) const {
  if (room.walkmap.cell(x, y).blocked != 0) return true;
  for (int i = 0; i < otherCount_; ++i) {
    const IntPoint o = others_[static_cast<std::size_t>(i)];
    const int ax = std::abs(x - o.x);
    const int ay = std::abs(y - o.y);
    if (fineOthers_) {
      if ((ay <= 1 && ax <= 1) || (ay == 0 && ax == 2)) return true;
    } else if (ay == 0 && ax <= 1) {
      return true;
    }
  }
  return false;
}

namespace {

std::uint64_t Mix(std::uint64_t h, int v) {
  h ^= static_cast<std::uint32_t>(v);
  h *= 0x9E3779B97F4A7C15ULL;
  return h ^ (h >> 29);
}

std::uint64_t Mix(std::uint64_t h, IntPoint p) { return Mix(Mix(h, p.x), p.y); }

}  // namespace

// Nothing but this walk's own steps moved the character or changed its plan since its last
// step.
bool PathFinder::Continues(const WalkMemory& m, const Rroomchar& walker, IntPoint cell) {
  return m.cell == cell && m.target == IntPoint{walker.walkTargetX, walker.walkTargetY} &&
         m.walkedTarget == walker.walkedTarget && m.waypointCount == walker.waypointCount &&
         (walker.waypointCount < 1 || m.nextWaypoint == walker.waypoints[walker.waypointCount]);
}

void PathFinder::Leave(WalkMemory& m, const Rroomchar& walker, IntPoint cell) {
  m.cell = cell;
  m.target = {walker.walkTargetX, walker.walkTargetY};
  m.walkedTarget = walker.walkedTarget;
  m.waypointCount = walker.waypointCount;
  if (walker.waypointCount >= 1) m.nextWaypoint = walker.waypoints[walker.waypointCount];
}

// Records the state a plan left the walker in on `cell`; true when this walk had it before.
bool PathFinder::Repeats(WalkMemory& m, const Rroomchar& walker, IntPoint cell) {
  std::uint64_t h =
      Mix(Mix(Mix(0x243F6A8885A308D3ULL, cell), IntPoint{walker.walkTargetX, walker.walkTargetY}),
          walker.walkedTarget);
  h = Mix(h, walker.waypointCount);
  for (int i = 1; i <= walker.waypointCount; ++i) h = Mix(h, walker.waypoints[i]);
  const int kept = m.plans < kPlanStatesKept ? m.plans : kPlanStatesKept;
  for (int i = 0; i < kept; ++i) {
    if (m.recent[static_cast<std::size_t>(i)] == h) return true;
  }
  if (m.span > 0 && m.held == h) return true;
  m.recent[static_cast<std::size_t>(m.plans % kPlanStatesKept)] = h;
  ++m.plans;
  // Longer repetitions: hold one state and compare the plans after it with it, holding a new
  // one whenever the span (doubling from the kept states' count) has passed.
  if (m.plans >= kPlanStatesKept && ++m.heldFor >= m.span) {
    m.held = h;
    m.span = m.span == 0 ? 2 * kPlanStatesKept : 2 * m.span;
    m.heldFor = 0;
  }
  return false;
}

IntPoint PathFinder::NextWalkStep(World& world, int character, int cellX, int cellY,
                                  const Rroom& room) {
  if (!decltype(world.RoomChars)::InRange(character)) return {};
  Rroomchar& walker = world.RoomChars[character];
  const auto target = [&walker] { return IntPoint{walker.walkTargetX, walker.walkTargetY}; };
  const IntPoint c{cellX, cellY};
  if (c == target()) return {};
  if (walker.waypointCount < 0 || walker.waypointCount > kWaypointLast) walker.waypointCount = 0;
  WalkMemory& memory = walks_[static_cast<std::size_t>(character)];
  if (!Continues(memory, walker, c)) memory = WalkMemory{};
  // Plans from c; true when the plan brought the walk back to a state it had: the walker
  // then stands where it is.
  const auto plan = [&] {
    FindPath(world, character, cellX, cellY, room, target());
    if (!Repeats(memory, walker, c)) return false;
    walker.walkTargetX = c.x;
    walker.walkTargetY = c.y;
    walker.waypointCount = 1;
    walker.waypoints[1] = c;
    walker.pendingDirection = kNoPendingDirection;
    memory = WalkMemory{};
    return true;
  };
  const auto leave = [&](IntPoint step) {
    Leave(memory, walker, {c.x + step.x, c.y + step.y});
    return step;
  };
  if (walker.walkedTarget != target() && plan()) return {};
  if (walker.waypointCount > 0 && walker.waypoints[walker.waypointCount] == c)
    --walker.waypointCount;
  if (c != target() && walker.waypointCount == 0 && plan()) return {};
  if (walker.waypointCount == 0) return leave({});
  const IntPoint w = walker.waypoints[walker.waypointCount];

  CollectOthers(std::as_const(world), character, room);
  const auto closed = [this, &room](int x, int y) { return Closed(room, x, y); };

  // First step toward the waypoint; a blocked diagonal slides vertically, else horizontally,
  // and where neither is open the walker stands and plans again.
  int dx = Sign(w.x - c.x);
  int dy = Sign(w.y - c.y);
  if ((dx != 0 || dy != 0) && closed(c.x + dx, c.y + dy)) {
    if (closed(c.x, c.y + dy) || dy == 0) {
      if (closed(c.x + dx, c.y) || dx == 0) {
        if (plan()) return {};
        dx = 0;
      }
      dy = 0;
    } else {
      dx = 0;
    }
  }

  // Second step from there toward the same waypoint, checked the same way.
  const IntPoint c2{c.x + dx, c.y + dy};
  int ex = Sign(w.x - c2.x);
  int ey = Sign(w.y - c2.y);
  if ((ex != 0 || ey != 0) && closed(c2.x + ex, c2.y + ey)) {
    if (closed(c2.x, c2.y + ey) || ey == 0) {
      if (closed(c2.x + ex, c2.y)) {
        ex = 0;
        ey = 0;
      } else if (ex != 0) {
        ey = 0;
      } else {
        ex = 0;
        ey = 0;
      }
    } else {
      ex = 0;
    }
  }

  // An axis on which both steps agree while the other axis moves in only one of them glides
  // two cells; the combined cell must be open, else the first step alone is taken.
  int rx = dx;
  int ry = dy;
  if (dx != 0 && dx == ex && ((dy != 0) != (ey != 0))) rx = 2 * dx;
  if (dy != 0 && dy == ey && ((dx != 0) != (ex != 0))) ry = 2 * dy;
  if ((rx != dx || ry != dy) && closed(c.x + rx, c.y + ry)) {
    rx = dx;
    ry = dy;
  }
  return leave({rx, ry});
}

}  // namespace quenplay
