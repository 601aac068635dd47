#pragma once
// The clock of the logic step's gates, in days, as the step's state keeps it (LastStepTime,
// MovieWaitEnd): the clock's seconds counted in whole milliseconds and divided by 86400000,
// so that two readings within the same millisecond are exactly equal. Whatever sets
// MovieWaitEnd (the moviewait command) must use the same clock and this function:
// MovieWaitEnd = StepClockDays(clock) + seconds / 86400.
#include "platform/canvas/frametimer.h"

namespace quenplay {

double StepClockDays(const platform::Clock& clock);

}  // namespace quenplay
