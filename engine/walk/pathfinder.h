#pragma once
// Path planning and walk steps of the placed characters on their room's walk grid.
//
// The planner is not a shortest-path search. It follows the straight line to the target; where
// the line crosses an obstacle it sends wall followers round the obstacle from both sides of
// the crossing, joins their trails and keeps the farthest point of the joined trail that the
// straight line reaches as the next waypoint, and repeats from there until the line to the
// target is clear. A plan is written into the character record: waypoint 1 is the walk target,
// the next cell to walk to is waypoint[waypointCount].
//
// A PathFinder holds the fixed buffers of the planner (the planning grid, the wall followers,
// the sight lines) and what it keeps of each character's walk; nothing is allocated per call.
// It is about 600 KB: keep it on the heap (a member of the engine object).
#include <array>
#include <cstdint>

#include "engine/walk/planninggrid.h"
#include "engine/walk/sightlines.h"
#include "engine/walk/wallfollowers.h"
#include "engine/world/tables.h"

namespace quenplay {

struct Rroom;
struct Rroomchar;
struct World;

class PathFinder {
 public:
  static constexpr int kGridWidth = PlanningGrid::kWidth;    // columns 0 and 193 are the border
  static constexpr int kGridHeight = PlanningGrid::kHeight;  // rows 0 and 97 are the border

  // Plans the walk of placed character `character` (slot of world.RoomChars) from cell
  // (startX, startY) toward cell target in room (the character's room). Writes the character's
  // waypoints; on success also walkedTarget. When the plan stops short (a blocked target, or
  // the planner gives up), the walk target (walkTargetX/Y) becomes the cell where it stopped,
  // the waypoints that single cell and pendingDirection 999 (after wall followers that circle
  // the start's obstacle, the character's direction); walkedTarget is left as it was, so the
  // next NextWalkStep plans again toward the new walk target.
  void FindPath(World& world, int character, int startX, int startY, const Rroom& room,
                IntPoint target);

  // The next walk step (dx, dy), each component in -2..2, of placed character `character`
  // standing on cell (cellX, cellY) of room (its room) toward its walk target
  // (walkTargetX/Y). Plans with FindPath when the walk target changed, when the waypoints ran
  // out before the target or when the step is blocked; may replace the walk target as
  // FindPath does. (0, 0) when it stands.
  //
  // A walk that comes back to a state it already had (cell, walk target, the target planned
  // for and the waypoints, as a plan left them) without arriving would repeat itself for
  // ever: the character stands where it is instead (its walk target becomes its cell, no turn
  // pending). A walk lasts from a step to the next as long as nothing else changed the
  // character's cell, walk target or plan in between.
  IntPoint NextWalkStep(World& world, int character, int cellX, int cellY, const Rroom& room);

  // The planning grid of the last FindPath: true where a cell is blocked (the border, the
  // room's blocked cells, the bands of the other characters); cells outside read as blocked.
  bool PlanningBlocked(int x, int y) const { return grid_.Blocked(x, y); }

  // Forgets every character's walk, as a new finder knows none: a finder kept for one game
  // after another (its buffers are large) starts each as a fresh one would.
  void ForgetWalks() { walks_.fill(WalkMemory{}); }

 private:
  struct Cell {
    std::int16_t x = 0;
    std::int16_t y = 0;
  };

  static constexpr int kCrossings = 512;
  static constexpr int kPlanStatesKept = 32;

  // What NextWalkStep keeps of a character's walk: where its last step left it, and the
  // states its plans left it in (the last kPlanStatesKept exactly; a longer repetition is
  // caught by comparing with one state kept over doubling spans).
  struct WalkMemory {
    IntPoint cell{-1, -1};  // the cell the last step leads to
    IntPoint target{-1, -1};
    IntPoint walkedTarget{-1, -1};
    int waypointCount = -1;
    IntPoint nextWaypoint;
    int plans = 0;  // plan states seen in this walk
    std::array<std::uint64_t, kPlanStatesKept> recent{};
    std::uint64_t held = 0;  // a state kept over a span of `span` plans
    int span = 0;
    int heldFor = 0;
  };

  bool Blocked(int x, int y) const { return grid_.Blocked(x, y); }
  void BuildGrid(const World& world, int character, const Rroom& room, int startX, int startY);
  void Trace(int x, int y, int tx, int ty);
  void NudgeCrossings();
  void CollectOthers(const World& world, int character, const Rroom& room);
  bool Closed(const Rroom& room, int x, int y) const;
  static bool Continues(const WalkMemory& m, const Rroomchar& walker, IntPoint cell);
  static void Leave(WalkMemory& m, const Rroomchar& walker, IntPoint cell);
  static bool Repeats(WalkMemory& m, const Rroomchar& walker, IntPoint cell);

  PlanningGrid grid_;

  // The last trace: entry point before its first full block, crossings out of obstacles.
  Cell entry_;
  int entryDir_ = 0;
  int crossingCount_ = 0;
  std::array<Cell, kCrossings + 1> crossings_{};  // 1..crossingCount_
  std::array<int, kCrossings + 1> crossingDirs_{};
  std::array<WallFollowers::Start, kCrossings + 1> starts_{};

  WallFollowers followers_;
  SightLines sight_;

  // The other characters' cells for the collision test of NextWalkStep.
  int otherCount_ = 0;
  bool fineOthers_ = false;
  std::array<IntPoint, 300> others_{};

  std::array<WalkMemory, 301> walks_{};  // by placed-character slot
};

}  // namespace quenplay
