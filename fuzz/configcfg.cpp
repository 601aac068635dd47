// A game's data/config.cfg read as start-up reads it (lines 1..4 onto the run settings, then
// the switches) and as the configuration dialog reads it.
#include <cstddef>
#include <cstdint>

#include "engine/startup/engineconfig.h"
#include "fuzz/support/fuzzinput.h"
#include "fuzz/support/scratchfolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path game = fuzz::FreshScratchFolder("game");
  fuzz::WriteScratchFile("game/data/config.cfg", fuzz::InputBytes(data, size));
  std::vector<std::string> lines;
  if (!quenplay::ReadConfigFile(quenplay::ConfigFilePath(game), lines)) return 0;
  quenplay::RunSettings settings;
  quenplay::ApplyConfigLines(lines, settings);
  quenplay::ApplySwitches(quenplay::ParseSwitches({"-window", "-noeax"}), settings);
  quenplay::ReadDialogConfig(lines);
  return 0;
}
