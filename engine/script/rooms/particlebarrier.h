#pragma once
// The particle barrier of the room being shown.
#include "engine/world/world.h"

namespace quenplay::script {

// Drops the previous barrier; when one of the room's effect shapes is an active particle
// barrier (style 2), makes the mask of the room's size: 0 inside every such shape (the
// quadrilateral of its four corners, filled with its outline) and 1 elsewhere, and sets
// ParticleBarrier.
void PrepareParticleBarrier(World& world, int room);

}  // namespace quenplay::script
