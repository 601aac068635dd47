// The project import (".adz") as Project > Import runs it: unpacked into its folder, the project
// opened there, its media pointed at the unpacked files and saved. The input's parts are the
// project file (".adv" bytes), the kind archive's member name ("gfx.dat", "sfx.dat", ...), the
// pool folder's name, a media file's name and its bytes, packed as the exchange archive holds
// them (the file in the folder's archive "<folder>.zip" inside the kind archive). Whatever the
// names, nothing may be written outside the import's folder.
#include <cstddef>
#include <cstdint>

#include "fuzz/support/editorsession.h"
#include "fuzz/support/fuzzinput.h"
#include "fuzz/support/memoryzip.h"
#include "fuzz/support/scratchfolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string_view> p = fuzz::SplitParts(fuzz::InputBytes(data, size), 5);
  std::vector<fuzz::ZipMember> members;
  if (p.size() > 4) {
    const std::string folder = fuzz::MemoryZip({{std::string(p[3].substr(0, 64)), std::string(p[4])}});
    members.push_back({std::string(p[1].substr(0, 64)),
                       fuzz::MemoryZip({{std::string(p[2].substr(0, 64)) + ".zip", folder}})});
  }
  members.push_back({"Guest.adv", std::string(p[0])});
  const std::filesystem::path file = fuzz::WriteScratchFile("import/in/Guest.adz", fuzz::MemoryZip(members));
  {
    fuzz::EditorSession session("import/editor");
    session.exchange().ImportProjectInto(file, fuzz::ScratchFolder() / "import/into");
  }
  fuzz::CheckOnlyEntries(fuzz::ScratchFolder() / "import", {"in", "editor", "into"});
  fuzz::CheckOnlyEntries(fuzz::ScratchFolder() / "import/in", {"Guest.adz"});
  std::filesystem::remove_all(fuzz::ScratchFolder() / "import/into");
  return 0;
}
