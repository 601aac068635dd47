// Saving and loading a game at the capacity of the world tables (1000 rooms with walk maps and
// 200 objects each, 300 placed characters, 1000 items, 5000 named scripts with text-scene
// flags, 1000 booleans, 3000 variables, every timer, function slot and text slot), against
// writing and reading the same bytes line by line through one buffered stream in the same run.
// The save replaces its file through a temporary file that is flushed to disk, so the writing
// baseline is measured both without and with that flush. Each is run in 7 rounds of 5,
// interleaved at random with the others so that a busy machine slows all alike; the ratios of
// the medians are printed at the end; the aim is at most 2 for each.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/common/ratioreporter.h"
#include "common/text/lines.h"
#include "engine/logic/steprandom.h"
#include "engine/saves/savegames.h"
#include "engine/saves/savereader.h"
#include "engine/saves/savewriter.h"
#include "engine/world/world.h"

namespace {

namespace fs = std::filesystem;
using quenplay::World;

std::string Name(const char* kind, int n) { return kind + std::to_string(n); }

// The loops start at 1 and leave index 0 as it is. References between the tables agree: characters
// stand in filled rooms, inventories and function slots use filled items and scripts, text lines
// mention filled variables, and group members are objects of room 1.
void FillCapacity(World& w) {
  w.game.GameWidth = 640;
  w.game.GameHeight = 480;
  for (int r = 1; r <= 1000; ++r) {
    quenplay::Rroom& room = w.Rooms[r];
    room.name = Name("room", r);
    for (int x = 1; x <= 192; ++x) {
      // The first row depends on the room: room 39 fills rows 69 to 96, room 40 rows 30 to 96. In
      // room 1, cell (2, 31) is blocked because 2 * 31 + 1 = 63 divides by 7.
      for (int y = 30 + r % 40; y <= 96; ++y)
        room.walkmap.cell(x, y).blocked = (x * y + r) % 7 == 0;
    }
    for (int k = 1; k <= 200; ++k) {
      quenplay::Rroomobj& o = room.objects[k];
      o.name = room.name + Name("_obj", k);
      o.objName = Name("obj", k);
      o.state = 1 + k % 3;
      o.x = static_cast<float>(k * 3);
      o.y = static_cast<float>(r % 480);
      o.targetX = k * 3;
      o.speed = 1.5;
    }
  }
  w.RoomCount = 1000;
  for (int i = 1; i <= 300; ++i) {
    quenplay::Rroomchar& c = w.RoomChars[i];
    c.name = Name("char", i);
    c.room = Name("room", i);
    c.x = 100.25F + static_cast<float>(i);
    c.y = 300.5F;
    c.walkSound = "steps";
    for (int n = 1; n <= 5; ++n) {
      for (int k = 1; k <= 4; ++k) {
        // Inventory 5 gets item5, item10, item15 and item20 with counts 1 to 4. Name and count are
        // pushed together, so one index serves both lists.
        c.inventories[n].push_back(Name("item", k * n));
        c.counts[n].push_back(k);
      }
    }
  }
  w.RoomCharCount = 300;
  for (int i = 1; i <= 1000; ++i) w.Items[i].name = Name("item", i);
  w.ItemCount = 1000;
  for (int s = 1; s <= 5000; ++s) {
    w.Cutscenes[s].name = Name("script", s);
    w.Cutscenes[s].script = {"speech(hero; \"Hello\")", "wait(1)"};
    // One script in five gets flags, 1000 in all; script 10 is set with 2, 2 and 1, since 1 + 10 %
    // 9 is 2.
    if (s % 5 == 0) w.TextMode.flags.Set(s, 1 + s % 9, 1 + s % 9, 1);
  }
  w.CutsceneCount = 5000;
  for (int i = 1; i <= 1000; ++i) w.GameBools[i] = {Name("flag", i), i % 2 == 0};
  for (int i = 1; i <= 3000; ++i) {
    // Every third variable holds a text with a semicolon and a blank inside, the others an empty
    // one. Variable 3 gets "A text; number 3", 3 and 1.5.
    w.GameVars[i] = {Name("var", i), i % 3 == 0, i % 3 == 0 ? Name("A text; number ", i) : "", i,
                     i * 0.5};
  }
  for (int i = 1; i <= 100; ++i) {
    w.FunctionSlots[i].name = Name("script", i);
    w.FunctionSlots[i].count = 3;
    w.ScriptTimers[i] = {Name("setnum(t;", i) + ")", 100 + i};
  }
  for (int i = 1; i <= 1000; ++i) {
    w.TextLines[i].source = Name("Text [var", i) + "]";
    w.TextLines[i].shown = Name("Text ", i);
    w.TextLines[i].active = true;
  }
  for (int g = 1; g <= 25; ++g) {
    w.Groups[g].name = Name("group", g);
    for (int m = 1; m <= 20; ++m) w.Groups[g].members[m] = Name("room1_obj", m);
  }
  w.view.FadeState = "leer";
}

fs::path MakeFolder() {
  // mkdtemp writes the chosen name over the X characters, so this must be a writable array and not
  // a pointer to a literal.
  char tmpl[] = "/tmp/quendrel-saves-bench-XXXXXX";
  return mkdtemp(tmpl);
}

// Members are built in the order they are declared, and saves takes the world, the folder and the
// random source, so it must stay below them. The constructor body then makes the folders and fills
// the world before anything is saved.
struct Fixture {
  Fixture() {
    fs::create_directories(dir / "saves");
    fs::create_directories(dir / "data/temp");
    FillCapacity(*world);
    bytes = quenplay::WriteSaveGame(*world);
    lines = common::SplitLines(bytes);
    // Slot 1 is the file that BM_Load and BM_ReadBaseline read; BM_Save writes slot 2 and so
    // leaves it alone.
    saves.SaveGame(1);
  }
  ~Fixture() { fs::remove_all(dir); }

  fs::path dir = MakeFolder();
  std::unique_ptr<World> world = std::make_unique<World>();
  quenplay::StepRandom random{1};
  quenplay::SaveGames saves{*world, dir, random};
  std::string bytes;
  std::vector<std::string> lines;
};

// The fixture is built on the first call and shared by the benchmarks. They call this before their
// timed loop, so filling the world is not measured; its folder is removed when the program exits.
Fixture& Shared() {
  static Fixture fixture;
  return fixture;
}

void BM_Save(benchmark::State& state) {
  Fixture& f = Shared();
  for (auto _ : state) {
    if (!f.saves.SaveGame(2)) state.SkipWithError("save failed");
  }
  state.counters["MB"] = static_cast<double>(f.bytes.size()) / 1e6;
}

// Mode "wb" empties the file on each call, so every pass writes the full content again. The line
// ends are added here as CR LF.
void WriteLines(const Fixture& f, bool flush) {
  const fs::path file = f.dir / "baseline.txt";
  std::FILE* out = std::fopen(file.c_str(), "wb");
  for (const std::string& line : f.lines) {
    std::fwrite(line.data(), 1, line.size(), out);
    std::fwrite("\r\n", 1, 2, out);
  }
  if (flush) {
    // The stream's own buffer must reach the system first, since fsync knows nothing of bytes
    // still held in the stream.
    std::fflush(out);
    fsync(fileno(out));
  }
  std::fclose(out);
}

void BM_WriteBaseline(benchmark::State& state) {
  Fixture& f = Shared();
  for (auto _ : state) WriteLines(f, false);
}

void BM_WriteFlushedBaseline(benchmark::State& state) {
  Fixture& f = Shared();
  for (auto _ : state) WriteLines(f, true);
}

void BM_Load(benchmark::State& state) {
  Fixture& f = Shared();
  for (auto _ : state) {
    f.saves.LoadGame(1);
    benchmark::DoNotOptimize(f.world->GameVars[3000].value);
  }
  // The outcome is read from the last console message, once and after the loop, so the check adds
  // nothing to the measured time. When it differs, that message becomes the error text.
  if (f.world->Console.log.empty() || f.world->Console.log.back() != "\xA6Saveslot 1 loaded.") {
    state.SkipWithError(
        ("load failed: " +
         (f.world->Console.log.empty() ? std::string() : f.world->Console.log.back()))
            .c_str());
  }
}

// The first half of a load: reading the bytes into fresh tables (no file, no applying).
void BM_LoadRead(benchmark::State& state) {
  Fixture& f = Shared();
  for (auto _ : state) {
    // The tables are new in each pass, so building and freeing them counts towards the time.
    quenplay::SaveGameData data;
    std::string error;
    if (!quenplay::ReadSaveGame(f.bytes, *f.world, data, error)) state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(data.objects.size());
  }
}

void BM_ReadBaseline(benchmark::State& state) {
  Fixture& f = Shared();
  const fs::path file = f.dir / "saves/save.001";
  for (auto _ : state) {
    std::FILE* in = std::fopen(file.c_str(), "rb");
    std::vector<std::string> read;
    char* line = nullptr;
    std::size_t capacity = 0;
    ssize_t length = 0;
    // getline allocates and grows one buffer that serves all lines, which is why it is freed only
    // after the loop. The length includes the line end, so an empty line still counts as more than
    // 0; at the end of the file it is -1.
    while ((length = getline(&line, &capacity, in)) > 0)
      read.emplace_back(line, static_cast<std::size_t>(length));
    std::free(line);
    std::fclose(in);
    benchmark::DoNotOptimize(read.size());
  }
}

// 7 rounds of 5 iterations each, in real time.
void Rounds(benchmark::internal::Benchmark* b) {
  // These settings become part of the reported names, as in "/iterations:5/repeats:7/real_time",
  // so the names looked up in main must change with them.
  b->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5)->Repetitions(7);
}

BENCHMARK(BM_Save)->Apply(Rounds);
BENCHMARK(BM_WriteBaseline)->Apply(Rounds);
BENCHMARK(BM_WriteFlushedBaseline)->Apply(Rounds);
BENCHMARK(BM_Load)->Apply(Rounds);
BENCHMARK(BM_LoadRead)->Apply(Rounds);
BENCHMARK(BM_ReadBaseline)->Apply(Rounds);

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> arguments(argv, argv + argc);
  char interleave[] = "--benchmark_enable_random_interleaving=true";
  char aggregates[] = "--benchmark_report_aggregates_only=true";
  // The two flags go right after the program name and before the caller's own, which are parsed
  // later and can override them.
  arguments.insert(arguments.begin() + 1, {interleave, aggregates});
  int count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, arguments.data());
  benchsupport::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // Prints nothing for a pair when the reporter has no ratio for it.
  const auto ratio = [&](const char* ours, const char* theirs) {
    if (const auto r = reporter.Ratio(ours, theirs)) {
      std::printf("%s / %s = %.2f (aim: at most 2)\n", ours, theirs, *r);
    }
  };
  ratio("BM_Save/iterations:5/repeats:7/real_time_median",
        "BM_WriteBaseline/iterations:5/repeats:7/real_time_median");
  ratio("BM_Save/iterations:5/repeats:7/real_time_median",
        "BM_WriteFlushedBaseline/iterations:5/repeats:7/real_time_median");
  ratio("BM_Load/iterations:5/repeats:7/real_time_median",
        "BM_ReadBaseline/iterations:5/repeats:7/real_time_median");
  benchmark::Shutdown();
  return 0;
}
