/*
 * Converts between direction numbers and unit steps with two constant tables that mirror each
 * other.
 */
#include "engine/walk/directions.h"

namespace quenplay {

namespace {

constexpr IntPoint kSteps[9] = {{0, 0},  {0, -1}, {1, -1}, {1, 0},  {1, 1},
                                {0, 1},  {-1, 1}, {-1, 0}, {-1, -1}};

// Direction of step (dx + 1, dy + 1).
constexpr int kDirs[3][3] = {{8, 7, 6}, {1, 0, 5}, {2, 3, 4}};

}  // namespace

IntPoint DirToStep(int direction) {
  if (direction > 8) {
    direction -= 8;
  } else if (direction < 1) {
    direction += 8;
  }
  // One correction may not be enough: 9 becomes 1, but 17 becomes 9 and gives (0, 0).
  if (direction < 1 || direction > 8) return {};
  return kSteps[direction];
}

int StepToDir(int dx, int dy) {
  if (dx < -1 || dx > 1 || dy < -1 || dy > 1) return 0;
  return kDirs[dx + 1][dy + 1];
}

}  // namespace quenplay
