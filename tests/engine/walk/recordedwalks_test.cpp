// Seeded random walks (furnished rooms, 10% and 25% random blocks, mazes of three corridor
// widths; each alone, with other characters standing about, and with others on the fine walk
// grid), driven by NextWalkStep from the start to where the walk ends, must be the walks
// recorded in fixtures/recorded_walks/<group>.txt: one hash per walk of every step it took and
// of the state it ended in. The planner's cost may change; its walks may not.
//
// After a deliberate change of the walks, record them again:
//   QUENDREL_RECORD_WALKS=1 build/test/tests/engine_tests --gtest_filter='RecordedWalks*'
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/engine/walk/walkrooms.h"
#include "tests/engine/walk/walkscene.h"
#include "tests/support/tempdir.h"

namespace {

using quenplay::IntPoint;
using quenplay::Walkmap;

constexpr int kRoomsPerGroup = 4;
constexpr int kWalksPerRoom = 60;
constexpr int kStepBound = 20000;

enum class Others { kNone, kNormal, kFine };

struct Group {
  std::string name;
  std::function<std::vector<std::string>(unsigned)> room;
  Others others;
};

void PrintTo(const Group& group, std::ostream* out) { *out << group.name; }

std::vector<Group> Groups() {
  const struct {
    const char* name;
    std::function<std::vector<std::string>(unsigned)> room;
  } kinds[] = {
      {"furnished", walktest::FurnishedRoom},
      {"random10", [](unsigned s) { return walktest::RandomBlocks(10, s); }},
      {"random25", [](unsigned s) { return walktest::RandomBlocks(25, s); }},
      {"maze1", [](unsigned s) { return walktest::Maze(1, s); }},
      {"maze2", [](unsigned s) { return walktest::Maze(2, s); }},
      {"maze3", [](unsigned s) { return walktest::Maze(3, s); }},
  };
  std::vector<Group> groups;
  for (const auto& k : kinds) {
    groups.push_back({k.name, k.room, Others::kNone});
    groups.push_back({std::string(k.name) + "_others", k.room, Others::kNormal});
    groups.push_back({std::string(k.name) + "_fine_others", k.room, Others::kFine});
  }
  return groups;
}

// 32-bit FNV-1a over whole ints.
struct Hash {
  std::uint32_t value = 2166136261U;
  void Add(int v) {
    for (int i = 0; i < 4; ++i) {
      value ^= static_cast<std::uint32_t>(v) >> (8 * i) & 255U;
      value *= 16777619U;
    }
  }
  void Add(IntPoint p) {
    Add(p.x);
    Add(p.y);
  }
};

struct Walked {
  std::uint32_t hash = 0;
  bool ended = false;  // on its walk target (arrived, or standing where it stopped)
  std::string where;   // start and target, for the failure message
};

// Every walk of one room.
std::vector<Walked> WalkRoom(const Group& group, unsigned seed) {
  walktest::Scene scene = walktest::MakeScene(group.room(seed), group.others == Others::kFine);
  const auto& walkmap = scene.room().walkmap;
  std::mt19937 rng(seed * 7919U + 17U);
  const auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  const auto randomFree = [&] {
    for (;;) {
      const IntPoint c{1 + pick(Walkmap::kWidth), 1 + pick(Walkmap::kHeight)};
      if (walkmap.cell(c.x, c.y).blocked == 0) return c;
    }
  };
  if (group.others != Others::kNone) {
    for (int n = 3 + pick(6); n > 0; --n) scene.AddOther(randomFree());
  }
  std::vector<Walked> walks;
  for (int i = 0; i < kWalksPerRoom; ++i) {
    const IntPoint start = randomFree();
    // Mostly free targets; some anywhere, blocked ones included.
    const IntPoint target = pick(4) == 0
                                ? IntPoint{1 + pick(Walkmap::kWidth), 1 + pick(Walkmap::kHeight)}
                                : randomFree();
    auto& w = scene.walker();
    w.x = scene.PixelOf(start.x);
    w.y = scene.PixelOf(start.y);
    w.walkTargetX = target.x;
    w.walkTargetY = target.y;
    w.waypointCount = 0;
    w.walkedTarget = {-1, -1};
    w.pendingDirection = quenplay::kNoPendingDirection;

    Walked walked;
    walked.where = group.name + " room " + std::to_string(seed) + " walk " + std::to_string(i) +
                   " from " + std::to_string(start.x) + "," + std::to_string(start.y) + " to " +
                   std::to_string(target.x) + "," + std::to_string(target.y);
    Hash h;
    for (int n = 0; n < kStepBound; ++n) {
      const IntPoint c = scene.WalkerCell();
      if (c.x == w.walkTargetX && c.y == w.walkTargetY) {
        walked.ended = true;
        break;
      }
      const IntPoint step =
          scene.finder->NextWalkStep(*scene.world, walktest::kWalker, c.x, c.y, scene.room());
      h.Add(step);
      w.x += static_cast<float>(step.x * scene.cellSize());
      w.y += static_cast<float>(step.y * scene.cellSize());
    }
    h.Add(scene.WalkerCell());
    h.Add({w.walkTargetX, w.walkTargetY});
    h.Add(w.walkedTarget);
    h.Add(w.pendingDirection);
    h.Add(w.waypointCount);
    for (int k = 1; k <= w.waypointCount; ++k) h.Add(w.waypoints[k]);
    walked.hash = h.value;
    walks.push_back(walked);
  }
  return walks;
}

// A room's line of the fixture: "room <seed>:" and the walks' hashes.
std::string Line(unsigned seed, const std::vector<Walked>& walks) {
  std::string line = "room " + std::to_string(seed) + ":";
  char hex[16];
  for (const Walked& w : walks) {
    std::snprintf(hex, sizeof hex, " %08x", w.hash);
    line += hex;
  }
  return line;
}

class RecordedWalks : public testing::TestWithParam<Group> {};

TEST_P(RecordedWalks, WalkAsRecorded) {
  const Group& group = GetParam();
  const auto file = testsupport::FixturesDir("engine/walk") / "recorded_walks" /
                    (group.name + ".txt");
  const bool record = std::getenv("QUENDREL_RECORD_WALKS") != nullptr;
  std::istringstream recorded(record ? std::string() : testsupport::ReadFileBytes(file));
  std::string written;
  int changed = 0;
  for (int r = 0; r < kRoomsPerGroup; ++r) {
    const unsigned seed = static_cast<unsigned>(r + 1);
    const std::vector<Walked> walks = WalkRoom(group, seed);
    for (const Walked& w : walks) EXPECT_TRUE(w.ended) << w.where << " did not end";
    const std::string line = Line(seed, walks);
    written += line + "\n";
    if (record) continue;
    std::string expected;
    std::getline(recorded, expected);
    if (!expected.empty() && expected.back() == '\r') expected.pop_back();
    if (line == expected) continue;
    // Name the walks that differ.
    std::istringstream words(expected.substr(expected.find(':') == std::string::npos
                                                 ? expected.size()
                                                 : expected.find(':') + 1));
    for (const Walked& w : walks) {
      std::string word;
      words >> word;
      char hex[16];
      std::snprintf(hex, sizeof hex, "%08x", w.hash);
      if (word != hex && ++changed <= 10) ADD_FAILURE() << w.where << " walks differently";
    }
    if (changed == 0) ADD_FAILURE() << file << ": expected \"" << expected << "\"";
  }
  if (record) {
    ASSERT_TRUE(testsupport::WriteFileBytes(file, written)) << file;
  } else {
    EXPECT_EQ(changed, 0) << "walks that differ from " << file;
  }
}

INSTANTIATE_TEST_SUITE_P(Rooms, RecordedWalks, testing::ValuesIn(Groups()),
                         [](const testing::TestParamInfo<Group>& info) {
                           return info.param.name;
                         });

}  // namespace
