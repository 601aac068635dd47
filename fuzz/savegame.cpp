// A save game loaded into the demo game as loadgame runs it with the screen black: the input is
// the slot's file "saves/save.001", read whole into fresh tables, checked against the game and
// applied. Save games hold no frame grids and loading reads none: the game is the demo without
// them.
#include <cstddef>
#include <cstdint>

#include "engine/logic/steprandom.h"
#include "engine/saves/savegames.h"
#include "fuzz/support/demodata.h"
#include "fuzz/support/fuzzinput.h"
#include "fuzz/support/scratchfolder.h"
#include "fuzz/support/workingworld.h"
#include "platform/fs/diskname.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path game = fuzz::FreshScratchFolder("game");
  fuzz::WriteScratchFile("game/saves/save.001", fuzz::InputBytes(data, size));
  static fuzz::WorkingWorld working(fuzz::DemoWorldWithoutFrames());
  fuzz::WorkingWorld::Use use(working);
  quenplay::World& world = use.world();
  world.game.GameFolder = platform::FromDiskName(game);
  world.view.FadeState = "leer";
  quenplay::StepRandom random(3);
  quenplay::SaveGames saves(world, game, random);
  saves.LoadGame(1);
  return 0;
}
