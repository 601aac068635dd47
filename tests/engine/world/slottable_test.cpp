#include "engine/world/tables.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

using quenplay::SlotTable;

struct Record {
  std::string name;
  int value = 7;
};

TEST(SlotTable, RecordsStayPutFreshAndDeep) {
  SlotTable<Record, 1, 100> table;
  Record& first = table[1];
  first.name = "first";
  for (int i = 2; i <= 100; ++i) table[i].value = i;  // grows across many chunks
  EXPECT_EQ(&first, &table[1]);
  EXPECT_EQ(table.HighestSlot(), 100);

  SlotTable<Record, 1, 100> copy = table;
  copy[1].name = "copy";
  EXPECT_EQ(table[1].name, "first");
  EXPECT_EQ(copy.HighestSlot(), 100);
  EXPECT_EQ(std::as_const(copy)[50].value, 50);

  table.Clear();
  EXPECT_EQ(table.HighestSlot(), 0);
  EXPECT_TRUE(std::as_const(table)[1].name.empty());
  table[20].name = "again";  // slots below a new highest slot come back with start values
  EXPECT_EQ(std::as_const(table)[19].value, 7);
  EXPECT_TRUE(std::as_const(table)[1].name.empty());
}

}  // namespace
