// The room import (".adr") into a fresh project, as Project > Import Room runs it: the input's
// parts are "room.dat", "script.dat", "list.gfx" and an image (its file name, then its bytes),
// packed as the exchange file holds them (the image inside the stored image archive "gfx.roo"),
// but stored where the exporter deflates: inflating is the archive target's, and deflating
// for every execution would cost more than the import.
// The images the import unpacks must land in the room's image folder of the project only.
#include <cstddef>
#include <cstdint>

#include "fuzz/support/editorsession.h"
#include "fuzz/support/fuzzinput.h"
#include "fuzz/support/memoryzip.h"
#include "fuzz/support/scratchfolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string_view> p = fuzz::SplitParts(fuzz::InputBytes(data, size), 5);
  std::vector<fuzz::ZipMember> images;
  if (p.size() > 4) images.push_back({std::string(p[3].substr(0, 64)), std::string(p[4])});
  std::vector<fuzz::ZipMember> members{{"room.dat", std::string(p[0])}, {"gfx.roo", fuzz::MemoryZip(images)}};
  if (p.size() > 1) members.push_back({"script.dat", std::string(p[1])});
  if (p.size() > 2) members.push_back({"list.gfx", std::string(p[2])});
  const std::filesystem::path file = fuzz::WriteScratchFile("room/in/Guest.adr", fuzz::MemoryZip(members));
  {
    fuzz::EditorSession session("room/project");
    session.exchange().ImportRoomFile(file);
  }
  fuzz::CheckOnlyEntries(fuzz::ScratchFolder() / "room", {"in", "project"});
  fuzz::CheckOnlyEntries(fuzz::ScratchFolder() / "room/in", {"Guest.adr"});
  return 0;
}
