/*
 * Turns a clock reading into days, dropping any fraction of a millisecond.
 */
#include "engine/logic/stepclock.h"

#include <cmath>

namespace quenplay {

double StepClockDays(const platform::Clock& clock) {
  const double milliseconds = std::floor(clock.Seconds() * 1000.0);
  return milliseconds / 86400000.0;
}

}  // namespace quenplay
