/*
 * Exercises the walk grid of a room: a blocked value and an optional script for each cell,
 * addressed from 1 to 192 across and 1 to 98 down. The tests write through SetBlocked,
 * SetHasScript and EditScript and read the results back through the matching getters. Fill resets
 * both layers at once, so it has to come before the edits it should not wipe.
 */
#include "editor/model/walkmap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using quendrel::Walkmap;

TEST(Walkmap, CellsAreOneBasedAndOutsideDoesNothing) {
  Walkmap map;
  map.Fill(1);
  const struct { int x, y; bool inside; } cells[] = {
      {1, 1, true}, {192, 98, true}, {0, 1, false}, {1, 0, false}, {193, 1, false}, {1, 99, false},
  };
  for (const auto& c : cells) {
    EXPECT_EQ(map.SetBlocked(c.x, c.y, 0), c.inside) << c.x << "," << c.y;
    EXPECT_EQ(map.blocked(c.x, c.y), 0) << c.x << "," << c.y;
    EXPECT_EQ(map.EditScript(c.x, c.y) != nullptr, c.inside) << c.x << "," << c.y;
  }
  // If cells were stored column by column, an unchecked write to (1,99) would land on (2,1).
  EXPECT_EQ(map.blocked(2, 1), 1);
  EXPECT_EQ(map.hasScript(0, 1), 0);
}

TEST(Walkmap, HasScriptFollowsTheCellScript) {
  Walkmap map;
  map.SetHasScript(7, 45, 1);  // the entity file marks the cell; the script file fills it
  EXPECT_EQ(map.hasScript(7, 45), 1);
  EXPECT_TRUE(map.script(7, 45).empty());
  map.EditScript(7, 45)->push_back("loadroom(cellar)");
  map.EditScript(2, 96)->push_back("walkto(hero;1;1)");
  map.EditScript(2, 3)->push_back("x");
  EXPECT_EQ(map.hasScript(2, 96), 1);

  std::vector<std::string> order;
  // Scripts arrive sorted by x, then by y as a number, not in the order they were added.
  map.ForEachScript([&](int x, int y, const quendrel::Lines& lines) {
    order.push_back(std::to_string(x) + "/" + std::to_string(y) + ":" + lines.front());
  });
  EXPECT_EQ(order, (std::vector<std::string>{"2/3:x", "2/96:walkto(hero;1;1)", "7/45:loadroom(cellar)"}));

  map.SetHasScript(2, 96, 0);
  EXPECT_EQ(map.hasScript(2, 96), 0);
  EXPECT_TRUE(map.script(2, 96).empty());
  map.Fill(1);  // a new room: every cell blocked, no scripts
  EXPECT_EQ(map.ScriptCount(), 0);
  EXPECT_EQ(map.blocked(7, 45), 1);
}

TEST(Walkmap, BlockedBytesStayAFillValueUntilACellDiffers) {
  Walkmap map;
  map.Fill(1);
  map.SetBlocked(5, 5, 1);
  EXPECT_FALSE(map.DenseBlocked());
  map.SetBlocked(5, 5, 0);
  EXPECT_TRUE(map.DenseBlocked());
  EXPECT_EQ(map.blocked(5, 5), 0);
  EXPECT_EQ(map.blocked(5, 6), 1);
  // The copy must own its bytes: opening (5,6) there leaves the source blocked.
  Walkmap copy = map;
  copy.SetBlocked(5, 6, 0);
  EXPECT_EQ(map.blocked(5, 6), 1);
}

}  // namespace
