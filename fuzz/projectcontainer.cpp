// The project container (".adv") opened as the Open command opens it: the zip read from disk,
// its members picked and the four text files read into a fresh project.
#include <cstddef>
#include <cstdint>

#include "editor/files/projectcontainer.h"
#include "fuzz/support/fuzzinput.h"
#include "fuzz/support/scratchfolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const quendrel::Project current;
  const std::filesystem::path file = fuzz::WriteScratchFile("Fuzz.adv", fuzz::InputBytes(data, size));
  quendrel::OpenedProject opened;
  std::string error;
  quendrel::OpenProjectFile(file, "Fuzz", current, opened, error);
  return 0;
}
