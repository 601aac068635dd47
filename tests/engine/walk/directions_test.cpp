/*
 * Checks the conversion between direction numbers 1 to 8 and one-cell steps, where y grows
 * downward, both ways.
 */
#include "engine/walk/directions.h"

#include <gtest/gtest.h>

namespace {

using quenplay::DirToStep;
using quenplay::IntPoint;
using quenplay::StepToDir;

TEST(Directions, StepOfEachDirection) {
  const struct {
    int direction;
    IntPoint step;
  } cases[] = {
      {1, {0, -1}}, {2, {1, -1}}, {3, {1, 0}},  {4, {1, 1}},   {5, {0, 1}},
      {6, {-1, 1}}, {7, {-1, 0}}, {8, {-1, -1}},
      // Lowered or raised by 8 once.
      {9, {0, -1}}, {16, {-1, -1}}, {0, {-1, -1}}, {-3, {0, 1}},
      // Still outside 1..8 after that.
      {17, {0, 0}}, {-8, {0, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DirToStep(c.direction), c.step) << "direction " << c.direction;
  }
}

TEST(Directions, StepToDirInvertsTheUnitSteps) {
  for (int d = 1; d <= 8; ++d) {
    const IntPoint step = DirToStep(d);
    EXPECT_EQ(StepToDir(step.x, step.y), d);
  }
  // A zero step has no direction, and longer steps are not shortened to a unit step first, so (2,
  // 0) gives 0 and not 3.
  EXPECT_EQ(StepToDir(0, 0), 0);
  EXPECT_EQ(StepToDir(2, 0), 0);
  EXPECT_EQ(StepToDir(-1, -2), 0);
}

}  // namespace
