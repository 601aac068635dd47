/*
 * Pins how a line such as "3.2 Quendrel Project File." becomes a version number, and how three
 * gates compare such a number with a threshold.
 */
#include "common/text/versiongate.h"

#include <gtest/gtest.h>

namespace {

// Major m and minor d give (m - 1) * 10 + d, so 2.7 is 17 and 3.2 is 22. 9.9 stands apart as 99,
// and 0 means no accepted version.
TEST(FileVersion, Table) {
  const struct { const char* line; int v; } cases[] = {
      {"1.1 Quendrel", 1}, {"1.9", 9}, {"2.0", 10}, {"2.7", 17}, {"3.0", 20}, {"3.2 Quendrel Project File.", 22},
      {"9.9", 99}, {"1.0", 0}, {"3.3", 0}, {"4.0", 0}, {"", 0}, {"2.", 0}, {"x.y", 0}, {"0.9", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(common::FileVersion(c.line), c.v) << c.line;
}

// Version 0 passes no gate, even with n = 0. 99 fails GateFrom although it is above 8.
TEST(VersionGates, ThreeKinds) {
  // {v, n, from, fromOr99, from99Passes}
  const struct { int v, n; bool from, or99, passes; } cases[] = {
      {22, 8, true, true, true}, {7, 8, false, false, false}, {8, 8, true, true, true},
      {99, 8, false, true, true}, {0, 1, false, false, false}, {0, 0, false, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(common::GateFrom(c.v, c.n), c.from) << c.v << ">=" << c.n;
    EXPECT_EQ(common::GateFromOr99(c.v, c.n), c.or99) << c.v << ">=" << c.n;
    EXPECT_EQ(common::GateFrom99Passes(c.v, c.n), c.passes) << c.v << ">=" << c.n;
  }
}

}  // namespace
