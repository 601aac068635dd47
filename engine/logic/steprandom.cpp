#include "engine/logic/steprandom.h"

namespace quenplay {

int StepRandom::Next(int n) {
  if (n <= 1) return 0;
  // splitmix64: every seed, 0 included, gives a full-period sequence.
  state_ += 0x9E3779B97F4A7C15ULL;
  std::uint64_t z = state_;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  z ^= z >> 31;
  // Multiply-shift maps the top 32 bits onto 0..n-1 without a modulo bias worth noting.
  return static_cast<int>(((z >> 32) * static_cast<std::uint64_t>(n)) >> 32);
}

}  // namespace quenplay
