// The character import (".adc") into a fresh project, as Project > Import Character runs it: the
// input's parts are "char.dat", "list.gfx" and an image (its file name, then its bytes), packed
// as the exchange file holds them (the image inside the stored image archive "gfx.chr"), but
// stored where the exporter deflates: inflating is the archive target's, and deflating for
// every execution would cost more than the import.
// The images the import unpacks must land in the character's image folder of the project only.
#include <cstddef>
#include <cstdint>

#include "fuzz/support/editorsession.h"
#include "fuzz/support/fuzzinput.h"
#include "fuzz/support/memoryzip.h"
#include "fuzz/support/scratchfolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string_view> p = fuzz::SplitParts(fuzz::InputBytes(data, size), 4);
  std::vector<fuzz::ZipMember> images;
  if (p.size() > 3) images.push_back({std::string(p[2].substr(0, 64)), std::string(p[3])});
  std::vector<fuzz::ZipMember> members{{"char.dat", std::string(p[0])}, {"gfx.chr", fuzz::MemoryZip(images)}};
  if (p.size() > 1) members.push_back({"list.gfx", std::string(p[1])});
  const std::filesystem::path file =
      fuzz::WriteScratchFile("character/in/Guest.adc", fuzz::MemoryZip(members));
  {
    fuzz::EditorSession session("character/project");
    session.exchange().ImportCharacterFile(file);
  }
  fuzz::CheckOnlyEntries(fuzz::ScratchFolder() / "character", {"in", "project"});
  fuzz::CheckOnlyEntries(fuzz::ScratchFolder() / "character/in", {"Guest.adc"});
  return 0;
}
