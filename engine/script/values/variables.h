#pragma once
// The lookup rules of the variable commands over GameVars and RecentVars.
#include <string_view>

#include "engine/world/world.h"

namespace quenplay::script {

class Interpreter;

// Puts (name, index) at the front of RecentVars; the oldest entry drops out. Always true.
bool RememberVariable(World& world, std::string_view name, int index);

// Recent-first lookup with creation: RecentVars, then GameVars (remembered), then the first free
// slot (named and remembered). -1 when the name is new and every slot is in use.
int RecentFirstVariable(Interpreter& interpreter, std::string_view name);

// Plain lookup with creation: the first entry with the name, else the first free slot (named).
// RecentVars is neither read nor changed. -1 when the name is new and every slot is in use.
int PlainVariable(Interpreter& interpreter, std::string_view name);

}  // namespace quenplay::script
