#pragma once
// The logic step's walking on the engine's path finder and mirror animations.
#include <memory>

#include "engine/logic/logicservices.h"
#include "engine/walk/pathfinder.h"

namespace quenplay {

class PathWalk final : public WalkService {
 public:
  PathWalk() : finder_(std::make_unique<PathFinder>()) {}

  IntPoint NextWalkStep(World& world, int roomChar, int cellX, int cellY,
                        const Rroom& room) override;
  int MirrorAnimIndex(const World& world, int animation, int character, int talkTime) override;
  // See PathFinder::ForgetWalks.
  void ForgetWalks() { finder_->ForgetWalks(); }

 private:
  std::unique_ptr<PathFinder> finder_;  // its buffers are about 600 KB
};

}  // namespace quenplay
