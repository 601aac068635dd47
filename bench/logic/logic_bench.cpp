// Logic steps per second, headless: a room with 20 walking characters, and a game with every
// table at capacity; then the same game at capacity with the world's own stages (effects,
// sound timing, room change and camera), once idle and once with every one of them busy:
// 500 particles flying, 1000 text slots moving, the objects moving (those of the shown rooms,
// and in a last run those of all 1000 rooms), the music cross-fading. The busy runs are printed
// beside the idle one at the end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/logic/logicstep.h"
#include "engine/logic/pathwalk.h"
#include "engine/logic/recordingstepscripts.h"
#include "engine/logic/worldstages.h"
#include "engine/world/world.h"
#include "tests/support/quietdevices.h"

namespace {

using namespace quenplay;

class StepClock final : public platform::Clock {
 public:
  double Seconds() const override { return seconds; }
  double seconds = 0.0;
};

// Plays the part of the scripts: a character that has arrived walks back across the room.
void PaceWalkers(World& world) {
  const World& read = world;
  for (int v = 1; v <= read.RoomCharCount; ++v) {
    const Rroomchar& c = read.RoomChars[v];
    if (c.room != "hall" || !c.movable || c.subX != 0 || c.subY != 0) continue;
    const int cell = static_cast<int>(c.x / 20) + 1;
    if (cell != c.walkTargetX) continue;
    world.RoomChars[v].walkTargetX = cell < 16 ? 30 : 2;
  }
}

class Pacing final : public LaterStages {
 public:
  void ScriptScheduling(World& world, StageContext&) override { PaceWalkers(world); }
};

// The world's own stages around the same scripts; a finished cross-fade starts the next one,
// as a playmusic would.
class PacingWorldStages final : public WorldStages {
 public:
  void ScriptScheduling(World& world, StageContext&) override {
    PaceWalkers(world);
    SoundState& sound = world.sound;
    if (crossFading_ && sound.MusicMix == sound.MusicMixTarget) sound.MusicMixTarget *= -1;
  }
  bool crossFading_ = false;
};

enum class Stages { kStandIn, kIdle, kBusyShownRooms, kBusyEveryRoom };

void FillCharacter(Rcharacter& c, const std::string& name) {
  c.name = name;
  c.walkSpeed = 6;
  for (int a = 1; a <= kAnimations; ++a) {
    c.speed[a] = 3;
    c.frameCount[a] = 8;
    for (int f = 1; f <= 8; ++f) c.frames[a][f].image1 = name + "_" + std::to_string(a);
  }
}

void FillObject(Robj& o, const std::string& name) {
  o.name = name;
  o.width = o.height = 32;
  for (int s = 1; s <= kObjectStates; ++s) {
    o.speed[s] = 2;
    o.frameCount[s] = 10;
  }
}

struct Game {
  explicit Game(bool capacity, Stages stages = Stages::kStandIn)
      : world(std::make_unique<World>()) {
    World& w = *world;
    w.game.GameWidth = 640;
    w.game.GameHeight = 480;
    w.game.CellSize = 20;
    w.game.FineCellSize = 10.0;
    const int rooms = capacity ? 1000 : 1;
    w.RoomCount = rooms;
    for (int r = 1; r <= rooms; ++r) {
      Rroom& room = w.Rooms[r];
      room.name = r == 1 ? "hall" : "room" + std::to_string(r);
      if (r == 1) {
        for (int x = 1; x <= Walkmap::kWidth; ++x) {
          for (int y = 1; y <= Walkmap::kHeight; ++y) room.walkmap.cell(x, y).blocked = 0;
        }
      }
      const int objects = capacity ? kRoomObjects : 20;
      room.objectCount = objects;
      for (int o = 1; o <= objects; ++o) {
        Rroomobj& ro = room.objects[o];
        ro.name = room.name + "_o" + std::to_string(o);
        ro.objIndex = (o % 2000) + 1;
        ro.objName = "obj" + std::to_string(ro.objIndex);
        ro.state = 1 + o % 10;
      }
    }
    const int objectDefs = capacity ? 2000 : 20;
    for (int o = 1; o <= objectDefs; ++o) FillObject(w.Objects[o], "obj" + std::to_string(o));
    w.ObjectCount = objectDefs;

    const int characters = capacity ? 300 : 20;
    for (int c = 1; c <= characters; ++c) FillCharacter(w.Characters[c], "c" + std::to_string(c));
    w.CharacterCount = characters;
    w.RoomCharCount = characters;
    for (int v = 1; v <= characters; ++v) {
      Rroomchar& c = w.RoomChars[v];
      c.name = "c" + std::to_string(v);
      c.charName = c.name;
      c.charIndex = v;
      // 20 walk in the hall (rows 2, 6, 10, ...); the rest stand in other rooms.
      const bool walking = v <= 20;
      c.room = walking ? "hall" : "room" + std::to_string(2 + v % (rooms > 1 ? rooms - 1 : 1));
      const int row = 2 + 4 * ((v - 1) % 20);
      c.x = 30.0F + 20.0F * static_cast<float>(v % 10);
      c.y = static_cast<float>((row - 1) * 20 + 10);
      c.direction = 3;
      c.animation = 3;
      c.movable = walking;
      c.walkTargetX = walking ? 30 : static_cast<int>(c.x / 20) + 1;
      c.walkTargetY = c.lastCellY = row;
      c.lastCellX = static_cast<int>(c.x / 20) + 1;
      c.talkTime = v % 3 == 0 ? 1 << 30 : 0;
    }
    if (capacity) {
      w.ItemCount = 1000;
      for (int i = 1; i <= 1000; ++i) {
        RItem& item = w.Items[i];
        item.name = "item" + std::to_string(i);
        item.speed[1] = 2;
        item.frameCount[1] = 5;
      }
      for (int i = 1; i <= 100; ++i) w.Inventories[1].names.push_back("item" + std::to_string(i));
      w.CutsceneCount = kNamedScripts;
      for (int s = 1; s <= kNamedScripts; ++s) w.Cutscenes[s].name = "s" + std::to_string(s);
      for (int t = 1; t <= 1000; ++t) {
        RTextline& text = w.TextLines[t];
        text.source = "text " + std::to_string(t);
        text.active = true;
        text.font = 1;
      }
      w.Fonts[1].fadeFrames = 10;
      for (int p = 1; p <= kParticles; ++p) {
        Particle& particle = w.Particles[p];
        particle.active = true;
        particle.object = p;
        particle.state = 1;
      }
      for (int k = 0; k <= 255; ++k) w.KeyTable[k].count = 1 << 30;
      w.view.TaskbarRoom = 2;
      w.game.TaskbarOn = true;
      w.view.AnywhereRoom = 3;
      w.view.SubRoom = 4;
      w.view.SubroomShown = true;
      w.view.SubroomFade.shown = true;
      w.view.CoinRoom = 5;
    }
    w.view.CurrentRoom = 1;
    w.view.FadeState = "voll";
    w.CutMode.running = false;
    if (stages == Stages::kBusyShownRooms || stages == Stages::kBusyEveryRoom) {
      MakeBusy(w, stages == Stages::kBusyEveryRoom);
      worldStages.crossFading_ = true;
    }

    LogicServices services;
    services.script = &script;
    services.walk = &walk;
    services.stages = stages == Stages::kStandIn ? static_cast<LaterStages*>(&pacing)
                                                 : static_cast<LaterStages*>(&worldStages);
    services.audio = &audio;
    services.clock = &clock;
    services.random = &random;
    step = std::make_unique<LogicStep>(*world, services);
  }

  // Every new stage with work in every step, for longer than a benchmark runs: the emitter
  // lets in two particles a step (500 fly), the text slots and objects crawl across the room,
  // the music cross-fades back and forth at one unit a step.
  static void MakeBusy(World& w, bool everyRoom) {
    ParticleEmitter& emitter = w.ParticleSettings;
    emitter.active = true;
    emitter.rate = 0;
    emitter.object = 1;
    emitter.states = 10;
    emitter.variance = 20;
    emitter.spin = 3;
    emitter.windX = emitter.windTargetX = 0.3;
    emitter.windY = emitter.windTargetY = 1.0;
    for (int t = 1; t <= 1000; ++t) {
      RTextline& text = w.TextLines[t];
      text.targetX = 100000;
      text.targetY = 50000;
      text.moveSpeed = 0.01;
      text.factorX = 1.0F;
      text.factorY = 0.5F;
    }
    const int shown[] = {1, w.view.TaskbarRoom, w.view.AnywhereRoom, w.view.SubRoom};
    const auto move = [&w](int r) {
      Rroom& room = w.Rooms[r];
      for (int o = 1; o <= room.objectCount; ++o) {
        Rroomobj& object = room.objects[o];
        object.targetX = 100000;
        object.targetY = 100000;
        object.speed = 0.01;
        object.moveFactorX = object.moveFactorY = 1.0F;
      }
    };
    if (everyRoom) {
      for (int r = 1; r <= w.RoomCount; ++r) move(r);
    } else {
      for (const int r : shown) move(r);
    }
    SoundState& sound = w.sound;
    sound.MusicSlots[1].stream = SoundHandle{1};
    sound.MusicSlots[1].module = SoundHandle{2};
    sound.MusicSlots[2].stream = SoundHandle{3};
    sound.MusicSlots[2].module = SoundHandle{4};
    sound.MusicMix = 1000;
    sound.MusicMixTarget = -1000;
    sound.MusicFadeSpeed = 1;
  }

  void Step() {
    clock.seconds += 0.02;
    step->ProcessFrame();
    script.commands.clear();
    world->EnterExitQueue.clear();
  }

  std::unique_ptr<World> world;
  RecordingStepScripts script;
  PathWalk walk;
  Pacing pacing;
  PacingWorldStages worldStages;
  testsupport::QuietAudio audio;
  StepClock clock;
  StepRandom random{1};
  std::unique_ptr<LogicStep> step;
};

void Run(benchmark::State& state, bool capacity, Stages stages = Stages::kStandIn) {
  Game game(capacity, stages);
  for (int i = 0; i < 100; ++i) game.Step();  // the picture cache fills in the first step
  for (auto _ : state) game.Step();
  state.counters["steps/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_TwentyWalkers(benchmark::State& state) { Run(state, false); }
void BM_TablesAtCapacity(benchmark::State& state) { Run(state, true); }
void BM_StagesIdleAtCapacity(benchmark::State& state) { Run(state, true, Stages::kIdle); }
void BM_StagesBusyAtCapacity(benchmark::State& state) {
  Run(state, true, Stages::kBusyShownRooms);
}
void BM_StagesBusyEveryRoomObjectMoving(benchmark::State& state) {
  Run(state, true, Stages::kBusyEveryRoom);
}

BENCHMARK(BM_TwentyWalkers);
BENCHMARK(BM_TablesAtCapacity);
BENCHMARK(BM_StagesIdleAtCapacity);
BENCHMARK(BM_StagesBusyAtCapacity);
BENCHMARK(BM_StagesBusyEveryRoomObjectMoving);

// The console output, keeping each run's steps per second for the lines printed at the end.
class StepsReporter final : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const auto counter = run.counters.find("steps/s");
      if (counter != run.counters.end()) steps_[run.benchmark_name()] = counter->second.value;
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void PrintBeside(const std::string& busy, const std::string& idle) const {
    const auto b = steps_.find(busy), i = steps_.find(idle);
    if (b == steps_.end() || i == steps_.end()) return;
    std::printf("%-36s %9.0f steps/s beside %s %9.0f steps/s (aim: at least 10000)\n",
                busy.c_str(), b->second, idle.c_str(), i->second);
  }

 private:
  std::map<std::string, double> steps_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  StepsReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintBeside("BM_StagesBusyAtCapacity", "BM_StagesIdleAtCapacity");
  reporter.PrintBeside("BM_StagesBusyEveryRoomObjectMoving", "BM_StagesIdleAtCapacity");
  benchmark::Shutdown();
  return 0;
}
