// The bitmap fonts read as start-up reads them: the input's parts are a font's metrics file and
// its page pairs (colour, alpha, colour, alpha, ...). They become the built-in font's archive
// data/font.dat (fontdata.sta, fontsta.bm1, fontsta.al1, ...) and, under the game font's names,
// font.001 inside data/fonts.dat, so both readers run.
#include <cstddef>
#include <cstdint>

#include "engine/media/bitmapfonts.h"
#include "engine/media/mediaarchives.h"
#include "engine/world/world.h"
#include "fuzz/support/fuzzinput.h"
#include "fuzz/support/memoryzip.h"
#include "fuzz/support/scratchfolder.h"
#include "platform/canvas/recordingcanvas.h"

namespace {

// A font's archive: the metrics under `metrics`, the pages under `stem` + ".bm"/".al" + k.
std::string FontArchive(const std::vector<std::string_view>& parts, const std::string& metrics,
                        const std::string& stem) {
  std::vector<fuzz::ZipMember> members{{metrics, std::string(parts[0])}};
  for (std::size_t i = 1; i < parts.size(); ++i) {
    const std::string page = std::to_string((i + 1) / 2);
    members.push_back({stem + (i % 2 == 1 ? ".bm" : ".al") + page, std::string(parts[i])});
  }
  return fuzz::MemoryZip(members);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string_view> parts = fuzz::SplitParts(fuzz::InputBytes(data, size), 9);
  static const std::filesystem::path dataFolder = fuzz::FreshScratchFolder("game/data");
  fuzz::WriteScratchFile("game/data/font.dat", FontArchive(parts, "fontdata.sta", "fontsta"));
  fuzz::WriteScratchFile("game/data/fonts.dat",
                         fuzz::MemoryZip({{"font.001", FontArchive(parts, "fontdata.001", "font1")}}));
  auto world = std::make_unique<quenplay::World>();
  world->FontCount = 1;
  quenplay::MediaArchives archives(dataFolder, {});
  platform::RecordingCanvas canvas;
  std::string error;
  quenplay::LoadFonts(*world, archives, canvas, error);
  quenplay::FreeFonts(*world, canvas);
  return 0;
}
