// The image cache loading a picture from gfx.dat as the engine does: the input's first part is
// the member's file name (its extension chooses the path: ".pnj" reads the ".pna" alpha member
// too, ".tga" keys the game's Targa colour), the second the file, the third the alpha file.
// The picture is cut into tiles on a recording canvas, then released.
#include <cstddef>
#include <cstdint>

#include "common/text/lowercase.h"
#include "engine/media/imagecache.h"
#include "engine/media/mediaarchives.h"
#include "engine/world/world.h"
#include "fuzz/support/fuzzinput.h"
#include "fuzz/support/memoryzip.h"
#include "fuzz/support/scratchfolder.h"
#include "platform/canvas/recordingcanvas.h"
#include "platform/image/imagepair.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string_view> parts = fuzz::SplitParts(fuzz::InputBytes(data, size), 3);
  const std::string file(parts[0].substr(0, 64));
  const std::size_t dot = file.rfind('.');
  if (parts.size() < 2 || dot == std::string::npos || dot == 0) return 0;
  std::vector<fuzz::ZipMember> members{{file, std::string(parts[1])}};
  if (parts.size() > 2) members.push_back({platform::PairAlphaName(file), std::string(parts[2])});
  static const std::filesystem::path dataFolder = fuzz::FreshScratchFolder("game/data");
  fuzz::WriteScratchFile("game/data/gfx.dat", fuzz::MemoryZip(members));

  auto world = std::make_unique<quenplay::World>();
  const std::string name = common::LowerCase(file.substr(0, dot));
  world->Images.names[1] = name;
  world->Images.exts[1] = common::LowerCase(file.substr(dot + 1));
  world->ImageCount = 11;
  world->game.TargaColor = 0xFF00FF;
  quenplay::MediaArchives archives(dataFolder, {});
  platform::RecordingCanvas canvas;
  quenplay::ImageCache images(*world, archives, canvas, {});
  images.loadimage(name);
  images.loadimage("\"" + name);
  images.ReleaseImage(quenplay::FindImageSlot(*world, name));
  images.FreeAllImages();
  return 0;
}
