/*
 * Adds to the bounded console log and keeps its typed-line count in step.
 */
#include "engine/world/console.h"

#include <utility>

namespace quenplay {

void AddConsoleLine(Rkonsole& console, std::string line) {
  console.log.push_back(std::move(line));
  if (console.log.size() > static_cast<std::size_t>(kConsoleLines)) {
    console.log.erase(console.log.begin());
  }
  // Counted afresh, since the line dropped above may have been a typed one.
  int typed = 0;
  for (const std::string& entry : console.log) {
    if (entry.empty() || entry[0] != kConsoleStatusMark) ++typed;
  }
  console.typedCount = typed;
}

}  // namespace quenplay
