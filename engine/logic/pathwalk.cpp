/*
 * Passes the logic step's walking calls on to the path finder and the mirror animation lookup.
 */
#include "engine/logic/pathwalk.h"

#include "engine/walk/mirroranim.h"
#include "engine/world/world.h"

namespace quenplay {

IntPoint PathWalk::NextWalkStep(World& world, int roomChar, int cellX, int cellY,
                                const Rroom& room) {
  return finder_->NextWalkStep(world, roomChar, cellX, cellY, room);
}

int PathWalk::MirrorAnimIndex(const World& world, int animation, int character, int talkTime) {
  // The full qualification reaches the free function, which the member of the same name hides.
  return ::quenplay::MirrorAnimIndex(animation, world.Characters[character], talkTime);
}

}  // namespace quenplay
