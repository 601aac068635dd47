#pragma once
// Directions on the walk grid: 1 up, 2 up-right, 3 right, 4 down-right, 5 down, 6 down-left,
// 7 left, 8 up-left (clockwise, y grows downwards). Odd directions are straight, even ones
// diagonal.
#include "engine/world/tables.h"

namespace quenplay {

// The unit step (dx, dy) of a direction. A direction above 8 is first lowered by 8 and one
// below 1 raised by 8, once; what is still outside 1..8 gives (0, 0).
IntPoint DirToStep(int direction);

// The direction of one of the eight unit steps; 0 (no direction) for (0, 0) and any other step.
int StepToDir(int dx, int dy);

}  // namespace quenplay
