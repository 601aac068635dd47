#pragma once
// Fresh copies of a World for each execution, made and freed here, in the support library that
// is compiled without coverage (fuzz/CMakeLists.txt): the copy is the harness's set-up, and the
// demo game's frame grids hold thousands of strings whose counted copying would dominate an
// execution.
#include <memory>

#include "engine/world/world.h"

namespace fuzz {

struct WorldDeleter {
  void operator()(quenplay::World* world) const;
};
using WorldCopy = std::unique_ptr<quenplay::World, WorldDeleter>;

WorldCopy CopyWorld(const quenplay::World& world);

}  // namespace fuzz
