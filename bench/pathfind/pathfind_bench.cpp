// The walk planner on 192 x 96 rooms (open, 10% and 25% random blocks, mazes with corridors 1,
// 2 and 3 cells wide, an open room with other characters standing about), against a plain
// 8-connected A* with a binary heap on the same rooms and queries. Before timing, every plan of
// every query is checked: each leg of a completed plan follows the straight trace over free
// cells only, a plan that stops short names a free cell, and neither FindPath nor NextWalkStep
// allocates. Then every query is timed alone (the fastest of three runs) and a table gives, per
// room class, queries per second and the median and 99th-percentile query time of both; the
// Google Benchmark runs after it measure throughput on the first room of each class.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <queue>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/walk/pathfinder.h"
#include "engine/world/world.h"

// Heap allocations of the whole program, counted to show that planning allocates nothing.
// The replacement operators pair malloc and free, which the compiler cannot tell.
std::atomic<long> g_allocations{0};

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  ++g_allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

using quenplay::IntPoint;
using quenplay::Walkmap;

constexpr int kW = Walkmap::kWidth;
constexpr int kH = Walkmap::kHeight;
constexpr int kQueries = 400;        // per room in the checks and the Google Benchmark runs
constexpr int kTimedQueries = 500;   // per room in the timing table

// A room: blocked flags by (x - 1) + (y - 1) * kW, cells 1..192 x 1..96.
struct Grid {
  std::string name;
  std::vector<std::uint8_t> blocked = std::vector<std::uint8_t>(kW * kH, 0);
  std::vector<IntPoint> others;  // cells of other characters standing in the room
  bool Blocked(int x, int y) const {
    return x < 1 || x > kW || y < 1 || y > kH || blocked[(x - 1) + (y - 1) * kW] != 0;
  }
  void Set(int x, int y, bool b) { blocked[(x - 1) + (y - 1) * kW] = b ? 1 : 0; }
};

Grid RandomGrid(const std::string& name, int percent, unsigned seed) {
  Grid g;
  g.name = name;
  std::mt19937 rng(seed);
  for (auto& b : g.blocked) b = rng() % 100 < static_cast<unsigned>(percent) ? 1 : 0;
  return g;
}

// A maze of corridors `corridor` cells wide between walls one cell thick, carved by a
// randomised depth-first search; a few extra openings make loops.
Grid Maze(const std::string& name, int corridor, unsigned seed) {
  Grid g;
  g.name = name;
  std::fill(g.blocked.begin(), g.blocked.end(), 1);
  const int pitch = corridor + 1;
  const int cols = (kW - 1) / pitch;
  const int rows = (kH - 1) / pitch;
  const auto carve = [&](int x0, int y0, int w, int h) {
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x)
        if (x >= 1 && x <= kW && y >= 1 && y <= kH) g.Set(x, y, false);
  };
  const auto origin = [&](int c) { return 2 + c * pitch; };
  std::vector<char> seen(static_cast<std::size_t>(cols * rows), 0);
  std::vector<std::pair<int, int>> stack{{0, 0}};
  std::mt19937 rng(seed);
  seen[0] = 1;
  carve(origin(0), origin(0), corridor, corridor);
  while (!stack.empty()) {
    const auto [cx, cy] = stack.back();
    std::array<std::pair<int, int>, 4> next{};
    int n = 0;
    const int d[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto& s : d) {
      const int nx = cx + s[0];
      const int ny = cy + s[1];
      if (nx >= 0 && nx < cols && ny >= 0 && ny < rows && !seen[ny * cols + nx])
        next[static_cast<std::size_t>(n++)] = {nx, ny};
    }
    if (n == 0) {
      stack.pop_back();
      continue;
    }
    const auto [nx, ny] = next[rng() % static_cast<unsigned>(n)];
    seen[ny * cols + nx] = 1;
    const int x0 = origin(std::min(cx, nx));
    const int y0 = origin(std::min(cy, ny));
    carve(x0, y0, nx != cx ? 2 * corridor + 1 : corridor, ny != cy ? 2 * corridor + 1 : corridor);
    stack.push_back({nx, ny});
  }
  for (int i = 0; i < cols * rows / 12; ++i) {
    const int c = static_cast<int>(rng() % static_cast<unsigned>(cols - 1));
    const int r = static_cast<int>(rng() % static_cast<unsigned>(rows));
    carve(origin(c) + corridor, origin(r), 1, corridor);
  }
  return g;
}

struct Query {
  IntPoint start;
  IntPoint target;
};

// Cells the planner treats as blocked: the walkmap and the band round each other character.
Grid PlanningGrid(const Grid& g) {
  Grid p = g;
  for (const IntPoint& o : g.others) {
    for (int x = o.x - 1; x <= o.x + 1; ++x) {
      if (x >= 1 && x <= kW) p.Set(x, o.y, true);
    }
  }
  p.others.clear();
  return p;
}

std::vector<Query> Queries(const Grid& g0, unsigned seed, int count = kQueries) {
  const Grid g = PlanningGrid(g0);
  std::mt19937 rng(seed);
  const auto freeCell = [&] {
    for (;;) {
      const IntPoint c{1 + static_cast<int>(rng() % kW), 1 + static_cast<int>(rng() % kH)};
      if (!g.Blocked(c.x, c.y)) return c;
    }
  };
  std::vector<Query> q;
  for (int i = 0; i < count; ++i) q.push_back({freeCell(), freeCell()});
  return q;
}

// The reference: 8-connected A*, straight cost 10, diagonal 14, octile distance, a binary heap
// with lazy deletion. Buffers are kept between queries and reset per query.
class AStar {
 public:
  explicit AStar(const Grid& g) : grid_(PlanningGrid(g)) {}

  // Number of cells on the path found, 0 when none.
  int Find(IntPoint s, IntPoint t) {
    std::fill(cost_.begin(), cost_.end(), kInf);
    std::fill(closed_.begin(), closed_.end(), 0);
    heap_ = {};
    const int start = Index(s.x, s.y);
    const int goal = Index(t.x, t.y);
    cost_[start] = 0;
    parent_[start] = -1;
    heap_.push({H(s.x, s.y, t), start});
    while (!heap_.empty()) {
      const auto [f, i] = heap_.top();
      heap_.pop();
      if (closed_[i]) continue;
      closed_[i] = 1;
      if (i == goal) {
        int n = 0;
        for (int k = goal; k != -1; k = parent_[k]) ++n;
        return n;
      }
      const int x = i % kW + 1;
      const int y = i / kW + 1;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          if ((dx == 0 && dy == 0) || grid_.Blocked(x + dx, y + dy)) continue;
          const int j = Index(x + dx, y + dy);
          const int c = cost_[i] + (dx != 0 && dy != 0 ? 14 : 10);
          if (c < cost_[j]) {
            cost_[j] = c;
            parent_[j] = i;
            heap_.push({c + H(x + dx, y + dy, t), j});
          }
        }
      }
    }
    return 0;
  }

 private:
  static constexpr int kInf = 1 << 30;
  static int Index(int x, int y) { return (x - 1) + (y - 1) * kW; }
  static int H(int x, int y, IntPoint t) {
    const int dx = std::abs(x - t.x);
    const int dy = std::abs(y - t.y);
    return 10 * std::max(dx, dy) + 4 * std::min(dx, dy);
  }

  const Grid grid_;
  std::vector<int> cost_ = std::vector<int>(kW * kH);
  std::vector<int> parent_ = std::vector<int>(kW * kH);
  std::vector<std::uint8_t> closed_ = std::vector<std::uint8_t>(kW * kH);
  std::priority_queue<std::pair<int, int>, std::vector<std::pair<int, int>>,
                      std::greater<std::pair<int, int>>>
      heap_;
};

// The world of one room with one placed character, whose walkmap is the grid.
struct Scene {
  std::unique_ptr<quenplay::World> world = std::make_unique<quenplay::World>();
  std::unique_ptr<quenplay::PathFinder> finder = std::make_unique<quenplay::PathFinder>();

  explicit Scene(const Grid& g) {
    auto& w = *world;
    w.game.CellSize = 10;
    w.game.FineCellSize = 5.0;
    w.RoomCount = 1;
    w.Rooms[1].name = "room";
    for (int x = 1; x <= kW; ++x)
      for (int y = 1; y <= kH; ++y) w.Rooms[1].walkmap.cell(x, y).blocked = g.Blocked(x, y);
    w.RoomCharCount = 1;
    w.RoomChars[1].name = "walker";
    w.RoomChars[1].room = "room";
    w.Characters[1].name = "person";
    w.RoomChars[1].charIndex = 1;
    for (const IntPoint& o : g.others) {
      auto& other = w.RoomChars[++w.RoomCharCount];
      other.name = "other" + std::to_string(w.RoomCharCount);
      other.room = "room";
      other.charIndex = 1;
      other.x = static_cast<float>((o.x - 1) * 10 + 5);
      other.y = static_cast<float>((o.y - 1) * 10 + 5);
    }
  }
  void Plan(const Query& q) {
    auto& ch = world->RoomChars[1];
    ch.walkTargetX = q.target.x;
    ch.walkTargetY = q.target.y;
    ch.walkedTarget = {-1, -1};
    finder->FindPath(*world, 1, q.start.x, q.start.y, world->Rooms[1], q.target);
  }
  // Walks the character by whole cells toward each query's target in turn, one step per call.
  struct Walk {
    std::size_t query = 0;
    int still = 0;
  };
  void Step(const std::vector<Query>& queries, Walk& walk) {
    auto& ch = world->RoomChars[1];
    const IntPoint c{static_cast<int>(ch.x / 10) + 1, static_cast<int>(ch.y / 10) + 1};
    const IntPoint step = finder->NextWalkStep(*world, 1, c.x, c.y, world->Rooms[1]);
    ch.x += static_cast<float>(step.x * 10);
    ch.y += static_cast<float>(step.y * 10);
    walk.still = step.x == 0 && step.y == 0 ? walk.still + 1 : 0;
    if (walk.still >= 2) {  // standing: on to the next target
      walk.query = (walk.query + 1) % queries.size();
      ch.walkTargetX = queries[walk.query].target.x;
      ch.walkTargetY = queries[walk.query].target.y;
      walk.still = 0;
    }
  }
  void PlaceAt(IntPoint c) {
    auto& ch = world->RoomChars[1];
    ch.x = static_cast<float>((c.x - 1) * 10 + 5);
    ch.y = static_cast<float>((c.y - 1) * 10 + 5);
  }
};

// The straight trace between two cells; false when it meets a full block.
bool ClearLeg(const Grid& g, IntPoint from, IntPoint to) {
  int x = from.x;
  int y = from.y;
  while (x != to.x || y != to.y) {
    const int sx = (to.x > x) - (to.x < x);
    const int sy = (to.y > y) - (to.y < y);
    if (!g.Blocked(x + sx, y + sy)) {
      x += sx;
      y += sy;
    } else if (sy != 0 && !g.Blocked(x, y + sy)) {
      y += sy;
    } else if (sx != 0 && !g.Blocked(x + sx, y)) {
      x += sx;
    } else {
      return false;
    }
  }
  return true;
}

struct Check {
  int reached = 0;      // plan to the target
  int stopped = 0;      // plan stopped short (blocked, closed off, given up)
  int astarFound = 0;   // the target is reachable at all
  int bad = 0;          // plans through a blocked cell
};

Check Validate(const Grid& room, const std::vector<Query>& queries) {
  Check c;
  Scene scene(room);
  AStar astar(room);
  const Grid g = PlanningGrid(room);
  for (const Query& q : queries) {
    if (astar.Find(q.start, q.target) > 0) ++c.astarFound;
    scene.Plan(q);
    const auto& ch = scene.world->RoomChars[1];
    if (ch.walkedTarget == q.target) {
      ++c.reached;
      IntPoint at = q.start;
      for (int i = ch.waypointCount; i >= 1; --i) {
        if (!ClearLeg(g, at, ch.waypoints[i])) ++c.bad;
        at = ch.waypoints[i];
      }
    } else {
      ++c.stopped;
      const IntPoint stop = ch.waypoints[1];
      if (ch.waypointCount != 1 || g.Blocked(stop.x, stop.y)) ++c.bad;
    }
  }
  return c;
}

// Other characters standing about on free cells of a room.
Grid WithOthers(Grid g, const std::string& name, int count, unsigned seed) {
  g.name = name;
  std::mt19937 rng(seed);
  while (static_cast<int>(g.others.size()) < count) {
    const IntPoint c{1 + static_cast<int>(rng() % kW), 1 + static_cast<int>(rng() % kH)};
    if (!g.Blocked(c.x, c.y)) g.others.push_back(c);
  }
  return g;
}

// The rooms of every class, three of a kind where the class is random.
std::vector<Grid>& Rooms() {
  static std::vector<Grid> rooms = [] {
    std::vector<Grid> r;
    r.push_back(RandomGrid("open", 0, 1));
    for (unsigned s = 0; s < 3; ++s) {
      r.push_back(RandomGrid("random10", 10, 3 + 10 * s));
      r.push_back(RandomGrid("random25", 25, 4 + 10 * s));
      r.push_back(Maze("maze1", 1, 5 + 10 * s));
      r.push_back(Maze("maze2", 2, 6 + 10 * s));
      r.push_back(Maze("maze3", 3, 2 + 10 * s));
      r.push_back(WithOthers(RandomGrid("others", 5, 7 + 10 * s), "others", 12, 8 + 10 * s));
    }
    return r;
  }();
  return rooms;
}

// The first room of each class, in the order the classes first appear.
std::vector<Grid*> FirstOfEachClass() {
  std::vector<Grid*> first;
  for (Grid& g : Rooms()) {
    bool seen = false;
    for (const Grid* f : first) seen = seen || f->name == g.name;
    if (!seen) first.push_back(&g);
  }
  return first;
}

void BM_FindPath(benchmark::State& state, const Grid* g) {
  const std::vector<Query> queries = Queries(*g, 77);
  Scene scene(*g);
  std::size_t i = 0;
  for (auto _ : state) {
    scene.Plan(queries[i]);
    benchmark::DoNotOptimize(scene.world->RoomChars[1].waypointCount);
    i = (i + 1) % queries.size();
  }
  state.counters["queries"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_NextWalkStep(benchmark::State& state, const Grid* g) {
  const std::vector<Query> queries = Queries(*g, 78);
  Scene scene(*g);
  scene.PlaceAt(queries[0].start);
  Scene::Walk walk;
  for (auto _ : state) scene.Step(queries, walk);
  state.counters["steps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_AStar(benchmark::State& state, const Grid* g) {
  const std::vector<Query> queries = Queries(*g, 77);
  AStar astar(*g);
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(astar.Find(queries[i].start, queries[i].target));
    i = (i + 1) % queries.size();
  }
  state.counters["queries"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// Console output plus, at the end, the planner's queries per second over the reference's.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const auto found = run.counters.find("queries");
      if (found != run.counters.end()) rates_[run.benchmark_name()] = found->second.value;
    }
  }
  void PrintRatios() const {
    std::printf("\nplanner / reference A*, queries per second:\n");
    for (const Grid* g : FirstOfEachClass()) {
      const auto p = rates_.find("FindPath/" + g->name);
      const auto a = rates_.find("AStar/" + g->name);
      if (p == rates_.end() || a == rates_.end() || a->second <= 0) continue;
      std::printf("  %-9s %10.0f / %9.0f = %6.1fx\n", g->name.c_str(), p->second, a->second,
                  p->second / a->second);
    }
  }

 private:
  std::map<std::string, double> rates_;
};

template <typename F>
double FastestOfThree(F&& run) {
  double best = 1e30;
  for (int i = 0; i < 3; ++i) {
    const auto t0 = std::chrono::steady_clock::now();
    run();
    const auto t1 = std::chrono::steady_clock::now();
    best = std::min(best, std::chrono::duration<double, std::micro>(t1 - t0).count());
  }
  return best;
}

struct Timing {
  std::vector<double> planner;  // microseconds per query
  std::vector<double> astar;
};

double Percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  const auto i = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
  return v[std::min(i, v.size() - 1)];
}

double PerSecond(const std::vector<double>& us) {
  double total = 0;
  for (double t : us) total += t;
  return total > 0 ? 1e6 * static_cast<double>(us.size()) / total : 0;
}

// Times every query of every room alone; prints the table and whether the planner's tail is
// within the aim: p99 at most A*'s on every class (and at most 2 ms on mazes), median below A*'s.
bool PrintTimingTable() {
  std::map<std::string, Timing> byClass;
  std::vector<std::string> order;
  for (const Grid& g : Rooms()) {
    if (byClass.find(g.name) == byClass.end()) order.push_back(g.name);
    Timing& t = byClass[g.name];
    Scene scene(g);
    AStar astar(g);
    for (const Query& q : Queries(g, 91, kTimedQueries)) {
      t.planner.push_back(FastestOfThree([&] { scene.Plan(q); }));
      t.astar.push_back(FastestOfThree([&] { benchmark::DoNotOptimize(astar.Find(q.start, q.target)); }));
    }
  }
  std::printf("\nquery times per room class (each query alone, fastest of three runs):\n");
  std::printf("  %-9s %7s | %12s %10s %10s | %12s %10s %10s | %s\n", "class", "queries",
              "planner q/s", "median us", "p99 us", "A* q/s", "median us", "p99 us", "aim");
  bool met = true;
  for (const std::string& name : order) {
    const Timing& t = byClass[name];
    const double pm = Percentile(t.planner, 0.5);
    const double p99 = Percentile(t.planner, 0.99);
    const double am = Percentile(t.astar, 0.5);
    const double a99 = Percentile(t.astar, 0.99);
    const bool maze = name.rfind("maze", 0) == 0;
    const bool ok = p99 <= a99 && pm < am && (!maze || p99 <= 2000.0);
    met = met && ok;
    std::printf("  %-9s %7zu | %12.0f %10.1f %10.1f | %12.0f %10.1f %10.1f | %s\n", name.c_str(),
                t.planner.size(), PerSecond(t.planner), pm, p99, PerSecond(t.astar), am, a99,
                ok ? "met" : "missed");
  }
  return met;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  int bad = 0;
  std::printf("plans checked (%d queries per room):\n", kQueries);
  for (const Grid& g : Rooms()) {
    const Check c = Validate(g, Queries(g, 77));
    std::printf("  %-9s reached %3d  stopped short %3d  (A* finds %3d)  through blocked cells %d\n",
                g.name.c_str(), c.reached, c.stopped, c.astarFound, c.bad);
    bad += c.bad;
  }
  {
    const Grid& g = *FirstOfEachClass()[1];
    const std::vector<Query> queries = Queries(g, 78);
    Scene scene(g);
    scene.PlaceAt(queries[0].start);
    Scene::Walk walk;
    scene.Step(queries, walk);
    const long before = g_allocations.load();
    for (const Query& q : queries) scene.Plan(q);
    for (int i = 0; i < 20000; ++i) scene.Step(queries, walk);
    const long allocations = g_allocations.load() - before;
    std::printf("heap allocations in %d plans and 20000 walk steps: %ld\n", kQueries,
                allocations);
    if (allocations != 0) ++bad;
  }
  const bool met = PrintTimingTable();
  std::printf("aim %s\n\n", met ? "met on every class" : "missed");
  for (Grid* g : FirstOfEachClass()) {
    benchmark::RegisterBenchmark(("FindPath/" + g->name).c_str(), BM_FindPath, g);
    benchmark::RegisterBenchmark(("AStar/" + g->name).c_str(), BM_AStar, g);
  }
  for (Grid* g : FirstOfEachClass())
    benchmark::RegisterBenchmark(("NextWalkStep/" + g->name).c_str(), BM_NextWalkStep, g);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return bad == 0 ? 0 : 2;
}
