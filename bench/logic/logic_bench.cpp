// Logic steps per second, headless: a room with 20 walking characters, and a game with every
// table at capacity.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>

#include "engine/logic/logicstep.h"
#include "engine/logic/pathwalk.h"
#include "engine/logic/recordingstepscripts.h"
#include "engine/world/world.h"

namespace {

using namespace quenplay;

class StepClock final : public platform::Clock {
 public:
  double Seconds() const override { return seconds; }
  double seconds = 0.0;
};

// Plays the part of the scripts: a character that has arrived walks back across the room.
class Pacing final : public LaterStages {
 public:
  void ScriptScheduling(World& world, StageContext&) override {
    const World& read = world;
    for (int v = 1; v <= read.RoomCharCount; ++v) {
      const Rroomchar& c = read.RoomChars[v];
      if (c.room != "hall" || !c.movable || c.subX != 0 || c.subY != 0) continue;
      const int cell = static_cast<int>(c.x / 20) + 1;
      if (cell != c.walkTargetX) continue;
      world.RoomChars[v].walkTargetX = cell < 16 ? 30 : 2;
    }
  }
};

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
  explicit Game(bool capacity) : world(std::make_unique<World>()) {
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

    LogicServices services;
    services.script = &script;
    services.walk = &walk;
    services.stages = &pacing;
    services.clock = &clock;
    services.random = &random;
    step = std::make_unique<LogicStep>(*world, services);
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
  StepClock clock;
  StepRandom random{1};
  std::unique_ptr<LogicStep> step;
};

void Run(benchmark::State& state, bool capacity) {
  Game game(capacity);
  for (int i = 0; i < 100; ++i) game.Step();  // the picture cache fills in the first step
  for (auto _ : state) game.Step();
  state.counters["steps/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_TwentyWalkers(benchmark::State& state) { Run(state, false); }
void BM_TablesAtCapacity(benchmark::State& state) { Run(state, true); }

BENCHMARK(BM_TwentyWalkers);
BENCHMARK(BM_TablesAtCapacity);

}  // namespace

BENCHMARK_MAIN();
