#pragma once
// A small running game's world for the save tests: two rooms (one with a free walk-map row and
// a placed object), a placed character with an item, two named scripts with text-scene flags,
// a boolean, two variables, a function slot, a timer, a text slot, an item and a group. The
// game folder is a temporary folder with saves/ and data/temp/.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/text/lines.h"
#include "engine/logic/steprandom.h"
#include "engine/saves/savegames.h"
#include "engine/world/world.h"
#include "tests/support/tempdir.h"

namespace savefixture {

using quenplay::World;

inline void SmallGame(World& w) {
  w.game.GameWidth = 640;
  w.game.GameHeight = 480;
  w.game.CellSize = 20;
  w.game.FineCellSize = 10.0;
  w.game.InfotextColor = 0xFFFFFF;

  quenplay::Rroom& hall = w.Rooms[1];
  hall.name = "hall";
  hall.width = 640;
  hall.height = 480;
  hall.scrollX = 40;
  hall.targetScrollX = 60;
  for (int x = 1; x <= 192; ++x) hall.walkmap.cell(x, 60).blocked = x % 2;
  quenplay::Rroomobj& door = hall.objects[1];
  door.name = "door";
  door.objName = "door";
  door.state = 2;
  door.x = 100.4F;
  door.y = 200.0F;
  door.targetX = 100;
  door.targetY = 200;
  door.nextStates[1] = 3;
  quenplay::Rroom& garden = w.Rooms[2];
  garden.name = "garden";
  garden.width = 1280;
  garden.height = 480;
  garden.lightTarget = {200, 180, 160};
  w.RoomCount = 2;

  w.Objects[1].name = "door";
  w.ObjectCount = 1;
  w.Characters[1].name = "hero";
  w.Characters[1].startZoom = 90;
  w.CharacterCount = 1;
  quenplay::Rroomchar& hero = w.RoomChars[1];
  hero.name = "hero";
  hero.charName = "hero";
  hero.charIndex = 1;
  hero.room = "hall";
  hero.x = 320.5F;
  hero.y = 400.0F;
  hero.walkTargetX = 16;
  hero.walkTargetY = 20;
  hero.direction = 1;
  hero.animation = 1;
  hero.zoom = hero.zoomTarget = 90;
  hero.inventories[1] = {"key"};
  hero.counts[1] = {1};
  w.RoomCharCount = 1;

  w.Cutscenes[1].name = "intro";
  w.Cutscenes[1].script = {"loadroom(hall)"};
  w.Cutscenes[2].name = "talk";
  w.Cutscenes[2].script = {"level (1)", "{", "}"};
  w.CutsceneCount = 2;
  w.TextMode.flags.Set(2, 1, 3, 1);
  w.TextMode.flags.Set(2, 1, 4, 0);

  w.GameBools[1] = {"seen", true};
  w.GameBools[2] = {"dooropen", false};
  w.GameVars[1] = {"apples", false, "", 5, 5.0};
  w.GameVars[2] = {"greeting", true, "Hi there", 0, 0.0};
  w.FunctionSlots[1].name = "talk";
  w.FunctionSlots[1].count = 2;
  w.ScriptTimers[1] = {"setbool(seen;false)", 150};
  quenplay::RTextline& score = w.TextLines[3];
  score.source = "Score: [apples]";
  score.shown = "Score: 5";
  score.active = true;
  score.x = 10.4F;
  score.y = 20.6F;
  score.targetX = 10;
  score.targetY = 21;
  w.Items[1].name = "key";
  w.Items[1].state = 2;
  w.Items[2].name = "coin";
  w.ItemCount = 2;
  w.Groups[1].name = "furniture";
  w.Groups[1].members[1] = "door";
  w.Inventories[1].names = {"coin"};
  w.Inventories[1].counts = {3};

  w.view.FocusCharacter = "hero";
  w.view.CurrentRoom = 1;
  w.view.FadeState = "leer";
}

// The lines of a save without the text slots that were never used (a fresh slot's line).
inline std::vector<std::string> WithoutUnusedTextSlots(const std::string& bytes) {
  static const std::string kFresh = ";no;;;1;1;1;16777215;0;;1;1;no;0;0";
  std::vector<std::string> kept;
  for (const std::string& line : common::SplitLines(bytes)) {
    const std::string::size_type tail = line.find(kFresh);
    const bool unused = line.rfind("z;", 0) == 0 && tail != std::string::npos &&
                        tail + kFresh.size() == line.size() &&
                        line.find_first_not_of("0123456789", 2) == tail;
    if (!unused) kept.push_back(line);
  }
  return kept;
}

// A world with its game folder and save service; commands run are noted.
struct SavedGame {
  SavedGame() {
    std::filesystem::create_directories(dir / "saves");
    std::filesystem::create_directories(dir / "data/temp");
    SmallGame(*world);
    world->game.GameFolder = dir.path().string();
    saves.SetCommandRunner([this](std::string_view line) { commands.emplace_back(line); });
  }

  std::filesystem::path File(const std::string& name) const { return dir / name; }
  std::string Bytes(const std::string& name) const {
    return testsupport::ReadFileBytes(dir / name);
  }

  testsupport::TempDir dir;
  std::unique_ptr<World> world = std::make_unique<World>();
  quenplay::StepRandom random{7};
  quenplay::SaveGames saves{*world, dir.path(), random};
  std::vector<std::string> commands;
};

}  // namespace savefixture
