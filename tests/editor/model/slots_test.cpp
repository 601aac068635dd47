#include "editor/model/project.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using quendrel::Project;

// The capacity rules, run on one table of each size.
template <class Table>
void CheckSlotRules(Table& table, const char* what) {
  constexpr int cap = Table::Capacity;
  SCOPED_TRACE(what);
  EXPECT_EQ(table.Edit(0), nullptr);
  EXPECT_EQ(table.Edit(cap + 1), nullptr);
  EXPECT_EQ(table.Edit(-1), nullptr);
  EXPECT_TRUE(table[0].name.empty());
  EXPECT_TRUE(table[cap + 1].name.empty());
  EXPECT_EQ(table.FirstFree(), 1);

  table.Edit(cap)->name = "last";
  EXPECT_EQ(table[cap].name, "last");
  EXPECT_EQ(table.FirstFree(), 1);  // slots below a written one stay free
  for (int s = 1; s < cap; ++s) table.Edit(s)->name = std::string("n").append(std::to_string(s));
  EXPECT_EQ(table.FirstFree(), 0);  // full
  EXPECT_EQ(table.UsedCount(), cap);

  table.Edit(cap / 2)->name.clear();  // a hole; the rest of the record may stay behind
  table.Free(3);
  EXPECT_EQ(table.FirstFree(), 3);
  table.Edit(3)->name = "again";
  EXPECT_EQ(table.FirstFree(), cap / 2);
  EXPECT_FALSE(table.Used(cap / 2));
  EXPECT_EQ(table.UsedCount(), cap - 1);
}

TEST(SlotTable, CapacitiesAndOneBasedSlots) {
  Project p;
  EXPECT_EQ(p.Rooms.Capacity, 1000);
  EXPECT_EQ(p.RoomChars.Capacity, 300);
  EXPECT_EQ(p.Objects.Capacity, 2000);
  EXPECT_EQ(p.Characters.Capacity, 300);
  EXPECT_EQ(p.Items.Capacity, 1000);
  EXPECT_EQ(p.Cutscenes.Capacity, 5000);
  EXPECT_EQ(p.Fonts.Capacity, 99);
  EXPECT_EQ(p.Images.Capacity, 15000);
  EXPECT_EQ(quendrel::Rroom::ObjectSlots, 200);
  CheckSlotRules(p.Fonts, "Fonts");
  CheckSlotRules(p.RoomChars, "RoomChars");
  CheckSlotRules(p.Cutscenes, "Cutscenes");
  CheckSlotRules(p.Movies, "Movies");
  quendrel::Rroom room;
  CheckSlotRules(room.objects, "room objects");
}

TEST(SlotTable, UnwrittenSlotsReadAsDefaultRecords) {
  Project p;
  p.Characters.Edit(5)->name = "hero";
  const quendrel::Rcharacter& c = p.Characters[4];
  EXPECT_TRUE(c.name.empty());
  EXPECT_EQ(c.font, 0);
  EXPECT_EQ(c.frames(1, 1).image1, "");
  EXPECT_EQ(p.Rooms[1000].walkmap.blocked(1, 1), 0);
  EXPECT_EQ(p.Rooms[1000].objects[200].state, 0);
}

TEST(SlotTable, ReferencesSurviveGrowth) {
  Project p;
  quendrel::Rcutscene* first = p.Cutscenes.Edit(1);
  first->name = "intro";
  p.Cutscenes.Edit(5000)->name = "outro";
  EXPECT_EQ(first, &p.Cutscenes[1]);
  EXPECT_EQ(first->name, "intro");
}

TEST(SlotTable, FindByNameExactAndIgnoringCase) {
  Project p;
  p.Items.Edit(2)->name = "Key";
  p.Items.Edit(7)->name = "k\xC4y";  // CP-1252 capital A umlaut
  p.Items.Edit(9)->name = "key2";
  const struct { const char* name; int exact, ignoringCase; } cases[] = {
      {"Key", 2, 2}, {"key", 0, 2}, {"KEY", 0, 2}, {"k\xE4y", 0, 7}, {"k\xC4y", 7, 7},
      {"key2", 9, 9}, {"Ke", 0, 0}, {"", 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(p.Items.FindExact(c.name), c.exact) << c.name;
    EXPECT_EQ(p.Items.FindIgnoreCase(c.name), c.ignoringCase) << c.name;
  }
  p.Items.Edit(2)->name.clear();  // a freed slot is found no more
  EXPECT_EQ(p.Items.FindIgnoreCase("key"), 0);
}

TEST(SlotTable, FontsCountUpToTheFirstEmptyName) {
  Project p;
  EXPECT_EQ(quendrel::UsedFontCount(p.Fonts), 0);
  p.Fonts.Edit(1)->name = "Arial";
  p.Fonts.Edit(2)->name = "Times";
  p.Fonts.Edit(4)->name = "Behind a gap";
  EXPECT_EQ(quendrel::UsedFontCount(p.Fonts), 2);
  for (int s = 1; s <= 99; ++s) p.Fonts.Edit(s)->name = std::string("f");
  EXPECT_EQ(quendrel::UsedFontCount(p.Fonts), 99);
}

TEST(FrameGrid, OneBasedStatesAndFrames) {
  quendrel::Robj obj;
  EXPECT_EQ(obj.frames.Edit(0, 1), nullptr);
  EXPECT_EQ(obj.frames.Edit(11, 1), nullptr);
  EXPECT_EQ(obj.frames.Edit(1, 31), nullptr);
  EXPECT_FALSE(obj.frames.Allocated());
  obj.frames.Edit(10, 30)->image1 = "door";
  obj.frames.Edit(1, 1)->x2 = 7;
  EXPECT_EQ(obj.frames(10, 30).image1, "door");
  EXPECT_EQ(obj.frames(1, 1).x2, 7);
  EXPECT_EQ(obj.frames(9, 30).image1, "");
  EXPECT_EQ(obj.frames(11, 1).image1, "");  // outside reads as a default frame
  quendrel::Robj copy = obj;                // a duplicate owns its own frames
  copy.frames.Edit(10, 30)->image1 = "gate";
  EXPECT_EQ(obj.frames(10, 30).image1, "door");
  EXPECT_EQ(quendrel::Rcharacter{}.frames.RowCount, 36);
  EXPECT_EQ(quendrel::RItem{}.frames.ColCount, 25);
}

TEST(Storage, AnEmptyProjectIsSmall) {
  Project p;
  quendrel::StorageReport r = p.Storage();
  EXPECT_EQ(r.storedSlots, 0);
  EXPECT_EQ(r.frameGrids, 0);
  EXPECT_EQ(r.denseWalkmaps, 0);
  EXPECT_LT(r.bytes, 64u * 1024);

  // One object at the end of its table and one of its frames: the table grows, one grid is
  // allocated, nothing else.
  p.Objects.Edit(2000)->frames.Edit(1, 1)->image1 = "door";
  r = p.Storage();
  EXPECT_EQ(r.storedSlots, 2000);
  EXPECT_EQ(r.frameGrids, 1);
  EXPECT_LT(r.bytes, 2u * 1024 * 1024);

  // A new room: named, sized and fully blocked; no per-cell storage until a cell differs.
  quendrel::Rroom& room = *p.Rooms.Edit(1);
  room.name = "hall";
  room.walkmap.Fill(1);
  EXPECT_EQ(p.Storage().denseWalkmaps, 0);
  room.walkmap.SetBlocked(3, 4, 0);
  EXPECT_EQ(p.Storage().denseWalkmaps, 1);

  // A copy (a reader parses into one and swaps it in) owns all of it.
  Project copy = p;
  copy.Objects.Edit(2000)->frames.Edit(1, 1)->image1 = "gate";
  copy.Rooms.Edit(1)->walkmap.SetBlocked(3, 4, 1);
  EXPECT_EQ(p.Objects[2000].frames(1, 1).image1, "door");
  EXPECT_EQ(p.Rooms[1].walkmap.blocked(3, 4), 0);
}

}  // namespace
