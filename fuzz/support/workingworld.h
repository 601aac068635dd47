#pragma once
// The World a harness runs its executions in: one per harness and process, equal to its source
// whenever an execution starts. An execution takes it through a Use, which sets it back to the
// source when the execution ends. Assigning over the execution's tables reuses their storage,
// where a fresh copy would allocate (and the sanitizer map) the demo game's thousands of frame
// strings every time; setting it back before the execution ends frees within the execution
// what it allocated in the world, as libFuzzer's leak check expects of an execution. Made and
// assigned here, in the support library that is compiled without coverage
// (fuzz/CMakeLists.txt): the restore is set-up, not parsing.
#include <memory>

#include "engine/world/world.h"

namespace fuzz {

class WorkingWorld {
 public:
  explicit WorkingWorld(const quenplay::World& source);
  ~WorkingWorld();
  WorkingWorld(const WorkingWorld&) = delete;
  WorkingWorld& operator=(const WorkingWorld&) = delete;

  class Use {
   public:
    explicit Use(WorkingWorld& working) : working_(working) {}
    ~Use();
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;

    quenplay::World& world() { return *working_.world_; }

   private:
    WorkingWorld& working_;
  };

 private:
  const quenplay::World& source_;
  std::unique_ptr<quenplay::World> world_;
};

}  // namespace fuzz
