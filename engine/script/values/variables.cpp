/*
 * Turns variable names into GameVars slots, creating a slot when a command needs one. Two
 * shortcuts spare the table scan: the RecentVars list in the world and the interpreter's own map
 * variableSlots_. RecentFirstVariable asks the list first and falls back on FindVariable, while
 * PlainVariable goes to FindVariable directly.
 */
#include "engine/script/values/variables.h"

#include <string>
#include <utility>

#include "engine/script/interpreter.h"
#include "engine/script/values/lookups.h"

namespace quenplay::script {

bool RememberVariable(World& world, std::string_view name, int index) {
  // Shifting starts at the old end; from the front, entry 1 would be moved on before the others
  // had made room.
  for (int i = 20; i >= 2; --i) world.RecentVars[i] = std::move(world.RecentVars[i - 1]);
  world.RecentVars[1] = Rrecentnum{std::string(name), index};
  return true;
}

namespace {

int CreateVariable(World& world, std::string_view name) {
  if (name.empty()) return -1;
  const int slot = FirstFreeSlot(std::as_const(world).GameVars);
  if (slot < 1) return -1;
  world.GameVars[slot].name = std::string(name);
  return slot;
}

}  // namespace

int RecentFirstVariable(Interpreter& interpreter, std::string_view name) {
  World& world = interpreter.world();
  if (name.empty()) return -1;
  const World& w = world;
  for (int i = 1; i <= 20; ++i) {
    const Rrecentnum& recent = w.RecentVars[i];
    // A hit leaves the order as it is, so the list runs by time of entry and not by last use.
    if (recent.name == name && w.GameVars.InRange(recent.index)) return recent.index;
  }
  int slot = interpreter.FindVariable(name);
  if (slot < 1) slot = CreateVariable(world, name);
  if (slot < 1) return -1;
  RememberVariable(world, name, slot);
  return slot;
}

int PlainVariable(Interpreter& interpreter, std::string_view name) {
  const int slot = interpreter.FindVariable(name);
  return slot >= 1 ? slot : CreateVariable(interpreter.world(), name);
}

int Interpreter::FindVariable(std::string_view name) {
  if (name.empty()) return -1;
  const World& w = world_;
  const auto known = variableSlots_.find(name);
  // The map is only a hint: the slot must still exist and bear the name, otherwise the table is
  // searched again.
  if (known != variableSlots_.end() && w.GameVars.Created(known->second) &&
      w.GameVars[known->second].name == name) {
    return known->second;
  }
  const int slot = FindGameVar(w, name);
  if (slot >= 1) {
    // A stale entry is corrected in place; after a failed search it may remain, since the check
    // above rejects it.
    if (known != variableSlots_.end()) {
      known->second = slot;
    } else {
      variableSlots_.emplace(std::string(name), slot);
    }
  }
  return slot;
}

}  // namespace quenplay::script
