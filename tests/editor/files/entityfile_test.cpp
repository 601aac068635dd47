/*
 * Checks how entity files are read and written, mostly from files put together as text. EntityText
 * appends blocks to one string, and Read parses that string in its constructor, leaving the
 * project, the report and the result for the test to look at. An entry is written before the
 * instances that name it, and a room's instances follow the block of their room. The walkmap and
 * frame script tests also use the writers, to tie both directions to the same layout.
 */
#include <gtest/gtest.h>

#include "editor/files/entityreader.h"
#include "editor/files/entitywriter.h"
#include "editor/files/projecttexts.h"
#include "tests/editor/files/filetext.h"

namespace {

using namespace quendrel;

// An entity file of version 1.2 (items with one state, rooms without shapes) built line by line.
struct EntityText {
  std::string bytes = "1.2 Quendrel Project File. DO NOT MODIFY!!\r\n\r\n";
  // Before the first "//" header stand ten groups of 29 lines: 25 empty ones and four values. They
  // are added here so that a test can start with its first block.
  EntityText() {
    for (int s = 1; s <= 10; ++s) {
      for (int f = 1; f <= 25; ++f) Line("");
      Lines({"1", "20", "1", "1"});
    }
  }
  void Line(const std::string& l) { bytes += l + "\r\n"; }
  void Lines(std::initializer_list<std::string> ls) {
    for (const auto& l : ls) Line(l);
  }
  // One state: 25 frame lines and a closing value, with no loop over states.
  void Item(const std::string& name) {
    Line("//Item " + name);
    for (int f = 1; f <= 25; ++f) Line("img;");
    Line("20");
  }
  // 36 groups of 4 + 30 * 3 + 1 = 95 lines. The count must be exact, since a line too few would
  // make the reader take the next header for a value.
  void Character(const std::string& name) {
    Lines({"//Character " + name, "0", "5"});
    for (int a = 1; a <= 36; ++a) {
      Lines({"10", "10", "1", "1"});
      for (int f = 1; f <= 30; ++f) Lines({"", "", "0;0;0;0;"});
      Line("20");
    }
  }
  // Ten states of 30 * 3 + 1 = 91 lines. The third line of a frame has four numbers, and its
  // script would follow the last semicolon; here it is empty.
  void Object(const std::string& name) {
    Lines({"//Object " + name, "10", "10", "0"});
    for (int s = 1; s <= 10; ++s) {
      for (int f = 1; f <= 30; ++f) Lines({"", "", "0;0;0;0;"});
      Line("20");
    }
  }
  void RoomChar(const std::string& name, const std::string& character) {
    Lines({"//Rcharacter " + name, character, "hall", "1", "2", "1", "-1", "0"});
  }
  void Room(const std::string& name, const std::string& walkmap = "") {
    Lines({"//Room " + name, "640", "480", "0", "0", "10", "40", "bg", "", "0", "1;2;3;4;;", walkmap});
  }
  // Belongs to the room whose block was started last, so it has to follow a call of Room.
  void RoomObject(const std::string& name, const std::string& object) {
    Lines({";;Roomobject " + name, object, "1", "2", "1", "1", "5", "0"});
  }
};

struct Read {
  Project p = FreshProject(Project{}, "Castle");
  ReadReport report;
  bool ok = false;
  // The version is passed beside the bytes and not taken from them: 2 for the texts built here, 22
  // for the writer's output.
  Read(const std::string& bytes, int version) { ok = ReadEntityFile(bytes, "Castle.002", version, p, report); }
};

TEST(EntityFile, WalkmapLineLayouts) {
  // All cells blocked, but (1, 1) open and (7, 45) open with a script; cell (x, y) at
  // ((x - 1) * rows + y - 1) * 2.
  auto line = [](int columns, int rows, size_t length) {
    std::string l;
    for (int i = 0; i < columns * rows; ++i) l += "10";
    l[0] = '0';
    // For 96 rows this is (6 * 96 + 44) * 2 = 1240, for 48 rows (6 * 48 + 44) * 2 = 664. The first
    // digit of a cell is blocked, the second has-script.
    const size_t cell = static_cast<size_t>(((7 - 1) * rows + 45 - 1) * 2);
    l[cell] = '0';
    l[cell + 1] = '1';
    // Shortens but does not lengthen, so a length equal to the full size leaves the line whole.
    l.resize(std::min(l.size(), length));
    return l;
  };
  // Cut at 600, the 96 x 48 line ends before position 664, so (7, 45) stays blocked without a
  // script. In the line of 15001 zeros, read with 96 rows, (7, 45) at 1240 is open, while (96, 49)
  // at (95 * 96 + 48) * 2 = 18336 is past the end.
  const struct { std::string walk; std::string want; } cases[] = {
      // blocked (1,1), blocked (7,45), has-script (7,45), blocked (96,49), blocked (192,96)
      {line(192, 96, 36864), "00111"},
      {line(96, 48, 9216), "00111"},           // cells outside 96 x 48 stay blocked
      {line(96, 48, 600), "01011"},            // cut short: cells past its end stay blocked
      {std::string(15001, '0'), "00011"},      // long enough for the 192 x 96 layout
  };
  for (const auto& c : cases) {
    EntityText t;
    t.Room("hall", c.walk);
    Read r(t.bytes, 2);
    ASSERT_TRUE(r.ok) << r.report.error;
    const Walkmap& map = r.p.Rooms[1].walkmap;
    std::string got;
    for (int v : {map.blocked(1, 1), map.blocked(7, 45), map.hasScript(7, 45), map.blocked(96, 49), map.blocked(192, 96)})
      got += std::to_string(v);
    EXPECT_EQ(got, c.want) << c.walk.size();
  }
  Walkmap written;
  written.Fill(0);
  written.SetBlocked(2, 1, 1);
  written.SetHasScript(1, 96, 1);
  // If row 97 were written, its script digit would fall on position 193, which belongs to cell (2,
  // 1). The last check looks for a 1 from there on.
  written.SetHasScript(1, 97, 1);  // rows past 96 are not stored
  const std::string l = WalkmapLine(written);
  EXPECT_EQ(l.size(), 36864u);
  // (1, 1) is "00", (1, 96) at 95 * 2 = 190 is "01", and (2, 1) at 96 * 2 = 192 is "10".
  EXPECT_EQ(l.substr(0, 2) + l.substr(190, 2) + l.substr(192, 2), "000110");
  EXPECT_EQ(l.find('1', 193), std::string::npos);
}

TEST(EntityFile, InstancesOfUnknownEntriesAreDroppedAndTheirSlotsReused) {
  EntityText t;
  t.Character("hero");
  t.Object("door");
  t.RoomChar("ghost1", "nobody");
  t.RoomChar("hero1", "hero");
  t.RoomChar("hero2", "Hero");  // names match exactly
  t.Room("hall");
  t.RoomObject("lost", "window");
  t.RoomObject("door1", "door");
  t.Line("stray line between blocks");
  t.Room("cellar");
  t.RoomObject("door2", "door");
  Read r(t.bytes, 2);
  ASSERT_TRUE(r.ok) << r.report.error;
  EXPECT_EQ(r.p.RoomChars.UsedCount(), 1);
  // ghost1 was read first and dropped, and hero1 got slot 1, so a dropped instance leaves no gap.
  // The same holds for "lost" and door1 below.
  EXPECT_EQ(r.p.RoomChars[1].name, "hero1");
  EXPECT_EQ(r.p.Rooms[1].objects.UsedCount(), 1);
  EXPECT_EQ(r.p.Rooms[1].objects[1].name, "door1");
  EXPECT_EQ(r.p.Rooms[2].objects[1].name, "door2");
  // Dropped instances must not reach the completion lists either.
  EXPECT_EQ(r.p.CompletionLists[kRoomObjectWords].Items(), (std::vector<std::string>{"door1", "door2"}));
  EXPECT_EQ(r.p.CompletionLists[kCharInstanceWords].Items(), (std::vector<std::string>{"self", "hero1"}));
  // The single note is for the stray line; the dropped instances leave none. Reading goes on
  // behind it, as door2 in the cellar shows.
  ASSERT_EQ(r.report.notes.size(), 1u);
  EXPECT_NE(r.report.notes[0].find("not a block header"), std::string::npos);
}

TEST(EntityFile, FrameScriptsRoundTripThroughTheEscapedSemicolon) {
  Project p;
  Robj& door = *p.Objects.Edit(1);
  door.name = "door";
  // The semicolon separates the fields of a frame line, so the writer puts the byte AF in its
  // place and the reader turns it back.
  door.frames.Edit(1, 1)->script = "playsound(a; 5)";
  // A script that already contains this byte comes back with a semicolon. The space after \xAF is
  // needed in the source, because a hex escape takes in any hex digit that follows.
  door.frames.Edit(1, 2)->script = "text \xAF mark";
  RItem& key = *p.Items.Edit(1);
  key.name = "key";
  key.frames.Edit(1, 1)->script = "setnum(a; 1)";
  const std::string bytes = WriteEntityFile(p);
  EXPECT_EQ(bytes.find("a; 5"), std::string::npos);
  EXPECT_NE(bytes.find("0;0;0;0;playsound(a\xAF 5)"), std::string::npos);
  Read r(bytes, 22);
  ASSERT_TRUE(r.ok) << r.report.error;
  EXPECT_EQ(r.p.Objects[1].frames(1, 1).script, "playsound(a; 5)");
  EXPECT_EQ(r.p.Objects[1].frames(1, 2).script, "text ; mark");
  EXPECT_EQ(r.p.Items[1].frames(1, 1).script, "setnum(a; 1)");
  EXPECT_FALSE(r.p.Objects[1].frames.Allocated() && r.p.Characters[1].frames.Allocated());
}

TEST(EntityFile, TablesStopAtTheirCapacity) {
  // Each count exceeds its table by one or two. The surplus is dropped without failing the read.
  const struct { const char* what; int count; int capacity; } cases[] = {
      {"items", 1001, 1000}, {"placed characters", 302, 300}, {"rooms", 1001, 1000}, {"room objects", 201, 200},
  };
  for (const auto& c : cases) {
    EntityText t;
    const std::string what = c.what;
    if (what == "placed characters") t.Character("hero");
    if (what == "room objects") {
      t.Object("door");
      t.Room("hall");
    }
    for (int i = 1; i <= c.count; ++i) {
      const std::string n = std::to_string(i);
      if (what == "items") t.Item("item" + n);
      if (what == "placed characters") t.RoomChar("hero" + n, "hero");
      if (what == "rooms") t.Room("room" + n);
      if (what == "room objects") t.RoomObject("door" + n, "door");
    }
    // Left out for room objects, whose table belongs to the one room made above.
    if (what != "room objects") t.Room("last");  // reading goes on after the table is full
    Read r(t.bytes, 2);
    ASSERT_TRUE(r.ok) << c.what << ": " << r.report.error;
    const int used = what == "items" ? r.p.Items.UsedCount()
                     : what == "placed characters" ? r.p.RoomChars.UsedCount()
                     : what == "rooms" ? r.p.Rooms.UsedCount()
                                       : r.p.Rooms[1].objects.UsedCount();
    EXPECT_EQ(used, c.capacity) << c.what;
    // One note per full table, not one per dropped entry: two placed characters are dropped, and
    // with "last" two rooms as well.
    EXPECT_EQ(r.report.notes.size(), 1u) << c.what;
    // In the rooms case "last" does not fit itself, so there is nothing to find.
    if (what != "rooms" && what != "room objects") {
      EXPECT_EQ(r.p.Rooms[1].name, "last") << c.what;
    }
  }
}

}  // namespace
