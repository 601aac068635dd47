// Loading a game at the capacity of the world tables, against unpacking the same game.dat with
// "unzip -p" in the same run. The game is written by a child process, so that the peak memory
// reported (getrusage of this process) is that of loading, not of making the fixture.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/loader/gameloader.h"
#include "engine/world/world.h"
#include "tests/engine/loader/fixturegame.h"

namespace {

using Clock = std::chrono::steady_clock;

// Writes one very large game to a temporary folder and measures how long the engine takes to load
// it and how much memory that needs. A forked child makes the game on the first call of
// GameFolder, and later calls reuse the folder until the program exits. The load benchmark first
// times unzip on the same archive, then loads into a new World in each pass and reports the ratio,
// the peak memory and the size of the tables. Names made from a prefix and a number tie the game's
// tables together, so the numbers used in references must stay within the ranges created.
std::string Name(const char* kind, int n) { return kind + std::to_string(n); }

// Every table at its capacity: 1000 rooms with full walk maps and 200 placed objects each,
// 2000 objects, 300 characters placed once each, 1000 items, 5000 named scripts, 15000 images
// and sounds, 1000 flags, 19 verbs, 99 fonts and the texts of two languages.
fixturegame::Game CapacityGame() {
  fixturegame::Game g;
  g.fonts.assign(99, "Arial;-1;0;12;0;0;0;0;400");
  for (int i = 1; i <= 1000; ++i) g.bools.push_back({Name("flag", i), i % 2 == 0});
  // Cleared first so that exactly 19 remain, whatever a new Game starts with; the cutscenes below
  // are cleared for the same reason.
  g.verbs.clear();
  for (int i = 1; i <= 19; ++i) g.verbs.push_back({Name("verb", i), Name("Verb ", i)});
  for (int i = 1; i <= 15000; ++i) {
    g.images.push_back({Name("img", i), "C:\\gfx\\" + Name("img", i) + ".png"});
    g.sounds.push_back({Name("snd", i), "C:\\sfx\\" + Name("snd", i) + ".wav"});
  }
  for (int i = 1; i <= 1000; ++i) {
    fixturegame::Item item{Name("item", i), {}, 20};
    for (int s = 1; s <= 10; ++s) item.frames.push_back({s, 1, Name("img", i), "", "say(a;b)"});
    g.items.push_back(item);
  }
  for (int i = 1; i <= 2000; ++i) {
    fixturegame::Object object;
    object.name = Name("obj", i);
    // Two frames for each of ten states make 20 per object, 40000 in all. The highest image named
    // is img2001, well inside the 15000 created.
    for (int s = 1; s <= 10; ++s) {
      object.frames.push_back({s, 1, Name("img", i), Name("img", i + 1), "sound(x;1)", 1, 2, 3, 4});
      object.frames.push_back({s, 2, Name("img", i), "", "", 1, 2, 0, 0});
    }
    g.objects.push_back(object);
  }
  for (int i = 1; i <= 300; ++i) {
    fixturegame::Character character;
    character.name = Name("char", i);
    character.walkSound = "steps";
    for (int a = 1; a <= 36; ++a) {
      // a * f reaches at most 36 * 8 = 288, so each name refers to an existing image. The 300
      // characters come to 86400 frames.
      for (int f = 1; f <= 8; ++f) character.frames.push_back({a, f, Name("img", a * f), "", ""});
    }
    g.characters.push_back(character);
    g.placed.push_back({Name("placed", i), Name("char", i), Name("room", i), 100, 200, 1, true});
  }
  const std::string walkmap = fixturegame::WalkmapLine(true, {{1, 1}, {192, 96}}, {{5, 5}});
  for (int r = 1; r <= 1000; ++r) {
    fixturegame::Room room;
    room.name = Name("room", r);
    room.background = Name("img", r);
    room.walkmap = walkmap;
    room.script = {"on (enter) {", "  textout(1;hello)", "}"};
    room.cells = {{5, 5, {"walk(1)"}, false}};
    for (int o = 1; o <= 200; ++o) {
      // The remainder plus one keeps the number within 1 to 2000: room 1 starts at obj3, and room
      // 1000 ends at obj1201.
      room.objects.push_back({Name("r", r) + Name("o", o), Name("obj", (r + o) % 2000 + 1), o, o,
                              1, 1, 10, {"on (click) {}"}});
    }
    g.rooms.push_back(room);
  }
  g.cutscenes.clear();
  g.cutscenes.push_back({"Intro", {"loadroom(room1)"}});
  // Starts at 2 because Intro is the first, which makes 5000 scripts together.
  for (int i = 2; i <= 5000; ++i) {
    g.cutscenes.push_back({Name("script", i), {"if_x {", "  speech(a;|#00001#| hi)", "}",
                                               "(* comment *)", "wait(1)"}});
  }
  fixturegame::Lines texts(5000, "Some text of the game");
  // Nine lists of 5000 lines for each of two languages, 90000 lines in all.
  g.languages = fixturegame::Languages(
      {{"origin", {texts, texts, texts, texts, texts, texts, texts, texts, texts}},
       {"Deutsch", {texts, texts, texts, texts, texts, texts, texts, texts, texts}}});
  return g;
}

// The first call creates the game and waits for it, so callers make that call before they start
// timing.
const std::filesystem::path& GameFolder() {
  static const std::filesystem::path folder = [] {
    char pattern[] = "/tmp/quenplay-loader-bench.XXXXXX";
    const std::filesystem::path dir = mkdtemp(pattern);
    const pid_t child = fork();
    // The big Game structure lives in the child alone and never enters this process's peak. _exit
    // ends the child without running the exit handlers and static destructors it inherited from
    // the parent.
    if (child == 0) _exit(fixturegame::WriteGame(dir, CapacityGame()) ? 0 : 1);
    int status = 0;
    waitpid(child, &status, 0);
    // The exit code has meaning only after a normal exit, so a child killed by a signal is caught
    // by the first test.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      std::fprintf(stderr, "the capacity game could not be written\n");
      std::exit(1);
    }
    return dir;
  }();
  // Constructed after folder and therefore destroyed before it, so the path is still valid in the
  // destructor. The error_code overload keeps a failed removal from throwing there.
  static const struct Cleanup {
    ~Cleanup() {
      std::error_code ec;
      std::filesystem::remove_all(folder, ec);
    }
  } cleanup;
  return folder;
}

std::string UnzipCommand() {
  return "unzip -p '" + (GameFolder() / "data/game.dat").string() + "' > /dev/null";
}

// Seconds of one "unzip -p" of game.dat, the best of three.
double UnzipSeconds() {
  // Measured once and kept. A failed command gives 0.0, which BM_LoadCapacityGame takes as having
  // no ratio to report.
  static const double seconds = [] {
    double best = 1e9;
    for (int i = 0; i < 3; ++i) {
      const auto start = Clock::now();
      if (std::system(UnzipCommand().c_str()) != 0) return 0.0;
      best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
    }
    return best;
  }();
  return seconds;
}

// Linux gives ru_maxrss in kilobytes. It is the highest value since the process began, not the
// current use, and RUSAGE_SELF leaves child processes out.
double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_UnzipGameDat(benchmark::State& state) {
  const std::string command = UnzipCommand();
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) state.SkipWithError("unzip failed");
  }
  state.counters["archive_MB"] =
      static_cast<double>(std::filesystem::file_size(GameFolder() / "data/game.dat")) / 1e6;
}
BENCHMARK(BM_UnzipGameDat)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LoadCapacityGame(benchmark::State& state) {
  const double unzip = UnzipSeconds();
  const quenplay::GameDataRequest request{GameFolder(), {}, "capacity"};
  double total = 0.0;
  double tables = 0.0;
  for (auto _ : state) {
    auto world = std::make_unique<quenplay::World>();
    quenplay::GameData data;
    std::string error;
    // This separate clock covers LoadGameData alone; the benchmark's own time also includes
    // creating the World. The ratio is taken from this one.
    const auto start = Clock::now();
    if (!quenplay::LoadGameData(*world, request, data, error)) {
      state.SkipWithError(error.c_str());
      break;
    }
    total += std::chrono::duration<double>(Clock::now() - start).count();
    state.PauseTiming();
    // Has to be read before the reset below, which destroys the World.
    tables = static_cast<double>(world->AllocatedBytes()) / 1e6;
    world.reset();  // freeing the tables is not part of the load
    state.ResumeTiming();
  }
  // For example, 2 s over 4 loads is 0.5 s per load; with 0.25 s for unzip the ratio is 2.
  const double perLoad = total / static_cast<double>(state.iterations());
  state.counters["ratio_to_unzip"] = unzip > 0.0 ? perLoad / unzip : 0.0;
  state.counters["unzip_ms"] = unzip * 1000.0;
  state.counters["peak_MB"] = PeakMegabytes();
  state.counters["tables_MB"] = tables;
}
BENCHMARK(BM_LoadCapacityGame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
