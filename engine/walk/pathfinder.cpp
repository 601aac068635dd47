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
  grid_.fill(1);
  for (int x = 1; x <= Walkmap::kWidth; ++x) {
    const WalkmapCell* column = room.walkmap.Column(x);
    if (column == nullptr) break;  // never written: every cell blocked
    std::uint8_t* out = grid_.data() + x * kGridHeight + 1;
    for (int y = 0; y < Walkmap::kHeight; ++y) out[y] = column[y].blocked != 0 ? 1 : 0;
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
    hasEntry_ = false;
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
        hasEntry_ = true;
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

void PathFinder::StartFollowers(int crossing) {
  const Cell& c = crossings_[static_cast<std::size_t>(crossing)];
  const int cdir = crossingDirs_[static_cast<std::size_t>(crossing)];
  const struct {
    Cell at;
    int dir;
    int sense;
  } starts[4] = {{c, cdir, 2}, {c, cdir, -2}, {entry_, entryDir_, 2}, {entry_, entryDir_, -2}};
  for (int i = 0; i < 4; ++i) {
    Follower& f = followers_[static_cast<std::size_t>(i)];
    f.x = starts[i].at.x;
    f.y = starts[i].at.y;
    f.dir = starts[i].dir;
    f.firstDir = 0;
    f.sense = starts[i].sense;
    f.turn = kTurnUnset;
    f.trailCount = 0;
  }
}

// One move of a wall follower, which faces the wall it follows. Ahead free: it steps there and
// turns against its sense; else the cell in direction + sense free: it steps there keeping its
// direction; else it turns with its sense and tries again. False when it gives up (no move in
// ten tries, or a full trail).
bool PathFinder::Move(Follower& f) {
  for (int tries = 0; tries < kMaxFollowerTries; ++tries) {
    const int d = f.dir;
    IntPoint step = DirToStep(d);
    if (!Blocked(f.x + step.x, f.y + step.y)) {
      f.dir = Wrap(d - f.sense);
      if (f.turn != kTurnUnset) f.turn -= f.sense / 2;
    } else {
      step = DirToStep(Wrap(d + f.sense));
      if (Blocked(f.x + step.x, f.y + step.y)) {
        f.dir = Wrap(d + f.sense);
        // Turns made before the first move do not count: the accumulated turn measures the
        // way round the obstacle from the first move on.
        if (f.turn != kTurnUnset) f.turn += f.sense / 2;
        continue;
      }
    }
    f.x += step.x;
    f.y += step.y;
    if (f.turn == kTurnUnset) f.turn = 0;
    if (f.trailCount >= kTrailCells) return false;
    f.trail[static_cast<std::size_t>(f.trailCount)] = {static_cast<std::int16_t>(f.x),
                                                       static_cast<std::int16_t>(f.y)};
    ++f.trailCount;
    if (f.trailCount == 1) f.firstDir = f.dir;
    return true;
  }
  return false;
}

// Both followers of a group are back together, the first facing its first direction again:
// they went round the whole obstacle.
bool PathFinder::GroupClosed(const Follower& first, const Follower& second) const {
  return first.trailCount > 1 && first.x == second.x && first.y == second.y &&
         first.dir == first.firstDir;
}

// The first A follower (0, 1) standing on the cell of a B follower (2, 3).
bool PathFinder::FindJoin(int& a, int& b) const {
  for (a = 0; a < 2; ++a) {
    for (b = 2; b < 4; ++b) {
      const Follower& fa = followers_[static_cast<std::size_t>(a)];
      const Follower& fb = followers_[static_cast<std::size_t>(b)];
      if (fa.x == fb.x && fa.y == fb.y) return true;
    }
  }
  return false;
}

// The last cell of the joined trail (the entry point, B's trail in order, A's trail
// backwards) that the straight trace from (px, py) reaches without a full block.
IntPoint PathFinder::FarthestVisible(int px, int py, int a, int b) {
  const Follower& fa = followers_[static_cast<std::size_t>(a)];
  const Follower& fb = followers_[static_cast<std::size_t>(b)];
  const int nb = fb.trailCount;
  const int na = fa.trailCount;
  for (int i = nb + na; i > 0; --i) {
    const Cell c = i <= nb ? fb.trail[static_cast<std::size_t>(i - 1)]
                           : fa.trail[static_cast<std::size_t>(na + nb - i)];
    if (Trace<false>(px, py, c.x, c.y)) return {c.x, c.y};
  }
  // The entry point lies on the trace toward the target before its first full block, so the
  // trace reaches it.
  return {entry_.x, entry_.y};
}

PathFinder::FollowResult PathFinder::FollowWalls(int px, int py, int walkerDirection) {
  const FollowResult giveUp{false, {}, kNoPendingDirection};
  int k = crossingCount_;
  StartFollowers(k);
  Follower& a1 = followers_[0];
  Follower& a2 = followers_[1];
  Follower& b1 = followers_[2];
  Follower& b2 = followers_[3];
  int ja = 0;
  int jb = 0;
  for (;;) {
    if (!Move(a1) || !Move(a2)) return giveUp;
    if (GroupClosed(a1, a2)) {
      // Group A went round the obstacle of crossing k without meeting B: inside a closed area
      // at the last crossing the target cannot be reached; else try the crossing before.
      if (a1.turn > 0 && k == crossingCount_) return giveUp;
      --k;
      if (k < 1) return giveUp;
      StartFollowers(k);
    }
    if (FindJoin(ja, jb)) return {true, FarthestVisible(px, py, ja, jb), 0};
    if (!Move(b1) || !Move(b2)) return giveUp;
    if (GroupClosed(b1, b2) && b1.turn > 0) return {false, {}, walkerDirection};
    if (FindJoin(ja, jb)) return {true, FarthestVisible(px, py, ja, jb), 0};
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

IntPoint PathFinder::NextWalkStep(World& world, int character, int cellX, int cellY,
                                  const Rroom& room) {
  if (!decltype(world.RoomChars)::InRange(character)) return {};
  Rroomchar& walker = world.RoomChars[character];
  const auto target = [&walker] { return IntPoint{walker.walkTargetX, walker.walkTargetY}; };
  const IntPoint c{cellX, cellY};
  if (c == target()) return {};
  if (walker.waypointCount < 0 || walker.waypointCount > kWaypointLast) walker.waypointCount = 0;
  if (walker.walkedTarget != target()) FindPath(world, character, cellX, cellY, room, target());
  if (walker.waypointCount > 0 && walker.waypoints[walker.waypointCount] == c)
    --walker.waypointCount;
  if (c != target() && walker.waypointCount == 0)
    FindPath(world, character, cellX, cellY, room, target());
  if (walker.waypointCount == 0) return {};
  const IntPoint w = walker.waypoints[walker.waypointCount];

  CollectOthers(std::as_const(world), character, room);
  const auto closed = [this, &room](int x, int y) { return Closed(room, x, y); };

  // First step toward the waypoint; a blocked diagonal slides vertically, else horizontally,
  // and where neither is open the walker stands and plans again.
  int dx = Sign(w.x - c.x);
  int dy = Sign(w.y - c.y);
  if ((dx != 0 || dy != 0) && closed(c.x + dx, c.y + dy)) {
    if (closed(c.x, c.y + dy) || dy == 0) {
      if (closed(c.x + dx, c.y)) {
        FindPath(world, character, cellX, cellY, room, target());
        dx = 0;
      } else if (dx == 0) {
        FindPath(world, character, cellX, cellY, room, target());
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
  return {rx, ry};
}

}  // namespace quenplay
