// The built-in menu's slot names, saves/saves.ini, read as the menu reads them.
#include <cstddef>
#include <cstdint>

#include "engine/menu/slotnames.h"
#include "fuzz/support/fuzzinput.h"
#include "fuzz/support/scratchfolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path saves = fuzz::FreshScratchFolder("saves");
  fuzz::WriteScratchFile("saves/saves.ini", fuzz::InputBytes(data, size));
  quenplay::FixedArray<std::string, 1, quenplay::kMenuSlots> names;
  quenplay::ReadSlotNames(saves, names);
  return 0;
}
