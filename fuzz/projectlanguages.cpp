// The language file (".004") read into a fresh project.
#include <cstddef>
#include <cstdint>

#include "editor/files/languagefile.h"
#include "editor/files/projecttexts.h"
#include "fuzz/support/fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Built once, as it is only handed to FreshProject as an argument; `project` is made anew for
  // each input, so nothing read earlier carries over.
  static const quendrel::Project current;
  quendrel::Project project = quendrel::FreshProject(current, "Fuzz");
  quendrel::ReadReport report;
  quendrel::ReadLanguageFile(fuzz::InputBytes(data, size), "Fuzz.004", project, report);
  return 0;
}
