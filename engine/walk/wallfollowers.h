#pragma once
// The wall followers of the walk planner, sent round the obstacle the straight line to the
// target crosses.
//
// A follower faces the wall it follows. One move: ahead free, it steps there and turns against
// its sense; else the cell in direction + sense free, it steps there keeping its direction;
// else it turns with its sense and tries again, up to ten times (then it gives up). Its turn is
// counted from its first move on. Group A has two followers at a crossing out of the obstacle,
// group B two at the entry point before it, the first of each turning clockwise, the second
// against; in cycles both of A move, then both of B. A's followers going round their obstacle
// (on one cell again, the first facing its first direction) without meeting B send the search
// back to the crossing before, as a fresh cycle from there; B's doing the same with their turn
// above 0 end it. An A follower on the cell of a B follower, after A's moves or after B's, joins
// their trails. A trail holds 5000 cells; a move past them gives up.
//
// A follower's next move depends on nothing but its cell and direction, so the search works
// the moves out ahead in stretches and compares cells afterwards, in the order of the cycles:
// B's moves for the whole search, a group that went round its obstacle for the whole plan
// (the grid stays the same), and a follower whose state comes back to an earlier one repeats
// itself, its later moves copied.
#include <array>
#include <cstdint>

#include "engine/walk/planninggrid.h"

namespace quenplay {

class WallFollowers {
 public:
  static constexpr int kTrailCells = 5000;
  static constexpr int kMaxTries = 10;

  // Where a group starts: a cell (a PlanningGrid::At index) and the straight direction it
  // faces (1 up, 3 right, 5 down, 7 left).
  struct Start {
    int at = 0;
    int direction = 1;
  };

  struct Outcome {
    enum Kind {
      kJoined,     // the trails below join: A's follower's (in order), B's follower's
      kGaveUp,     // no way on, a full trail, or A round the last crossing's obstacle
      kWentRound,  // B went round the entry point's obstacle
    } kind = kGaveUp;
    const std::uint16_t* a = nullptr;  // the trails' cells, At-indexed
    int aCount = 0;
    const std::uint16_t* b = nullptr;
    int bCount = 0;
  };

  // Forgets what was kept: the grid changed.
  void NewGrid() {
    keptCount_ = keptCellsUsed_ = 0;
    freeSidesBuilt_ = false;
    movesWorked_ = 0;
  }

  // Searches from the entry point and the crossings 1..crossingCount (the last first), on
  // `grid`, unchanged since NewGrid. The trails of a join stay valid until the next call.
  Outcome Search(const PlanningGrid& grid, Start entry, const Start* crossings, int crossingCount);

 private:
  static constexpr int kNever = 1 << 30;

  // The moves of one follower from its start: cell (At index), direction (0 up, 1 right,
  // 2 down, 3 left) and turn after t moves, t = 0 the start; the cells 1..t are its trail.
  struct Track {
    std::array<std::uint16_t, kTrailCells + 1 + 8> cell;  // 8 more for reads in blocks of 8
    std::array<std::uint8_t, kTrailCells + 1> dir;
    std::array<std::int16_t, kTrailCells + 1> turn;  // of the moves worked out; at most 3 a move
    int n = 0;                                       // moves known
    int failT = kNever;  // the move that fails: no way on in ten tries, or a full trail
    int worked = 0;      // moves worked out; the later ones are copies
    int heldT = 0;       // the state held for the repetition check, and the span after which
    int span = 0;        // the check holds a new one (doubling)
    int period = 0;      // above 0 once the moves repeat with this period
    int periodTurn = 0;  // the turn gained each period
  };

  // Two followers starting together, and the first moves after which they stand on one cell
  // with the first facing its first direction again: the first such move with the first's
  // turn then, and the first such move with that turn above 0.
  struct Group {
    Track* first = nullptr;
    Track* second = nullptr;
    int known = 0;  // moves known of both, checked up to there
    int failT = kNever;
    int closedT = kNever;
    int closedTurn = 0;
    int roundT = kNever;
  };

  // A group A that went round its obstacle, kept to the move that closed it under its start
  // (At * 4 + direction): the first follower's cells 0..closedT from `offset` in keptCells_,
  // then the second's.
  struct Kept {
    int start = 0;
    int offset = 0;
    int closedT = 0;
    int closedTurn = 0;
  };
  static constexpr int kKeptGroups = 256;
  static constexpr int kKeptCells = 1 << 17;

  static void StartTrack(Track& track, Start start);
  static int TurnAt(const Track& track, int t);
  void BuildFreeSides(const PlanningGrid& grid);
  void WorkBoth(Group& group, int upto);
  template <bool kSides>
  void WorkBoth(const std::uint8_t* cells, Group& group, int upto);
  static void Copy(Track& track, int upto);
  void Extend(Group& group, int upto);
  const Kept* FindKept(int start) const;
  void Keep(int start, const Group& group);

  const PlanningGrid* grid_ = nullptr;  // of the search going on
  // Per cell, which of its four neighbours are free (bit 0 up, 1 right, 2 down, 3 left), made
  // once a plan has worked out kMovesBeforeSides moves.
  static constexpr int kMovesBeforeSides = 4096;
  std::array<std::uint8_t, PlanningGrid::kCells> freeSides_{};
  bool freeSidesBuilt_ = false;
  int movesWorked_ = 0;
  std::array<Track, 4> tracks_{};  // 0, 1 group A; 2, 3 group B
  std::array<Kept, kKeptGroups> kept_{};
  int keptCount_ = 0;
  int keptCellsUsed_ = 0;
  std::array<std::uint16_t, kKeptCells + 8> keptCells_{};  // 8 more for reads in blocks of 8
};

}  // namespace quenplay
