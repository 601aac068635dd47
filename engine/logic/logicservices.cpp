/*
 * LogicApp's default console line goes to the world's own log through the free function.
 */
#include "engine/logic/logicservices.h"

#include "engine/world/console.h"
#include "engine/world/world.h"

namespace quenplay {

void LogicApp::AddConsoleLine(World& world, const std::string& line) {
  ::quenplay::AddConsoleLine(world.Console, line);
}

}  // namespace quenplay
