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
                                         "target_blocked", "crowded", "fine_band",
                                         "glide_off_line", "after_a_round"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param);
                         });

}  // namespace

namespace {

// From S the planned line runs down one cell and then down-left; the walker's first glide
// combines the straight step and the diagonal one into two cells straight down, off that line,
// into a dead end. From there it plans back up to S, and the same glide repeats: back in the
// dead end with the plan it made there before, the walk would go round for ever, so the walker
// stands there instead. The random-room test checks this property in general; this is the one
// room shape known to break it.
TEST(WalkFixture, GlideOffThePlannedLineStillEnds) {
  std::string map;
  walktest::Scene scene = walktest::LoadScene("glide_off_line", &map);
  const walktest::WalkResult walk = walktest::Walk(scene, 2000);
  EXPECT_TRUE(walk.ended) << walktest::DrawWalk(scene, walk);
}

}  // namespace

namespace {

using quenplay::IntPoint;

// Places the walker on a cell with a fresh walk toward target, as a script would.
void SendFrom(walktest::Scene& scene, IntPoint from, IntPoint target) {
  auto& w = scene.walker();
  w.x = scene.PixelOf(from.x);
  w.y = scene.PixelOf(from.y);
  w.walkTargetX = target.x;
  w.walkTargetY = target.y;
  w.waypointCount = 0;
  w.walkedTarget = {-1, -1};
}

// A state counts as repeated only within one walk: walking the same way again, or being put
// back to the start of a walk by a script, starts a new one.
TEST(WalkFixture, SameWayAgainIsANewWalk) {
  std::string map;
  walktest::Scene scene = walktest::LoadScene("around_u", &map);
  const IntPoint start = scene.start;
  const IntPoint target = scene.target;
  const walktest::WalkResult first = walktest::Walk(scene, 2000);
  ASSERT_TRUE(first.ended);
  ASSERT_EQ(scene.WalkerCell(), target);

  const struct {
    const char* what;
    IntPoint from;
    IntPoint to;
    int partSteps;  // steps walked before the walker is put back at `from`; 0 none
  } walks[] = {
      {"back", target, start, 0},
      {"there again", start, target, 0},
      {"put back after a few steps", start, target, 5},
  };
  for (const auto& c : walks) {
    SendFrom(scene, c.from, c.to);
    if (c.partSteps > 0) {
      const walktest::WalkResult part = walktest::Walk(scene, c.partSteps);
      ASSERT_FALSE(part.cells.empty()) << c.what;
      SendFrom(scene, c.from, c.to);
    }
    const walktest::WalkResult walk = walktest::Walk(scene, 2000);
    EXPECT_TRUE(walk.ended) << c.what;
    EXPECT_EQ(scene.WalkerCell(), c.to) << c.what << "\n" << walktest::DrawWalk(scene, walk);
    if (c.to == target) {
      EXPECT_EQ(walk.cells.size(), first.cells.size()) << c.what;
    }
  }
}

// The walker that stood where its walk began to repeat walks again when told to, and stands
// again where the repetition comes back.
TEST(WalkFixture, StoodForARepetitionWalksAgainWhenTold) {
  std::string map;
  walktest::Scene scene = walktest::LoadScene("glide_off_line", &map);
  const IntPoint target = scene.target;
  const walktest::WalkResult first = walktest::Walk(scene, 2000);
  ASSERT_TRUE(first.ended);
  const IntPoint stood = scene.WalkerCell();
  ASSERT_NE(stood, target);
  EXPECT_EQ(scene.walker().pendingDirection, quenplay::kNoPendingDirection);
  SendFrom(scene, stood, target);
  const walktest::WalkResult again = walktest::Walk(scene, 2000);
  EXPECT_TRUE(again.ended);
  EXPECT_FALSE(again.cells.empty());
  EXPECT_EQ(scene.WalkerCell(), stood);
}

}  // namespace
