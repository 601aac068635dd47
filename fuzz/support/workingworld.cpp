/*
 * Keeps one World for many executions and assigns the source over it when a Use ends; the source
 * must outlive both.
 */
#include "fuzz/support/workingworld.h"

namespace fuzz {

WorkingWorld::WorkingWorld(const quenplay::World& source)
    : source_(source), world_(std::make_unique<quenplay::World>(source)) {}

WorkingWorld::~WorkingWorld() = default;

WorkingWorld::Use::~Use() { *working_.world_ = working_.source_; }

}  // namespace fuzz
