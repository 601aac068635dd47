// Peak memory of a game run: start-up of a game folder without a visible window, 100 frames,
// shutdown, all in this process; getrusage gives the peak. The game folder is the first
// argument (a built game, such as the demo), else a small fixture game written by a child
// process, so that making it does not count.
//   bench_startup [GAMEDIR] [benchmark flags]
// The game runs in place: saves/ and saves.ini are made in GAMEDIR when missing.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/app/gameapp.h"
#include "platform/fs/removetree.h"
#include "tests/engine/startup/startupfixture.h"

namespace {

std::filesystem::path gGameFolder;

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

std::filesystem::path MakeTempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "quenplay-bench.XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return {};
  return pattern;
}

void StartupAnd100Frames(benchmark::State& state) {
  const double before = PeakMegabytes();
  const std::filesystem::path lock = MakeTempFolder();
  int code = 0;
  int frames = 0;
  for (auto _ : state) {
    quenplay::GameAppOptions options;
    options.request = {gGameFolder, gGameFolder.filename().string(), {"-window"}};
    options.lockFolder = lock;
    options.hidden = true;
    options.frameLimit = 100;
    quenplay::GameApp app(options);
    code = app.Run();
    frames = app.FramesRun();
  }
  platform::RemoveFolderTree(lock);
  if (code != quenplay::kExitOk) state.SkipWithError("the game did not start");
  state.counters["frames"] = frames;
  state.counters["rss_before_MB"] = before;
  state.counters["peak_rss_MB"] = PeakMegabytes();
}
BENCHMARK(StartupAnd100Frames)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  std::filesystem::path made;
  if (argc > 1) {
    gGameFolder = std::filesystem::absolute(argv[1]);
  } else {
    made = MakeTempFolder();
    gGameFolder = made / "game";
    const pid_t child = fork();
    if (child == 0) _exit(startupfixture::WriteGameFolder(gGameFolder) ? 0 : 1);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      std::fprintf(stderr, "the fixture game could not be written\n");
      return 1;
    }
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (!made.empty()) platform::RemoveFolderTree(made);
  return 0;
}
