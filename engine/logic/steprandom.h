#pragma once
// The random numbers of the logic step: a small seeded generator, so that a run with the same
// seed and the same input gives the same world (tests, benchmarks, the steps tool).
#include <cstdint>

namespace quenplay {

class StepRandom {
 public:
  explicit StepRandom(std::uint64_t seed = 1) { Seed(seed); }

  void Seed(std::uint64_t seed) { state_ = seed; }
  // A uniform whole number 0..n-1; 0 when n is 1 or less.
  int Next(int n);

 private:
  std::uint64_t state_ = 1;
};

}  // namespace quenplay
