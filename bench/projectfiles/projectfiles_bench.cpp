// Save and open of a project at capacity (1000 rooms with walkmaps, 2000 objects, 5000 named
// scripts), each compared with Info-ZIP's zip -9 and unzip of the same four text files in the
// same run. The ratios are printed at the end; the aim is at most 1.5 for both.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "bench/common/ratioreporter.h"
#include "common/file/atomicfile.h"
#include "editor/files/projectcontainer.h"

namespace {

using namespace quendrel;
namespace fs = std::filesystem;

// Builds the capacity project in memory, then puts it on disk twice: as four loose text files for
// zip, and as Capacity.adv for the open benchmarks. The order matters, because the texts and the
// container are both written from the finished project and trees.
struct Fixture {
  Project project;
  PoolTrees trees;
  fs::path dir;
  ProjectTexts texts;

  Fixture() {
    // mkdtemp replaces the six X's in place, so the template has to be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/quendrel-bench-XXXXXX";
    dir = mkdtemp(tmpl);
    project.gamesetup.projectname = "Capacity";
    ResetPoolTrees(trees);
    for (int i = 1; i <= 2000; ++i) {
      Robj& o = *project.Objects.Edit(i);
      o.name = "object" + std::to_string(i);
      o.width = 100;
      o.height = 120;
      o.speed.Fill(20);
      // The image names repeat after 300 objects, so object 1 and object 301 both refer to img1,
      // and the eight frames of an object share one name.
      for (int f = 1; f <= 8; ++f)
        *o.frames.Edit(1, f) = Rframe{"img" + std::to_string(i % 300), "", "playsound(step; 40)", f, 0, 0, 0};
      trees.game.Root(3)->AddChild(o.name, kObjectNode);
    }
    for (int r = 1; r <= 1000; ++r) {
      Rroom& room = *project.Rooms.Edit(r);
      room.name = "room" + std::to_string(r);
      room.width = 1280;
      room.height = 480;
      room.doubleWalkmap = r % 2 == 0;
      room.walkmap.Fill(1);
      // The first cleared row shifts with the room number so that neighbouring walkmaps differ:
      // room 25 clears rows 45 to 96 and keeps 1 in rows 1 to 44. The pattern repeats every 20
      // rooms.
      for (int x = 1; x <= 192; ++x)
        for (int y = 40 + r % 20; y <= 96; ++y) room.walkmap.SetBlocked(x, y, 0);
      *room.walkmap.EditScript(1 + r % 192, 50) = {"speech(hero; \"Here.\")"};
      room.script = {"on (enter)", "{", "  playmusic(theme)", "}"};
      for (int k = 1; k <= 5; ++k) {
        Rroomobj& o = *room.objects.Edit(k);
        o.name = room.name + "_obj" + std::to_string(k);
        // The modulo is taken before adding 1, which keeps the number within 1 to 2000, so the
        // name belongs to an object created above. Room 1000 with k = 5 gives 5005 % 2000 + 1 =
        // 1006.
        o.objName = "object" + std::to_string(1 + (r * 5 + k) % 2000);
        o.x = 40 * k;
        o.y = 200;
        o.state = 1;
        o.script = {"on (click)", "  speech(hero; \"A thing.\")"};
      }
      trees.game.Root(4)->AddChild(room.name, kRoomNode);
    }
    for (int s = 1; s <= 5000; ++s) {
      Rcutscene& c = *project.Cutscenes.Edit(s);
      c.name = "script" + std::to_string(s);
      for (int l = 0; l < 12; ++l) c.script.push_back("speech(hero; \"Line " + std::to_string(l) + " of " + c.name + "\")");
      trees.game.Root(1)->AddChild(c.name, kScriptNode);
    }
    texts = WriteProjectTexts(project, trees);
    // The zip commands below spell out Capacity.001 to Capacity.004, so the project name and these
    // file names must stay in step with them.
    for (const ProjectTextFile* f : {&texts.settings, &texts.entities, &texts.scripts, &*texts.languages})
      common::ReplaceFile(dir / f->name, f->bytes);
    std::string error;
    if (!SaveProjectFile(project, trees, dir / "Capacity.adv", error)) std::fprintf(stderr, "%s\n", error.c_str());
  }
  // The fixture is a static, so this runs at program exit and also takes away the saved project,
  // the baseline archive and the unzipped copies.
  ~Fixture() { fs::remove_all(dir); }
};

// The fixture is built on the first call. Each benchmark calls this ahead of its timed loop, so
// the construction is not part of a measurement.
Fixture& Shared() {
  static Fixture fixture;
  return fixture;
}

// Waits for the command to end. A failure is only printed, and the benchmark carries on. The time
// measured around it includes starting the shell.
void Shell(const std::string& command) {
  if (std::system(command.c_str()) != 0) std::fprintf(stderr, "failed: %s\n", command.c_str());
}

// Saves under a name of its own, so Capacity.adv, the input of the open benchmarks, is left alone.
// The MB counter adds up the entities and scripts texts only.
void BM_Save(benchmark::State& state) {
  Fixture& f = Shared();
  std::string error;
  for (auto _ : state)
    if (!SaveProjectFile(f.project, f.trees, f.dir / "saved.adv", error)) state.SkipWithError(error.c_str());
  state.counters["MB"] = static_cast<double>(f.texts.entities.bytes.size() + f.texts.scripts.bytes.size()) / 1e6;
}

// The first half of a save: writing the four texts in memory.
void BM_SaveTexts(benchmark::State& state) {
  Fixture& f = Shared();
  for (auto _ : state) benchmark::DoNotOptimize(WriteProjectTexts(f.project, f.trees));
}

void BM_ZipBaseline(benchmark::State& state) {
  Fixture& f = Shared();
  const std::string d = f.dir.string();
  for (auto _ : state) {
    // zip updates an archive that already exists, so the old one is removed to make each round
    // compress from nothing.
    fs::remove(f.dir / "baseline.zip");
    Shell("cd '" + d + "' && zip -9 -q baseline.zip Capacity.001 Capacity.002 Capacity.003 Capacity.004");
  }
}

void BM_Open(benchmark::State& state) {
  Fixture& f = Shared();
  for (auto _ : state) {
    // A new result object each round keeps rounds independent; its construction and destruction
    // count towards the time.
    OpenedProject opened;
    std::string error;
    if (!OpenProjectFile(f.dir / "Capacity.adv", "Capacity", Project{}, opened, error)) state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(opened.project.Rooms[1000].name);
  }
}

// The two halves of an open: unpacking the members, and reading the texts into the tables.
void BM_OpenUnpack(benchmark::State& state) {
  Fixture& f = Shared();
  for (auto _ : state) {
    ProjectTexts texts;
    std::vector<std::string> notes;
    std::string error;
    if (!ReadProjectContainer(f.dir / "Capacity.adv", texts, notes, error)) state.SkipWithError(error.c_str());
  }
}

void BM_OpenRead(benchmark::State& state) {
  Fixture& f = Shared();
  for (auto _ : state) {
    // Each round reads into a fresh project and fresh trees, from texts already in memory, so
    // unpacking the container is not included.
    Project project = FreshProject(Project{}, "Capacity");
    PoolTrees trees;
    ReadReport report;
    if (!ReadProjectTexts(f.texts, f.dir, project, trees, report)) state.SkipWithError(report.error.c_str());
  }
}

void BM_UnzipBaseline(benchmark::State& state) {
  Fixture& f = Shared();
  const std::string d = f.dir.string();
  // Makes its own archive before timing starts, so this benchmark also works when a filter leaves
  // out BM_ZipBaseline.
  Shell("cd '" + d + "' && rm -f baseline.zip && zip -9 -q baseline.zip Capacity.001 Capacity.002 Capacity.003 Capacity.004");
  // Without -o, unzip would ask before overwriting the files of the previous round.
  for (auto _ : state) Shell("unzip -q -o '" + d + "/baseline.zip' -d '" + d + "/unzipped'");
}

// Real time is needed for a fair comparison, since zip and unzip run as child processes whose
// processor time is not charged to this one.
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_SaveTexts)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_ZipBaseline)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_Open)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_OpenUnpack)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_OpenRead)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_UnzipBaseline)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchsupport::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto ratio = [&](const char* ours, const char* theirs) {
    if (const auto r = reporter.Ratio(ours, theirs))
      std::printf("%s / %s = %.2f (aim: at most 1.5)\n", ours, theirs, *r);
  };
  // These names must match the registrations exactly: Iterations(5) and UseRealTime() each add a
  // suffix. Changing either there means changing the strings here.
  ratio("BM_Save/iterations:5/real_time", "BM_ZipBaseline/iterations:5/real_time");
  ratio("BM_Open/iterations:5/real_time", "BM_UnzipBaseline/iterations:5/real_time");
  benchmark::Shutdown();
  return 0;
}
