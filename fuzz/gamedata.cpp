// The engine's game data loader on a game folder whose data/game.dat holds the input's parts as
// game.001 .. game.005 (stored; fewer parts leave the later files out, so game.004 and game.005
// may be missing as in real games). The archive format itself is the archive target's.
#include <cstddef>
#include <cstdint>

#include "engine/loader/gameloader.h"
#include "engine/world/world.h"
#include "fuzz/support/fuzzinput.h"
#include "fuzz/support/memoryzip.h"
#include "fuzz/support/scratchfolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string_view> parts = fuzz::SplitParts(fuzz::InputBytes(data, size), 5);
  std::vector<fuzz::ZipMember> members;
  for (std::size_t i = 0; i < parts.size(); ++i)
    members.push_back({"game.00" + std::to_string(i + 1), std::string(parts[i])});
  static const std::filesystem::path game = fuzz::FreshScratchFolder("game");
  fuzz::WriteScratchFile("game/data/game.dat", fuzz::MemoryZip(members));
  auto world = std::make_unique<quenplay::World>();
  quenplay::ResetBeforeLoad(*world);
  quenplay::GameData loaded;
  std::string error;
  quenplay::LoadGameData(*world, quenplay::GameDataRequest{game, {}, "Fuzz"}, loaded, error);
  return 0;
}
