// A whole game build of a project with about 200 MB of media (noise pictures as PNG, a few of
// them with alpha, and noise sounds), compared with Info-ZIP's zip -0 -r of the same media files
// in the same run. The ratio is printed at the end; the aim is at most 1.3.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <random>

#include "bench/common/ratioreporter.h"
#include "common/file/atomicfile.h"
#include "editor/builder/builtinfont.h"
#include "editor/builder/gamebuilder.h"
#include "editor/files/filecommands.h"
#include "editor/model/allesneu.h"
#include "platform/fs/diskname.h"
#include "platform/image/pngcodec.h"

namespace {

using namespace quendrel;
namespace fs = std::filesystem;

// Builds one temporary project on disk and times two jobs over its media: a complete game build
// through GameBuilder, and a zip run from the shell. The fixture is made on first use and shared,
// so both jobs read the very same files. The build gets its answers from a prompter that opens no
// dialog and saves through a host tied to the project's own file commands. After both benchmarks
// have run, main takes their times from the reporter and prints the ratio.
constexpr int kOpaquePictures = 56;  // 1024 x 768 noise, about 2.4 MB each as PNG
constexpr int kAlphaPictures = 4;    // 512 x 512 with alpha: made into pairs
constexpr int kSounds = 40;          // 1.5 MB each

// Nothing here waits for a user: questions are answered with Cancel, false or no path, and
// messages go to stderr. The one real answer is the game path, so executable must be set before a
// build asks for it.
struct QuietPrompter : FilePrompter, BuildPrompter {
  Answer AskYesNoCancel(const std::string&, const std::string&) override { return Answer::Cancel; }
  void ShowMessage(const std::string& text) override { std::fprintf(stderr, "%s\n", text.c_str()); }
  std::optional<fs::path> ChooseProjectToOpen(const fs::path&) override { return std::nullopt; }
  std::optional<fs::path> ChooseProjectToSave(const fs::path&, const std::string&) override { return std::nullopt; }
  std::optional<fs::path> ChooseFileInFolder() override { return std::nullopt; }
  void ShowError(const std::string& text) override { std::fprintf(stderr, "%s\n", text.c_str()); }
  bool AskYesNo(const std::string&) override { return false; }
  std::optional<fs::path> ChooseGameExecutable(const fs::path&, const std::string&) override { return executable; }
  fs::path executable;
};

struct SavingHost : BuildHost {
  // Not owned; it must be set before the first RunProjectSave, which dereferences it unchecked.
  ProjectFileCommands* commands = nullptr;
  void RunProjectSave() override { commands->Save(); }
};

// Members are destroyed in reverse order, so commands goes before the project, trees, prompter and
// fileHost it was created with.
struct Fixture {
  fs::path dir, media, game;
  Project project;
  PoolTrees trees;
  QuietPrompter prompter;
  FileCommandHost fileHost;
  SavingHost host;
  std::unique_ptr<ProjectFileCommands> commands;
  uint64_t mediaBytes = 0;

  // Writes the file first, then fills the table's first free entry with its name and path. The
  // table must still have a free entry.
  void AddMedia(mediaspeicher& table, const std::string& name, const fs::path& file, const std::string& bytes) {
    common::ReplaceFile(file, bytes);
    mediaBytes += bytes.size();
    MediaEntry& e = *table.Edit(table.FirstFree());
    e.name = name;
    e.path = platform::FromDiskName(file);
  }

  Fixture() {
    // mkdtemp replaces the X's in place, so the template has to be a writable array.
    char tmpl[] = "/tmp/quendrel-bench-XXXXXX";
    dir = mkdtemp(tmpl);
    media = dir / "media";
    game = dir / "game" / "Big";
    fs::create_directories(media);
    fs::create_directories(dir / "editor" / "data");
    common::ReplaceFile(dir / "editor" / "data" / "engine.dat", std::string(4 << 20, 'E'));
    WriteBuiltInFontArchive(dir / "editor" / "data" / "font.dat");

    allesneu(project, "Big", nullptr);
    ResetPoolTrees(trees);
    // Must match the name of the cutscene stored as entry 1 below.
    project.gamesetup.startskript = "intro";
    project.gamesetup.bedienfeld = false;
    project.gamesetup.makebackup = false;
    *project.Fonts.Edit(1) = RFont{"DejaVu Sans", false, false, 12, 0, 0, 0, 0, 0};
    *project.Cutscenes.Edit(1) = Rcutscene{"intro", {"speech(hero; \"Hello.\")"}};
    // The fixed seed gives the same media in every run. Noise hardly compresses, so an opaque
    // picture stays near 1024 * 768 * 3 = 2359296 bytes as PNG.
    std::mt19937 noise(7);
    for (int i = 0; i < kOpaquePictures + kAlphaPictures; ++i) {
      const bool alpha = i >= kOpaquePictures;
      platform::Image image = platform::MakeImage(alpha ? 512 : 1024, alpha ? 512 : 768);
      for (size_t p = 0; p < image.pixels.size(); ++p)
        image.pixels[p] = p % 4 == 3 ? static_cast<uint8_t>(alpha ? noise() : 255) : static_cast<uint8_t>(noise());
      std::string png;
      platform::EncodePng(image, png);
      const std::string name = "picture" + std::to_string(i);
      AddMedia(project.Images, name, media / (name + ".png"), png);
    }
    for (int i = 0; i < kSounds; ++i) {
      // 3 << 19 is 1572864 bytes, all of them noise without a WAV header.
      std::string bytes(3 << 19, '\0');
      for (char& c : bytes) c = static_cast<char>(noise());
      const std::string name = "sound" + std::to_string(i);
      AddMedia(project.Sounds, name, media / (name + ".wav"), bytes);
    }
    project.ProjectDir = platform::FromDiskName(dir);
    project.EditorDir = platform::FromDiskName(dir / "editor");
    commands = std::make_unique<ProjectFileCommands>(project, trees, prompter, fileHost, FileCommandOptions{});
    host.commands = commands.get();
    prompter.executable = game;
  }
  ~Fixture() { fs::remove_all(dir); }
};

// The static is built on the first call, which both benchmarks make before their timed loop.
Fixture& Shared() {
  static Fixture fixture;
  return fixture;
}

void BM_Build(benchmark::State& state) {
  Fixture& f = Shared();
  for (auto _ : state) {
    state.PauseTiming();
    // Each pass starts with an empty game folder and the same two project flags, whatever the pass
    // before left behind.
    fs::remove_all(f.game.parent_path());
    fs::create_directories(f.game.parent_path());
    f.project.GameBuiltBefore = false;
    f.project.ProjectModified = true;
    // Constructed while the clock is paused, but destroyed at the end of the pass, when it is
    // running again.
    GameBuilder builder(f.project, f.prompter, f.host, {f.dir / "editor" / "data"});
    state.ResumeTiming();
    if (RunBuild(builder) != BuildOutcome::Created) state.SkipWithError("the build failed");
  }
  state.counters["MB"] = static_cast<double>(f.mediaBytes) / 1e6;
}

void BM_ZipBaseline(benchmark::State& state) {
  Fixture& f = Shared();
  for (auto _ : state) {
    state.PauseTiming();
    // zip updates an archive that already exists, so the old one has to go for each pass to do the
    // full work.
    fs::remove(f.dir / "baseline.zip");
    state.ResumeTiming();
    const std::string command = "cd '" + f.dir.string() + "' && zip -0 -r -q baseline.zip media";
    if (std::system(command.c_str()) != 0) state.SkipWithError("zip failed");
  }
}

// Real time is needed because zip works in a child process, whose CPU time is not counted here.
// The iteration count becomes part of the benchmark's name, so a change here must be repeated in
// the names main looks up.
BENCHMARK(BM_Build)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_ZipBaseline)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchsupport::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // Holds no value when a filter left one of the two out; then no ratio is printed.
  if (const auto r = reporter.Ratio("BM_Build/iterations:3/real_time", "BM_ZipBaseline/iterations:3/real_time"))
    std::printf("BM_Build / BM_ZipBaseline = %.2f (aim: at most 1.3)\n", *r);
  benchmark::Shutdown();
  return 0;
}
