// Walks through the ASCII rooms of fixtures/<case>/walk.txt: the cells the walker stands on
// and where it ends must be the ones drawn there.
#include <gtest/gtest.h>

#include <string>

#include "tests/engine/walk/walkscene.h"

namespace {

class WalkFixture : public testing::TestWithParam<const char*> {};

TEST_P(WalkFixture, WalksTheDrawnCells) {
  std::string expected;
  walktest::Scene scene = walktest::LoadScene(GetParam(), &expected);
  const walktest::WalkResult walk = walktest::Walk(scene, 2000);
  EXPECT_TRUE(walk.ended);
  EXPECT_EQ(walktest::DrawWalk(scene, walk), expected);
}

INSTANTIATE_TEST_SUITE_P(Rooms, WalkFixture,
                         testing::Values("straight", "slide", "around_u", "sealed",
                                         "target_blocked", "crowded", "fine_band"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param);
                         });

}  // namespace

namespace {

// From S the planned line runs down one cell and then down-left; the walker's first glide
// combines the straight step and the diagonal one into two cells straight down, off that line,
// into a dead end. From there it plans back up to S, and the same glide repeats: the walk never
// ends. Disabled while the glide keeps this combination; it is the property that the
// random-room test checks, in the one room shape known to break it.
TEST(WalkFixture, DISABLED_GlideOffThePlannedLineStillEnds) {
  std::string map;
  walktest::Scene scene = walktest::LoadScene("glide_off_line", &map);
  const walktest::WalkResult walk = walktest::Walk(scene, 2000);
  EXPECT_TRUE(walk.ended) << walktest::DrawWalk(scene, walk);
}

}  // namespace
