// The save-game writer's layout: head lines, sections in order, the walk-map rows and texts
// that need escaping.
#include "engine/saves/savewriter.h"

#include <gtest/gtest.h>

#include "common/text/lines.h"
#include "tests/engine/saves/savefixture.h"

namespace {

using quenplay::World;

TEST(SaveWriter, SmallGameMatchesTheFixtureLineByLine) {
  World world;
  savefixture::SmallGame(world);
  const std::string bytes = quenplay::WriteSaveGame(world);
  ASSERT_GE(bytes.size(), 2u);
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  EXPECT_EQ(bytes.find('\n'), bytes.find("\r\n") + 1);  // CR LF line ends
  const std::vector<std::string> lines = savefixture::WithoutUnusedTextSlots(bytes);
  std::vector<std::string> expected;
  ASSERT_TRUE(
      common::ReadTextLines(testsupport::FixturesDir("engine/saves") / "small.sav", expected));
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t n = 0; n < lines.size(); ++n)
    EXPECT_EQ(lines[n], expected[n]) << "line " << n + 1;
  // Every one of the 1000 text slots has its line.
  EXPECT_EQ(common::SplitLines(bytes).size(), lines.size() + 999);
}

// A row whose cells are all blocked is the single "2"; other rows are 192 cells. A map blocked
// but for one or two rows is still a whole line of the current layout.
TEST(SaveWriter, WalkMapRows) {
  struct Case {
    const char* label;
    std::vector<int> freeRows;
    std::size_t length;
  };
  const Case cases[] = {
      {"all blocked", {}, 96},
      {"one free row", {5}, 95 + 192},
      {"two free rows", {1, 96}, 94 + 2 * 192},
  };
  for (const Case& c : cases) {
    World world;
    world.Rooms[1].name = "hall";
    for (int y : c.freeRows) world.Rooms[1].walkmap.cell(7, y).blocked = 0;
    const std::string bytes = quenplay::WriteSaveGame(world);
    const std::vector<std::string> lines = common::SplitLines(bytes);
    std::size_t at = 0;
    while (at < lines.size() && lines[at].rfind("r;hall;", 0) != 0) ++at;
    ASSERT_LT(at + 1, lines.size()) << c.label;
    const std::string& map = lines[at + 1];
    EXPECT_EQ(map.size(), c.length) << c.label;
    if (!c.freeRows.empty()) {
      const std::size_t row = map.find_first_not_of('2');
      EXPECT_EQ(row, static_cast<std::size_t>(c.freeRows[0] - 1)) << c.label;
      EXPECT_EQ(map.substr(row, 8), "11111101") << c.label;
    }
  }
}

}  // namespace
