/*
 * Checks two parts of the command settings: a flag list that stays sorted ignoring case and allows
 * equal names, and the start words with a grid of 2 columns and 20 rows.
 */
#include "editor/model/commandsettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(FlagList, KeepsNamesSortedAsTheyAreAdded) {
  quendrel::FlagList flags;
  const struct { const char* name; bool checked; int position; } adds[] = {
      {"lamp", true, 0}, {"Door", false, 0}, {"window", true, 2}, {"DOOR", true, 1}, {"box", false, 0},
  };
  // "DOOR" counts as equal to "Door" and goes behind it, at 1.
  for (const auto& a : adds) EXPECT_EQ(flags.Add(a.name, a.checked), a.position) << a.name;
  std::vector<std::string> names;
  for (const auto& f : flags.Items()) names.push_back(f.name + (f.checked ? "+" : "-"));
  EXPECT_EQ(names, (std::vector<std::string>{"box-", "Door-", "DOOR+", "lamp+", "window+"}));
  EXPECT_EQ(flags.IndexOf("door"), 1);
  EXPECT_EQ(flags.IndexOf("gate"), -1);
  // Removes "Door"; "DOOR" moves up to 1 and is now the one found.
  flags.Delete(1);
  flags.Delete(10);  // outside: nothing
  EXPECT_EQ(flags.IndexOf("door"), 1);
  EXPECT_EQ(flags.Count(), 4);
}

TEST(CommandSettings, StartValuesAndGridShape) {
  quendrel::CommandSettings c;
  EXPECT_EQ(c.linktext, "mit");
  EXPECT_EQ(c.givelink, "zu");
  EXPECT_EQ(c.walktext, "Gehe zu");
  // Column first, then row, both from 0.
  EXPECT_TRUE(quendrel::VerbGrid::InRange(1, 19));
  EXPECT_FALSE(quendrel::VerbGrid::InRange(2, 0));
  EXPECT_FALSE(quendrel::VerbGrid::InRange(0, 20));
  c.StringGrid1.Cells(0, 19) = "use";
  c.StringGrid1.Cells(1, 19) = "Benutze";
  EXPECT_EQ(c.StringGrid1.Cells(0, 19), "use");
  c.StringGrid1.Clear();
  EXPECT_EQ(c.StringGrid1.Cells(1, 19), "");
}

}  // namespace
