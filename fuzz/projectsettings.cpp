// The project settings file (".001") read into a fresh project, as opening a project reads it.
#include <cstddef>
#include <cstdint>

#include "editor/files/projecttexts.h"
#include "editor/files/settingsreader.h"
#include "fuzz/support/fuzzinput.h"
#include "fuzz/support/scratchfolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const quendrel::Project current;
  quendrel::Project project = quendrel::FreshProject(current, "Fuzz");
  quendrel::PoolTrees trees;
  int version = 0;
  quendrel::ReadReport report;
  quendrel::ReadSettingsFile(fuzz::InputBytes(data, size), "Fuzz.001", fuzz::ScratchFolder(), project, trees,
                             version, report);
  return 0;
}
