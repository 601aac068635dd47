// The archive layer on zip bytes: the directory, the lookups by name and pattern, every member
// read with and without the fuzz password ("fuzz"), and an extraction into a folder of its own,
// after which nothing may have been written beside that folder or below a subfolder of it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/support/fuzzinput.h"
#include "fuzz/support/scratchfolder.h"
#include "platform/archive/archivereader.h"

namespace {

// Members looked at; a hostile directory may list millions.
constexpr std::size_t kMembers = 64;

// Every file of the extraction folder is a plain file.
void CheckOnlyPlainFiles(const std::filesystem::path& into) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(into, ec)) {
    if (!entry.is_regular_file(ec) || entry.is_symlink(ec)) {
      std::fprintf(stderr, "extraction made %s, which is no plain file\n", entry.path().c_str());
      std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::ArchiveReader archive;
  std::string error;
  if (!archive.OpenMemory(std::string(fuzz::InputBytes(data, size)), &error)) return 0;
  const auto& members = archive.Members();
  std::vector<int> indices;
  for (std::size_t i = 0; i < members.size() && i < kMembers; ++i) {
    const platform::ArchiveMember& m = members[i];
    indices.push_back(static_cast<int>(i));
    archive.FindMember(m.name);
    const std::size_t dot = m.name.rfind('.');
    if (dot != std::string::npos) {
      archive.MatchMembers("*" + m.name.substr(dot));
      archive.FindMediaMembers(m.name.substr(0, dot), m.name.substr(dot));
    }
    std::string bytes;
    archive.ReadMember(static_cast<int>(i), bytes, {}, &error);
    if (m.encrypted) archive.ReadMember(static_cast<int>(i), bytes, "fuzz", &error);
  }
  const std::filesystem::path box = fuzz::FreshScratchFolder("extract");
  const std::filesystem::path into = box / "into";
  std::filesystem::create_directory(into);
  std::vector<std::string> skipped;
  archive.Extract(indices, into, "fuzz", &skipped, &error);
  fuzz::CheckOnlyEntries(box, {"into"});
  CheckOnlyPlainFiles(into);
  return 0;
}
