#include "engine/world/tables.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using quenplay::JournaledSlotTable;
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

// Assigning a table over one that holds more (or fewer) records: what the target held beyond
// the source never shows again, not in reads nor in slots created later.
TEST(SlotTable, AssignmentOverAnotherTableLeavesNothingBehind) {
  struct Case {
    int targetSlots, sourceSlots;
  };
  for (const Case c : {Case{100, 3}, Case{20, 18}, Case{17, 17}, Case{3, 100}, Case{50, 0}, Case{0, 40}}) {
    SCOPED_TRACE(testing::Message() << c.targetSlots << " over " << c.sourceSlots);
    SlotTable<Record, 1, 100> target, source;
    for (int i = 1; i <= c.targetSlots; ++i) target[i] = Record{"old", -i};
    for (int i = 1; i <= c.sourceSlots; ++i) source[i] = Record{"new", i};
    target = source;
    EXPECT_EQ(target.HighestSlot(), c.sourceSlots);
    for (int i = 1; i <= c.sourceSlots; ++i) EXPECT_EQ(std::as_const(target)[i].value, i);
    target[100].name = "last";  // creates every slot above the source's
    for (int i = c.sourceSlots + 1; i < 100; ++i) {
      ASSERT_TRUE(std::as_const(target)[i].name.empty()) << i;
      ASSERT_EQ(std::as_const(target)[i].value, 7) << i;
    }
  }
  quenplay::LazyArray<Record, 1, 5> full, empty;
  full[2].name = "two";
  quenplay::LazyArray<Record, 1, 5> copy = full;
  copy[2].name = "changed";
  copy = full;
  EXPECT_EQ(std::as_const(copy)[2].name, "two");
  copy = empty;
  EXPECT_FALSE(copy.Allocated());
}

}  // namespace

TEST(JournaledSlotTable, NotesTheSlotsHandedOutForWriting) {
  JournaledSlotTable<Record, 1, 1000> rooms;
  rooms[7].name = "hall";
  rooms[3].value = 10;
  rooms[7].value = 5;
  (void)std::as_const(rooms)[9];  // reading notes nothing (and makes nothing)
  rooms.Quiet(5).value = 2;       // nor does a quiet write
  rooms[0].name = "out of range";
  EXPECT_EQ(rooms.TakeNotes(), (std::vector<int>{7, 3}));
  EXPECT_TRUE(rooms.TakeNotes().empty());
  EXPECT_EQ(rooms.HighestSlot(), 7);
  EXPECT_EQ(std::as_const(rooms)[5].value, 2);

  rooms[3].value = 11;
  EXPECT_EQ(rooms.TakeNotes(), std::vector<int>{3});

  // A copy or a move counts as a write of every slot it holds.
  JournaledSlotTable<Record, 1, 1000> copy = rooms;
  EXPECT_EQ(copy.TakeNotes().size(), 7U);
  EXPECT_EQ(std::as_const(copy)[7].name, "hall");
  JournaledSlotTable<Record, 1, 1000> moved;
  moved = std::move(copy);
  EXPECT_EQ(moved.TakeNotes().size(), 7U);
  rooms.Clear();
  EXPECT_EQ(rooms.HighestSlot(), 0);
}
