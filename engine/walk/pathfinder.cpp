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
  if (room.walkmap.Column(1) == nullptr) {
    grid_.fill(1);  // a walk grid never written: every cell blocked
  } else {
    std::memset(grid_.data(), 1, At(1, -1));  // the two columns left of the inner grid
    std::memset(grid_.data() + At(kGridWidth - 1, -1), 1, grid_.size() - At(kGridWidth - 1, -1));
    for (int x = 1; x <= Walkmap::kWidth; ++x) {
      const WalkmapCell* column = room.walkmap.Column(x);
      std::uint8_t* out = grid_.data() + At(x, -1);
      out[0] = out[1] = out[kStride - 2] = out[kStride - 1] = 1;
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
        for (int x = ox - 3; x <= ox + 3; ++x) SetBlocked(x, oy, 1);
        for (int x = ox - 2; x <= ox + 2; ++x) {
          SetBlocked(x, oy - 1, 1);
          SetBlocked(x, oy + 1, 1);
        }
      } else {
        for (int x = ox - 1; x <= ox + 1; ++x) SetBlocked(x, oy, 1);
      }
    }
  }
  SetBlocked(startX, startY, 0);  // the walker's own cell is always free
}

// The straight trace from (x, y) to (tx, ty): one cell at a time toward the target; where the
// diagonal cell is blocked it goes only vertically, else only horizontally, when that cell is
// free, and otherwise on into the obstacle (a full block). Recording, it keeps the entry point
// (the cell before the first full block) and every crossing (a free cell where it comes out of
// an obstacle). True when it reaches the target without a full block; without recording it
// stops at the first one.
template <bool kRecord>
bool PathFinder::Trace(int x, int y, int tx, int ty) {
  bool inside = false;
  bool blocked = false;
  if constexpr (kRecord) {
    entry_ = {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
    entryDir_ = 0;
    crossingCount_ = 0;
  }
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
      if constexpr (!kRecord) return false;
      if (!blocked) {
        blocked = true;
        entry_ = {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
        const int d = StepToDir(sx, sy);
        entryDir_ = Wrap(d % 2 == 0 ? d + 1 : d);
      }
      inside = true;
    } else if (inside) {
      inside = false;
      if constexpr (kRecord) {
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
    }
    x = nx;
    y = ny;
    // Outside the planning grid every cell is blocked and the trace, moving monotonically
    // toward its target, never comes back in: nothing more can be recorded.
    if (!InGrid(x, y)) break;
  }
  return !blocked;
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

namespace {

// One move of a wall follower, which faces the wall it follows. Ahead free: it steps there and
// turns against its sense; else the cell in direction + sense free: it steps there keeping its
// direction; else it turns with its sense and tries again, up to ten times. Followers face
// straight directions only, so a move depends on nothing but which of the four neighbours are
// free: kMoveRules holds the outcome for each of them. Turns made before the first move do not
// count: the accumulated turn measures the way round the obstacle from the first move on.
//
// A move rule packed in one word: bits 0..7 the step as an offset in the stored grid plus 128
// (0: no move in ten tries), bits 8..11 the direction faced afterwards, bits 12..19 the change
// of the accumulated turn plus 8.
constexpr int kStepAt[4] = {-1, PathFinder::kGridHeight + 2, 1, -(PathFinder::kGridHeight + 2)};

constexpr std::uint32_t PackRule(int step, int dir, int turn) {
  return static_cast<std::uint32_t>(kStepAt[step] + 128) | static_cast<std::uint32_t>(dir) << 8 |
         static_cast<std::uint32_t>(turn + 8) << 12;
}

constexpr int Wrap4(int d) { return (d + 4) % 4; }

constexpr std::array<std::uint32_t, 16 * 4 * 2> MakeMoveRules() {
  std::array<std::uint32_t, 16 * 4 * 2> rules{};
  for (int free = 0; free < 16; ++free) {
    for (int facing = 0; facing < 4; ++facing) {
      for (int positive = 0; positive < 2; ++positive) {
        const int s = positive != 0 ? 1 : -1;
        int d = facing;
        int turn = 0;
        std::uint32_t rule = 0;
        for (int tries = 0; tries < PathFinder::kMaxFollowerTries; ++tries) {
          if ((free >> d & 1) != 0) {
            rule = PackRule(d, Wrap4(d - s), turn - s);
            break;
          }
          const int side = Wrap4(d + s);
          if ((free >> side & 1) != 0) {
            rule = PackRule(side, d, turn);
            break;
          }
          d = side;
          turn += s;
        }
        rules[static_cast<std::size_t>((free * 4 + facing) * 2 + positive)] = rule;
      }
    }
  }
  return rules;
}

constexpr std::array<std::uint32_t, 16 * 4 * 2> kMoveRules = MakeMoveRules();

// A wall follower while it walks (its trail apart).
struct FollowerState {
  int at = 0;         // its cell, as an index into the stored grid
  int dir = 0;        // the direction it faces: 0 up, 1 right, 2 down, 3 left
  int turn = 0;       // accumulated turn; kTurnUnset until the first move
  int firstDir = -1;  // the direction after its first move
};

// One move of a follower turning with sense (+1 clockwise, -1 against) on the stored grid;
// false when it gives up (no move in ten tries, or a full trail). Inlined into the follower
// loop so that the moves of the four followers overlap.
template <int kSense>
[[gnu::always_inline]] inline bool MoveFollower(const std::uint8_t* grid, FollowerState& f,
                                                 std::uint16_t* trail, int& trailCount) {
  constexpr int kStride = PathFinder::kGridHeight + 2;
  const std::uint8_t* here = grid + f.at;
  const unsigned free = (here[-1] == 0 ? 1U : 0U) | (here[kStride] == 0 ? 2U : 0U) |
                        (here[1] == 0 ? 4U : 0U) | (here[-kStride] == 0 ? 8U : 0U);
  const std::uint32_t rule = kMoveRules[static_cast<std::size_t>(
      (free * 4 + static_cast<unsigned>(f.dir)) * 2 + (kSense > 0 ? 1U : 0U))];
  if ((rule & 255U) == 0) return false;
  f.at += static_cast<int>(rule & 255U) - 128;
  f.dir = static_cast<int>(rule >> 8 & 15U);
  const int turn = static_cast<int>(rule >> 12 & 255U) - 8;
  f.turn = f.turn == PathFinder::kTurnUnset ? 0 : f.turn + turn;
  if (trailCount >= PathFinder::kTrailCells) return false;
  trail[trailCount++] = static_cast<std::uint16_t>(f.at);
  if (trailCount == 1) f.firstDir = f.dir;
  return true;
}

}  // namespace

// The last cell of the joined trail (the entry point, B's trail in order, A's trail
// backwards) that the straight trace from (px, py) reaches without a full block.
IntPoint PathFinder::FarthestVisible(int px, int py, int a, int b) {
  const Trail& ta = trails_[static_cast<std::size_t>(a)];
  const Trail& tb = trails_[static_cast<std::size_t>(b)];
  const int nb = tb.count;
  const int na = ta.count;
  for (int i = nb + na; i > 0; --i) {
    const IntPoint c = CellAt(i <= nb ? tb.cells[static_cast<std::size_t>(i - 1)]
                                      : ta.cells[static_cast<std::size_t>(na + nb - i)]);
    if (Trace<false>(px, py, c.x, c.y)) return c;
  }
  // The entry point lies on the trace toward the target before its first full block, so the
  // trace reaches it.
  return {entry_.x, entry_.y};
}

PathFinder::FollowResult PathFinder::FollowWalls(int px, int py, int walkerDirection) {
  const FollowResult giveUp{false, {}, kNoPendingDirection};
  const std::uint8_t* grid = grid_.data();
  FollowerState f[4];
  int& na1 = trails_[0].count;
  int& na2 = trails_[1].count;
  int& nb1 = trails_[2].count;
  int& nb2 = trails_[3].count;
  std::uint16_t* ta1 = trails_[0].cells.data();
  std::uint16_t* ta2 = trails_[1].cells.data();
  std::uint16_t* tb1 = trails_[2].cells.data();
  std::uint16_t* tb2 = trails_[3].cells.data();

  // Group A: two followers at crossing k with its direction; group B: two at the entry point
  // with its direction. Trails empty, turns not started.
  const auto start = [&](int k) {
    const Cell& c = crossings_[static_cast<std::size_t>(k)];
    const FollowerState a{static_cast<int>(At(c.x, c.y)),
                          (crossingDirs_[static_cast<std::size_t>(k)] - 1) / 2, kTurnUnset, -1};
    const FollowerState b{static_cast<int>(At(entry_.x, entry_.y)), (entryDir_ - 1) / 2,
                          kTurnUnset, -1};
    f[0] = f[1] = a;
    f[2] = f[3] = b;
    na1 = na2 = nb1 = nb2 = 0;
  };
  // Both followers of a group back together, the first facing its first direction again:
  // they went round the whole obstacle.
  const auto closed = [](const FollowerState& first, int firstCount, const FollowerState& second) {
    return firstCount > 1 && first.at == second.at && first.dir == first.firstDir;
  };
  // The first A follower standing on the cell of a B follower: the joined trails' next cell.
  const auto join = [&](FollowResult& r) {
    for (int a = 0; a < 2; ++a) {
      for (int b = 2; b < 4; ++b) {
        if (f[a].at == f[b].at) {
          r = {true, FarthestVisible(px, py, a, b), 0};
          return true;
        }
      }
    }
    return false;
  };

  int k = crossingCount_;
  start(k);
  FollowResult joined;
  for (;;) {
    if (!MoveFollower<1>(grid, f[0], ta1, na1) || !MoveFollower<-1>(grid, f[1], ta2, na2))
      return giveUp;
    if (closed(f[0], na1, f[1])) {
      // Group A went round the obstacle of crossing k without meeting B: inside a closed area
      // at the last crossing the target cannot be reached; else try the crossing before.
      if (f[0].turn > 0 && k == crossingCount_) return giveUp;
      --k;
      if (k < 1) return giveUp;
      // A fresh cycle from the crossing before: both groups set up again, A moves first.
      start(k);
      continue;
    }
    if (join(joined)) return joined;
    if (!MoveFollower<1>(grid, f[2], tb1, nb1) || !MoveFollower<-1>(grid, f[3], tb2, nb2))
      return giveUp;
    if (closed(f[2], nb1, f[3]) && f[2].turn > 0) return {false, {}, walkerDirection};
    if (join(joined)) return joined;
  }
}

void PathFinder::FindPath(World& world, int character, int startX, int startY, const Rroom& room,
                          IntPoint target) {
  if (!decltype(world.RoomChars)::InRange(character)) return;
  Rroomchar& walker = world.RoomChars[character];
  BuildGrid(std::as_const(world), character, room, startX, startY);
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
  if (!InGrid(px, py)) return stopAt(px, py, kNoPendingDirection);
  for (;;) {
    Trace<true>(px, py, target.x, target.y);
    if (targetBlocked) {
      // The target becomes the cell where the line last came out of an obstacle, or the cell
      // before its first obstacle.
      const Cell c = crossingCount_ > 0 ? crossings_[static_cast<std::size_t>(crossingCount_)]
                                        : entry_;
      return stopAt(c.x, c.y, kNoPendingDirection);
    }
    if (crossingCount_ == 0) return finish();
    NudgeCrossings();
    const FollowResult r = FollowWalls(px, py, walker.direction);
    if (!r.joined) return stopAt(px, py, r.pendingDirection);
    // Planning is deterministic: a waypoint that is the start or an earlier waypoint again
    // would repeat the same rounds until the record is full. The planner gives up there.
    bool repeated = r.next.x == startX && r.next.y == startY;
    for (int i = 2; i <= walker.waypointCount && !repeated; ++i)
      repeated = walker.waypoints[i] == r.next;
    if (repeated) return stopAt(px, py, kNoPendingDirection);
    // The record holds 255 waypoints: the plan stops there, and the walk re-plans when a
    // step toward the target is blocked.
    if (walker.waypointCount >= kWaypointLast) return finish();
    ++walker.waypointCount;
    walker.waypoints[walker.waypointCount] = r.next;
    px = r.next.x;
    py = r.next.y;
  }
}

void PathFinder::CollectOthers(const World& world, int character, const Rroom& room) {
  otherCount_ = 0;
  fineOthers_ = room.doubleWalkmap;
  const double cellSize = RoomCellSize(world, room);
  if (!(cellSize > 0.0)) return;
  const Rroomchar& walker = world.RoomChars[character];
  for (int i = 1; i <= world.RoomCharCount && otherCount_ < static_cast<int>(others_.size());
       ++i) {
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
  std::uint64_t h = Mix(Mix(Mix(0x243F6A8885A308D3ULL, cell),
                            IntPoint{walker.walkTargetX, walker.walkTargetY}),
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
