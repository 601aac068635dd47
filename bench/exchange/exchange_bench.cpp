// Export and import of a project with 200 MB of media through the project exchange archive,
// each set against Info-ZIP's zip -0 -r and unzip of the same files in the same run. The ratios
// are printed at the end; the aim is at most 1.5 for each.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <random>

#include "bench/common/ratioreporter.h"
#include "common/file/atomicfile.h"
#include "editor/exchange/exchangecommands.h"
#include "editor/files/filecommands.h"
#include "editor/model/allesneu.h"
#include "editor/pools/mediatables.h"
#include "platform/fs/diskname.h"

namespace {

using namespace quendrel;
namespace fs = std::filesystem;

// Creates a project with noise media in a temporary folder, saves it, and times four jobs on it:
// export, zip, import and unzip. The first two leave their archives behind as input for the last
// two, which make a missing archive themselves when a filter skipped the earlier benchmark. Source
// project and media are shared by all four, while each import gets a new session of its own. main
// then pairs each job with its baseline by benchmark name.
constexpr int kImages = 60;   // 2.5 MB each, in three pool folders
constexpr int kSounds = 40;   // 1.25 MB each
constexpr int kMusic = 4;     // 3 MB each

struct QuietPrompter : FilePrompter, ExchangePrompter {
  // Given for both export and import choices. The fixture sets it for the source session; the
  // sessions in BM_Import leave it empty, since ImportProjectInto takes the archive path as an
  // argument.
  fs::path file;
  Answer AskYesNoCancel(const std::string&, const std::string&) override { return Answer::Cancel; }
  void ShowMessage(const std::string& text) override { std::fprintf(stderr, "%s\n", text.c_str()); }
  std::optional<fs::path> ChooseProjectToOpen(const fs::path&) override { return std::nullopt; }
  std::optional<fs::path> ChooseProjectToSave(const fs::path&, const std::string&) override { return std::nullopt; }
  std::optional<fs::path> ChooseFileInFolder() override { return std::nullopt; }
  std::optional<fs::path> ChooseExportFile(ExchangeFile, const std::string&) override { return file; }
  std::optional<fs::path> ChooseImportFile(ExchangeFile) override { return file; }
  void ShowError(const std::string& text) override { std::fprintf(stderr, "%s\n", text.c_str()); }
  void ShowInformation(const std::string&) override {}
};

struct SavingHost : ExchangeHost {
  ProjectFileCommands* commands = nullptr;
  void RunProjectSave() override { commands->Save(); }
};

// An editor session around one project.
struct Session {
  Project project;
  PoolTrees trees;
  QuietPrompter prompter;
  FileCommandHost fileHost;
  SavingHost host;
  // Members are initialised in the order they are declared, so files must stay below the five
  // members it is given, and exchange below files.
  ProjectFileCommands files{project, trees, prompter, fileHost, FileCommandOptions{}};
  ExchangeCommands exchange{project, trees, files, prompter, host, {}};
  Session() {
    allesneu(project, "Big", nullptr);
    ResetPoolTrees(trees);
    project.gamesetup.makebackup = false;
    // Points into this same object, so a Session has to stay where it was built: a copy's host
    // would still save through the original's files.
    host.commands = &files;
  }
};

struct Fixture {
  fs::path dir, media, adz;
  Session source;
  uint64_t mediaBytes = 0;

  // Writes one noise file and registers it twice: in the media table through mediaadd, and as a
  // node in the pool tree under the name without extension. The kind selects the table and also
  // indexes kMediaKinds for the node's image, so it must be a valid index there.
  void Add(int kind, TreeNode* folder, const std::string& name, const std::string& ext, size_t size, std::mt19937& noise) {
    std::string bytes(size, '\0');
    // Fills four bytes per draw and stops before a partial group: a size of 10 would leave bytes 8
    // and 9 zero. The sizes used here are all multiples of four.
    for (size_t i = 0; i + 4 <= size; i += 4) {
      const uint32_t v = noise();
      bytes.replace(i, 4, reinterpret_cast<const char*>(&v), 4);
    }
    const fs::path file = media / (name + ext);
    common::ReplaceFile(file, bytes);
    mediaBytes += size;
    mediaadd(source.project, kind, platform::FromDiskName(file));
    folder->AddChild(name, kMediaKinds[static_cast<size_t>(kind)].image);
  }

  Fixture() {
    char tmpl[] = "/tmp/quendrel-bench-XXXXXX";
    dir = mkdtemp(tmpl);
    media = dir / "media";
    adz = dir / "Big.adz";
    fs::create_directories(media);
    // Passed on by reference, so each file continues the sequence and gets different bytes, while
    // the fixed seed repeats the whole set in every run.
    std::mt19937 noise(11);
    PoolTrees& trees = source.trees;
    // Pictures are dealt out by i % 3: picture0 goes to rooms, picture1 to objects, picture2 to
    // the root itself, 20 to each place.
    TreeNode* folders[] = {trees.media.Root(kImageMedia)->AddChild("rooms", kFolderNode),
                           trees.media.Root(kImageMedia)->AddChild("objects", kFolderNode),
                           trees.media.Root(kImageMedia)};
    for (int i = 0; i < kImages; ++i)
      Add(kImageMedia, folders[i % 3], "picture" + std::to_string(i), ".png", 5 << 19, noise);
    for (int i = 0; i < kSounds; ++i)
      Add(kSoundMedia, trees.media.Root(kSoundMedia), "sound" + std::to_string(i), ".wav", 5 << 18, noise);
    for (int i = 0; i < kMusic; ++i)
      Add(kMusicMedia, trees.media.Root(kMusicMedia), "tune" + std::to_string(i), ".ogg", 3 << 20, noise);
    // The folder has to be known and the media registered before Save. The zip commands name
    // Big.adv next to media, so the project file must be on disk before they run.
    source.project.ProjectDir = platform::FromDiskName(dir);
    source.files.Save();
    source.prompter.file = adz;
  }
  ~Fixture() { fs::remove_all(dir); }
};

// Built on the first call, outside the timed loops, and removed with its whole folder at program
// exit.
Fixture& Shared() {
  static Fixture fixture;
  return fixture;
}

int Shell(const std::string& command) { return std::system(command.c_str()); }

void BM_Export(benchmark::State& state) {
  Fixture& f = Shared();
  for (auto _ : state) {
    state.PauseTiming();
    // Removes the archive before a pass and not after it, so the last export stays for BM_Import.
    fs::remove(f.adz);
    state.ResumeTiming();
    if (f.source.exchange.exportierenExecute() != CommandResult::Done) state.SkipWithError("the export failed");
  }
  // Decimal megabytes: 60 * 2621440 + 40 * 1310720 + 4 * 3145728 = 222298112 bytes gives about
  // 222.3.
  state.counters["MB"] = static_cast<double>(f.mediaBytes) / 1e6;
}

void BM_ZipBaseline(benchmark::State& state) {
  Fixture& f = Shared();
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove(f.dir / "baseline.zip");
    state.ResumeTiming();
    if (Shell("cd '" + f.dir.string() + "' && zip -0 -r -q baseline.zip media Big.adv") != 0) state.SkipWithError("zip failed");
  }
}

void BM_Import(benchmark::State& state) {
  Fixture& f = Shared();
  // Needed when BM_Export was filtered out; it runs before the loop and is not timed.
  if (!fs::exists(f.adz)) f.source.exchange.exportierenExecute();
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(f.dir / "imported");
    // A new session for each pass keeps one import from adding to the project of the last. Its
    // construction is not timed, its destruction at the end of the pass is.
    auto session = std::make_unique<Session>();
    state.ResumeTiming();
    if (session->exchange.ImportProjectInto(f.adz, f.dir / "imported") != CommandResult::Done)
      state.SkipWithError("the import failed");
  }
}

void BM_UnzipBaseline(benchmark::State& state) {
  Fixture& f = Shared();
  if (!fs::exists(f.dir / "baseline.zip")) Shell("cd '" + f.dir.string() + "' && zip -0 -r -q baseline.zip media Big.adv");
  for (auto _ : state) {
    state.PauseTiming();
    // Clears the target so that each pass creates all files anew; -o below keeps unzip from
    // stopping to ask about overwriting.
    fs::remove_all(f.dir / "unzipped");
    state.ResumeTiming();
    if (Shell("unzip -q -o '" + (f.dir / "baseline.zip").string() + "' -d '" + (f.dir / "unzipped").string() + "'") != 0)
      state.SkipWithError("unzip failed");
  }
}

// Benchmarks run in the order registered here, which puts each archive's writer before its reader.
// The count of 5 appears again in the names main builds, so both must change together.
BENCHMARK(BM_Export)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_ZipBaseline)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_Import)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_UnzipBaseline)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchsupport::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const std::pair<const char*, const char*> pairs[] = {{"BM_Export", "BM_ZipBaseline"}, {"BM_Import", "BM_UnzipBaseline"}};
  // A pair with a missing half is passed over, so a filtered run prints just the ratios it can
  // form.
  for (const auto& [ours, theirs] : pairs)
    if (const auto r = reporter.Ratio(std::string(ours) + "/iterations:5/real_time", std::string(theirs) + "/iterations:5/real_time"))
      std::printf("%s / %s = %.2f (aim: at most 1.5)\n", ours, theirs, *r);
  benchmark::Shutdown();
  return 0;
}
