#include "engine/walk/wallfollowers.h"

#include <cstring>

namespace quenplay {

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
constexpr int kStepAt[4] = {-1, PlanningGrid::kStride, 1, -PlanningGrid::kStride};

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
        for (int tries = 0; tries < WallFollowers::kMaxTries; ++tries) {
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

}  // namespace

void WallFollowers::StartTrack(Track& track, Start start) {
  track.cell[0] = static_cast<std::uint16_t>(start.at);
  track.dir[0] = static_cast<std::uint8_t>((start.direction - 1) / 2);
  track.turn[0] = 0;
  track.n = 0;
  track.failT = kNever;
  track.worked = 0;
  track.heldT = 0;
  track.span = 0;
  track.period = 0;
  track.periodTurn = 0;
}

void WallFollowers::BuildFreeSides(const PlanningGrid& grid) {
  constexpr std::size_t kStride = PlanningGrid::kStride;
  const std::uint8_t* g = grid.data();
  std::uint8_t* out = freeSides_.data();
  // Followers stand on free cells of the planning grid, never on its outer ring.
  for (std::size_t i = kStride; i + kStride < PlanningGrid::kCells; ++i) {
    out[i] = static_cast<std::uint8_t>((g[i - 1] == 0 ? 1U : 0U) | (g[i + kStride] == 0 ? 2U : 0U) |
                                       (g[i + 1] == 0 ? 4U : 0U) | (g[i - kStride] == 0 ? 8U : 0U));
  }
  freeSidesBuilt_ = true;
}

namespace {

// A follower while its moves are worked out: the state after its last move, and the state
// held for the repetition check.
struct Walking {
  int n;
  int at;
  int dir;
  int turn;
  int heldT;
  int span;
  int heldAt;
  int heldDir;
};

enum class Moved { kOn, kFailed, kRepeats };

// Which of the four neighbours of a cell are free: from the table of them (kSides), or read
// from the planning grid.
template <bool kSides>
[[gnu::always_inline]] inline unsigned FreeSides(const std::uint8_t* cells, int at) {
  if constexpr (kSides) return cells[at];
  constexpr int kStride = PlanningGrid::kStride;
  const std::uint8_t* here = cells + at;
  return (here[-1] == 0 ? 1U : 0U) | (here[kStride] == 0 ? 2U : 0U) | (here[1] == 0 ? 4U : 0U) |
         (here[-kStride] == 0 ? 8U : 0U);
}

// One move of a follower (rules in kMoveRules; the first move starts the turn at 0), written
// to its track. The repetition check holds one state and compares each later one with it,
// holding a new one after spans of 1, 2, 4, ... moves: a follower that repeats itself is
// caught within about twice its period.
template <int kSense, bool kSides>
[[gnu::always_inline]] inline Moved MoveOnce(const std::uint8_t* cells, std::uint16_t* cell,
                                             std::uint8_t* dir, std::int16_t* turn, Walking& w) {
  constexpr unsigned kSenseBit = kSense > 0 ? 1U : 0U;
  const std::uint32_t rule =
      kMoveRules[(FreeSides<kSides>(cells, w.at) * 4U + static_cast<unsigned>(w.dir)) * 2U +
                 kSenseBit];
  if ((rule & 255U) == 0) return Moved::kFailed;  // no way on in ten tries
  const int t = w.n + 1;
  w.at += static_cast<int>(rule & 255U) - 128;
  w.dir = static_cast<int>(rule >> 8 & 15U);
  w.turn = t == 1 ? 0 : w.turn + static_cast<int>(rule >> 12 & 255U) - 8;
  cell[t] = static_cast<std::uint16_t>(w.at);
  dir[t] = static_cast<std::uint8_t>(w.dir);
  turn[t] = static_cast<std::int16_t>(w.turn);
  w.n = t;
  if (t == 1) {
    w.heldT = 1;
    w.span = 1;
  } else if (w.at == w.heldAt && w.dir == w.heldDir) {
    return Moved::kRepeats;
  } else if (t - w.heldT != w.span) {
    return Moved::kOn;
  } else {
    w.heldT = t;
    w.span *= 2;
  }
  w.heldAt = w.at;
  w.heldDir = w.dir;
  return Moved::kOn;
}

Walking Resume(const std::uint16_t* cell, const std::uint8_t* dir, const std::int16_t* turn, int n,
               int heldT, int span) {
  return {n, cell[n], dir[n], turn[n], heldT, span, cell[heldT], dir[heldT]};
}

}  // namespace

// Works out the moves of both followers of a group up to move `upto` (at most the trail's
// length) while neither repeats itself or fails, side by side; then each alone. The table of
// free sides pays for itself only over many moves: a plan reads the grid until then.
void WallFollowers::WorkBoth(Group& group, int upto) {
  if (!freeSidesBuilt_ && movesWorked_ >= kMovesBeforeSides) BuildFreeSides(*grid_);
  if (freeSidesBuilt_) {
    WorkBoth<true>(freeSides_.data(), group, upto);
  } else {
    WorkBoth<false>(grid_->data(), group, upto);
  }
}

template <bool kSides>
void WallFollowers::WorkBoth(const std::uint8_t* cells, Group& group, int upto) {
  Track* tracks[2] = {group.first, group.second};
  Walking w[2];
  bool working[2];
  bool worked[2];
  for (int i = 0; i < 2; ++i) {
    const Track& t = *tracks[i];
    working[i] = worked[i] = t.period == 0 && t.failT == kNever && t.n < upto;
    w[i] = Resume(t.cell.data(), t.dir.data(), t.turn.data(), t.n, t.heldT, t.span);
  }
  Track& a = *tracks[0];
  Track& b = *tracks[1];
  const auto finish = [&](int i, Moved m) {
    Track& t = *tracks[i];
    if (m == Moved::kFailed) t.failT = w[i].n + 1;
    if (m == Moved::kRepeats) {
      t.period = w[i].n - w[i].heldT;
      t.periodTurn = w[i].turn - t.turn[static_cast<std::size_t>(w[i].heldT)];
    }
    working[i] = false;
  };
  while (working[0] && working[1]) {
    const Moved ma = MoveOnce<1, kSides>(cells, a.cell.data(), a.dir.data(), a.turn.data(), w[0]);
    const Moved mb = MoveOnce<-1, kSides>(cells, b.cell.data(), b.dir.data(), b.turn.data(), w[1]);
    if (ma != Moved::kOn) finish(0, ma);
    if (mb != Moved::kOn) finish(1, mb);
    if (w[0].n >= upto) working[0] = false;
    if (w[1].n >= upto) working[1] = false;
  }
  while (working[0]) {
    const Moved m = MoveOnce<1, kSides>(cells, a.cell.data(), a.dir.data(), a.turn.data(), w[0]);
    if (m != Moved::kOn) finish(0, m);
    if (w[0].n >= upto) working[0] = false;
  }
  while (working[1]) {
    const Moved m = MoveOnce<-1, kSides>(cells, b.cell.data(), b.dir.data(), b.turn.data(), w[1]);
    if (m != Moved::kOn) finish(1, m);
    if (w[1].n >= upto) working[1] = false;
  }
  for (int i = 0; i < 2; ++i) {
    if (!worked[i]) continue;
    Track& t = *tracks[i];
    movesWorked_ += w[i].n - t.n;
    t.n = t.worked = w[i].n;
    t.heldT = w[i].heldT;
    t.span = w[i].span;
  }
}

// The follower's moves known up to move `upto`, or to the one that fails (the trail holds
// kTrailCells cells: the move after them fails): the moves after the follower began to repeat
// itself are copied from the period before.
void WallFollowers::Copy(Track& track, int upto) {
  if (upto > kTrailCells + 1) upto = kTrailCells + 1;
  int n = track.n;
  if (track.failT != kNever || n >= upto) return;
  const int last = upto < kTrailCells ? upto : kTrailCells;
  if (track.period > 0 && n < last) {
    // Copy the period before, in blocks of at most one period.
    const int p = track.period;
    while (n < last) {
      const int count = last - n < p ? last - n : p;
      std::memcpy(&track.cell[static_cast<std::size_t>(n + 1)],
                  &track.cell[static_cast<std::size_t>(n + 1 - p)],
                  static_cast<std::size_t>(count) * sizeof(std::uint16_t));
      std::memcpy(&track.dir[static_cast<std::size_t>(n + 1)],
                  &track.dir[static_cast<std::size_t>(n + 1 - p)], static_cast<std::size_t>(count));
      n += count;
    }
  }
  if (track.failT == kNever && n == kTrailCells && upto > kTrailCells) track.failT = n + 1;
  track.n = n;
}

// The turn after move t (t >= 1): worked out, or that of the same state periods before plus
// what each period gains.
int WallFollowers::TurnAt(const Track& track, int t) {
  if (t <= track.worked) return track.turn[static_cast<std::size_t>(t)];
  const int periods = (t - track.worked + track.period - 1) / track.period;
  return track.turn[static_cast<std::size_t>(t - periods * track.period)] +
         periods * track.periodTurn;
}

namespace {

using Lanes = std::uint16_t __attribute__((vector_size(16)));

Lanes Load8(const std::uint16_t* p) {
  Lanes v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

bool Any(Lanes mask) {
  std::uint64_t w[2];
  std::memcpy(w, &mask, sizeof w);
  return (w[0] | w[1]) != 0;
}

// The first t in lo..hi with a[t] == b[t]; hi + 1 when none. Reads up to 7 cells past hi.
int FirstSameCell(const std::uint16_t* a, const std::uint16_t* b, int lo, int hi) {
  for (int t = lo; t <= hi; t += 8) {
    if (!Any(Load8(a + t) == Load8(b + t))) continue;
    const int end = t + 7 < hi ? t + 7 : hi;
    for (int u = t; u <= end; ++u) {
      if (a[u] == b[u]) return u;
    }
  }
  return hi + 1;
}

}  // namespace

// Both followers' moves up to `upto` (worked out, then copied), and the group's closings
// among the moves now known.
void WallFollowers::Extend(Group& group, int upto) {
  if (group.roundT != kNever) return;  // the search ends there
  WorkBoth(group, upto < kTrailCells ? upto : kTrailCells);
  Copy(*group.first, upto);
  Copy(*group.second, upto);
  const Track& a = *group.first;
  const Track& b = *group.second;
  group.failT = a.failT < b.failT ? a.failT : b.failT;
  const int known = a.n < b.n ? a.n : b.n;
  const int firstDir = a.dir[1];
  for (int t = group.known + 1 > 2 ? group.known + 1 : 2; t <= known; ++t) {
    t = FirstSameCell(a.cell.data(), b.cell.data(), t, known);
    if (t > known) break;
    if (a.dir[static_cast<std::size_t>(t)] != firstDir) continue;
    const int turn = TurnAt(a, t);
    if (group.closedT == kNever) {
      group.closedT = t;
      group.closedTurn = turn;
    }
    if (turn > 0) {
      group.roundT = t;
      break;
    }
  }
  group.known = group.roundT < known ? group.roundT : known;
}

const WallFollowers::Kept* WallFollowers::FindKept(int start) const {
  for (int i = 0; i < keptCount_; ++i) {
    if (kept_[static_cast<std::size_t>(i)].start == start)
      return &kept_[static_cast<std::size_t>(i)];
  }
  return nullptr;
}

void WallFollowers::Keep(int start, const Group& group) {
  const int cells = 2 * (group.closedT + 1);
  if (keptCount_ == kKeptGroups || keptCellsUsed_ + cells > kKeptCells) {
    keptCount_ = 0;
    keptCellsUsed_ = 0;
  }
  Kept& k = kept_[static_cast<std::size_t>(keptCount_++)];
  k = {start, keptCellsUsed_, group.closedT, group.closedTurn};
  const std::size_t n = static_cast<std::size_t>(group.closedT + 1);
  std::uint16_t* out = keptCells_.data() + keptCellsUsed_;
  std::memcpy(out, group.first->cell.data(), n * sizeof(std::uint16_t));
  std::memcpy(out + n, group.second->cell.data(), n * sizeof(std::uint16_t));
  keptCellsUsed_ += cells;
}

namespace {

// The first move t in lo..hi after which a follower of A (cells a1, a2) stands where a
// follower of B (b1, b2) stood before its own move t or stands after it; hi + 1 when none.
// Reads up to 7 cells past hi.
int FirstMeeting(const std::uint16_t* a1, const std::uint16_t* a2, const std::uint16_t* b1,
                 const std::uint16_t* b2, int lo, int hi) {
  for (int t = lo; t <= hi; t += 8) {
    const Lanes x = Load8(a1 + t);
    const Lanes y = Load8(a2 + t);
    const Lanes p = Load8(b1 + t - 1);
    const Lanes q = Load8(b2 + t - 1);
    const Lanes r = Load8(b1 + t);
    const Lanes s = Load8(b2 + t);
    if (!Any((x == p) | (x == q) | (y == p) | (y == q) | (x == r) | (x == s) | (y == r) | (y == s)))
      continue;
    const int end = t + 7 < hi ? t + 7 : hi;
    for (int u = t; u <= end; ++u) {
      const unsigned c = a1[u];
      const unsigned e = a2[u];
      if (c == b1[u - 1] || c == b2[u - 1] || e == b1[u - 1] || e == b2[u - 1] || c == b1[u] ||
          c == b2[u] || e == b1[u] || e == b2[u])
        return u;
    }
  }
  return hi + 1;
}

}  // namespace

// Cycle by cycle, in the order the moves are made; each cycle only compares cells of moves
// worked out ahead.
WallFollowers::Outcome WallFollowers::Search(const PlanningGrid& grid, Start entry,
                                             const Start* crossings, int crossingCount) {
  const Outcome gaveUp{};
  grid_ = &grid;
  Group b{&tracks_[2], &tracks_[3]};
  StartTrack(tracks_[2], entry);
  StartTrack(tracks_[3], entry);
  const std::uint16_t* b1 = tracks_[2].cell.data();
  const std::uint16_t* b2 = tracks_[3].cell.data();

  for (int k = crossingCount; k >= 1;) {
    const Start crossing = crossings[k];
    const int start = crossing.at * 4 + (crossing.direction - 1) / 2;
    const Kept* kept = FindKept(start);
    Group a{&tracks_[0], &tracks_[1]};
    const std::uint16_t* a1 = tracks_[0].cell.data();
    const std::uint16_t* a2 = tracks_[1].cell.data();
    if (kept != nullptr) {
      a1 = keptCells_.data() + kept->offset;
      a2 = a1 + kept->closedT + 1;
      a.known = a.closedT = kept->closedT;
      a.closedTurn = kept->closedTurn;
    } else {
      StartTrack(tracks_[0], crossing);
      StartTrack(tracks_[1], crossing);
    }
    // The first pair (A's first or second follower, B's first or second) on one cell after
    // A's move t, B having made bt moves.
    const auto join = [&](int t, int bt) {
      for (int ai = 0; ai < 2; ++ai) {
        const std::uint16_t* ta = ai == 0 ? a1 : a2;
        for (int bi = 0; bi < 2; ++bi) {
          const std::uint16_t* tb = bi == 0 ? b1 : b2;
          if (ta[t] == tb[bt]) return Outcome{Outcome::kJoined, ta + 1, t, tb + 1, bt};
        }
      }
      return gaveUp;
    };
    const auto meets = [&](int t, int bt) {
      return a1[t] == b1[bt] || a1[t] == b2[bt] || a2[t] == b1[bt] || a2[t] == b2[bt];
    };

    int ahead = 0;  // moves worked out ahead of both groups
    for (int t = 1;;) {
      if (t > ahead) {
        // Stretches growing from 16 moves to 128: short rounds work out little beyond
        // their end, long ones are worked out in few stretches.
        ahead = t + (t < 16 ? 16 : t < 128 ? t : 128);
        if (kept == nullptr && a.closedT == kNever) Extend(a, ahead);
        Extend(b, ahead);
      }
      // Moves before any closing or failure, with both groups' cells known: only meetings.
      int hi = a.known < b.known ? a.known : b.known;
      if (a.closedT - 1 < hi) hi = a.closedT - 1;
      if (b.roundT - 1 < hi) hi = b.roundT - 1;
      if (t <= hi) {
        t = FirstMeeting(a1, a2, b1, b2, t, hi);
        if (t <= hi) return meets(t, t - 1) ? join(t, t - 1) : join(t, t);
      }
      // Move t in the order of a cycle.
      if (t == a.failT) return gaveUp;
      if (t > a.known || t > b.known + 1) {
        ahead = 0;
        continue;
      }
      if (t == a.closedT) {
        // Group A went round the obstacle of crossing k without meeting B: inside a closed
        // area at the last crossing the target cannot be reached; else on to the crossing
        // before, as a fresh cycle: both groups set up again, A moves first.
        if (a.closedTurn > 0 && k == crossingCount) return gaveUp;
        if (kept == nullptr) Keep(start, a);
        --k;
        break;
      }
      if (meets(t, t - 1)) return join(t, t - 1);
      if (t == b.failT) return gaveUp;
      if (t > b.known) {
        ahead = 0;
        continue;
      }
      if (t == b.roundT) return {Outcome::kWentRound};
      if (meets(t, t)) return join(t, t);
      ++t;
    }
  }
  return gaveUp;  // no crossing left
}

}  // namespace quenplay
