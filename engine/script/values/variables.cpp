#include "engine/script/values/variables.h"

#include <string>
#include <utility>

#include "engine/script/values/lookups.h"

namespace quenplay::script {

bool RememberVariable(World& world, std::string_view name, int index) {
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

int RecentFirstVariable(World& world, std::string_view name) {
  if (name.empty()) return -1;
  const World& w = world;
  for (int i = 1; i <= 20; ++i) {
    const Rrecentnum& recent = w.RecentVars[i];
    if (recent.name == name && w.GameVars.InRange(recent.index)) return recent.index;
  }
  int slot = FindGameVar(w, name);
  if (slot < 1) slot = CreateVariable(world, name);
  if (slot < 1) return -1;
  RememberVariable(world, name, slot);
  return slot;
}

int PlainVariable(World& world, std::string_view name) {
  const int slot = FindGameVar(world, name);
  return slot >= 1 ? slot : CreateVariable(world, name);
}

}  // namespace quenplay::script
