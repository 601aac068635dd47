// The entity file (".002") read into a fresh project. The input's first line is the version
// text that line 1 of the settings file would give ("3.2", "2.5", ...); the rest is the file.
#include <cstddef>
#include <cstdint>

#include "common/text/versiongate.h"
#include "editor/files/entityreader.h"
#include "editor/files/projecttexts.h"
#include "fuzz/support/fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes = fuzz::InputBytes(data, size);
  const std::size_t end = bytes.find('\n');
  const int version = common::FileVersion(bytes.substr(0, end));
  bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
  static const quendrel::Project current;
  quendrel::Project project = quendrel::FreshProject(current, "Fuzz");
  quendrel::ReadReport report;
  quendrel::ReadEntityFile(bytes, "Fuzz.002", version, project, report);
  return 0;
}
