// Fields of the tool's own run: its memory, read from /proc/self/status, and the steps it ran.
// The soak run (tools/soak.sh) compares them after a short and a long run.
#include <malloc.h>

#include <fstream>
#include <string>

#include "tools/quenplay-tool/steps/probes.h"

namespace quenplaytool {

namespace {

// The value in kB of a "Name:   1234 kB" line of /proc/self/status; empty when it is missing.
std::string StatusKilobytes(const std::string& name) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.compare(0, name.size() + 1, name + ":") != 0) continue;
    const std::size_t digits = line.find_first_of("0123456789");
    if (digits == std::string::npos) return {};
    return line.substr(digits, line.find_first_not_of("0123456789", digits) - digits);
  }
  return {};
}

const ProbeRegistration registration{
    {{"VmRSS (the tool's resident memory now, in kB)", "VmHWM (the most it was resident, in kB)",
      "HeapInUse (the memory the program holds from the allocator, in kB)",
      "Steps (the logic steps run; fewer than N when the game ended itself)"},
     [](const ProbeContext& context, const std::string& field) -> std::optional<std::string> {
       if (field == "HeapInUse") return std::to_string(mallinfo2().uordblks / 1024);
       if (field == "Steps") return std::to_string(context.stepsRun ? *context.stepsRun : 0);
       if (field != "VmRSS" && field != "VmHWM") return std::nullopt;
       return StatusKilobytes(field);
     }}};

}  // namespace

}  // namespace quenplaytool
