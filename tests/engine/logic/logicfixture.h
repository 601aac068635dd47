#pragma once
// A small running game for the logic step's tests: one free 640-pixel-wide room ("hall", cells
// of 20 pixels) shown and fully faded in, no cutscene, and helpers to place characters.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/logic/logicstep.h"
#include "engine/logic/pathwalk.h"
#include "engine/logic/recordingstepscripts.h"
#include "engine/world/world.h"
#include "platform/canvas/frametimer.h"

namespace logictest {

using namespace quenplay;

class FakeClock final : public platform::Clock {
 public:
  double Seconds() const override { return seconds; }
  double seconds = 1000.0;
};

// Records the pool requests; FindImageSlot answers for the names it loaded (slot = order).
class RecordingMedia final : public MediaHost {
 public:
  void LoadImage(World& world, const std::string& name) override {
    loaded.push_back(name);
    const std::string bare = name.substr(name[0] == '"' ? 1 : 0);
    for (int i = 1; i <= world.ImageCount; ++i) {
      const std::string& held = std::as_const(world).ImagePool[i].name;
      if (held == bare || held == "\"" + bare) {
        ++world.ImagePool[i].useCount;
        return;
      }
    }
    for (int i = 2; i <= world.ImageCount; ++i) {
      if (!std::as_const(world).ImagePool[i].name.empty()) continue;
      world.ImagePool[i].name = name;
      world.ImagePool[i].useCount = 1;
      return;
    }
  }
  int FindImageSlot(const World& world, const std::string& name) override {
    for (int i = 1; i <= world.ImageCount; ++i) {
      const std::string& held = world.ImagePool[i].name;
      if (!held.empty() && (held == name || held == "\"" + name)) return i;
    }
    return -1;
  }
  void FreeImage(World& world, int slot) override {
    freed.push_back(slot);
    world.ImagePool[slot].name.clear();
    world.ImagePool[slot].width = 0;
  }
  std::vector<std::string> loaded;
  std::vector<int> freed;
};

inline std::unique_ptr<World> MakeWorld() {
  auto world = std::make_unique<World>();
  World& w = *world;
  w.game.GameWidth = 640;
  w.game.GameHeight = 480;
  w.game.CellSize = 20;
  w.game.FineCellSize = 10.0;
  w.RoomCount = 1;
  w.Rooms[1].name = "hall";
  for (int x = 1; x <= Walkmap::kWidth; ++x) {
    for (int y = 1; y <= Walkmap::kHeight; ++y) w.Rooms[1].walkmap.cell(x, y).blocked = 0;
  }
  w.view.CurrentRoom = 1;
  w.view.FadeState = "voll";
  w.CutMode.running = false;
  return world;
}

// A character definition with a walk speed of 4 frames per cell: a glide of one 20-pixel cell
// takes 4 steps.
inline int AddDefinition(World& w, const std::string& name) {
  const int index = ++w.CharacterCount;
  Rcharacter& c = w.Characters[index];
  c.name = name;
  c.walkSpeed = 4;
  return index;
}

// A movable placed character standing in the middle of cell (cellX, cellY) of the hall.
inline int Place(World& w, const std::string& name, int definition, int cellX, int cellY,
                 int direction = 1) {
  const int index = ++w.RoomCharCount;
  Rroomchar& c = w.RoomChars[index];
  c.name = name;
  c.charName = std::as_const(w).Characters[definition].name;
  c.charIndex = definition;
  c.room = "hall";
  c.x = static_cast<float>((cellX - 1) * 20 + 10);
  c.y = static_cast<float>((cellY - 1) * 20 + 10);
  c.direction = static_cast<std::uint8_t>(direction);
  c.animation = direction == 4 ? 3 : direction;
  c.movable = true;
  c.walkTargetX = c.lastCellX = cellX;
  c.walkTargetY = c.lastCellY = cellY;
  return index;
}

// The step with a recording script host, a fake clock that advances 20 ms per step, and the
// given walk service (none: characters stand).
struct Harness {
  explicit Harness(WalkService* walk = nullptr, LaterStages* stages = nullptr,
                   LogicApp* app = nullptr)
      : world(MakeWorld()) {
    LogicServices services;
    services.script = &script;
    services.media = &media;
    services.walk = walk;
    services.stages = stages;
    services.app = app;
    services.clock = &clock;
    services.random = &random;
    step = std::make_unique<LogicStep>(*world, services);
  }
  void Run(int steps = 1) {
    for (int i = 0; i < steps; ++i) {
      clock.seconds += 0.02;
      step->ProcessFrame();
    }
  }
  const World& read() const { return *world; }

  std::unique_ptr<World> world;
  RecordingStepScripts script;
  RecordingMedia media;
  FakeClock clock;
  StepRandom random{7};
  std::unique_ptr<LogicStep> step;
};

}  // namespace logictest
