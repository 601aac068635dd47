#include "engine/logic/logicservices.h"

#include "engine/world/world.h"

namespace quenplay {

void AppendConsoleLine(World& world, const std::string& line) {
  Rkonsole& console = world.Console;
  console.log.push_back(line);
  if (console.log.size() > static_cast<std::size_t>(kConsoleLines)) {
    console.log.erase(console.log.begin());
  }
  int typed = 0;
  for (const std::string& entry : console.log) {
    if (entry.empty() || entry[0] != kConsoleStatusMark) ++typed;
  }
  console.typedCount = typed;
}

void LogicApp::AddConsoleLine(World& world, const std::string& line) {
  AppendConsoleLine(world, line);
}

}  // namespace quenplay
