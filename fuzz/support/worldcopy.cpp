/*
 * Copies a World onto the heap and frees it through the matching deleter.
 */
#include "fuzz/support/worldcopy.h"

namespace fuzz {

void WorldDeleter::operator()(quenplay::World* world) const { delete world; }

WorldCopy CopyWorld(const quenplay::World& world) { return WorldCopy(new quenplay::World(world)); }

}  // namespace fuzz
