/*
 * Checks how script blocks find their owners. The reader does not create rooms, items or
 * characters: it attaches each block to an entity already in the project, which Entities provides,
 * and leaves a note when there is none. Cutscenes are the exception, since reading their blocks
 * creates them. Two more tests fix the order in which the writer puts the blocks and the limit on
 * named scripts.
 */
#include "editor/files/scriptfile.h"

#include <gtest/gtest.h>

#include "editor/files/projecttexts.h"

namespace {

using namespace quendrel;

// A project with a room "hall" (instance door1, scripted cells (7, 45) and (192, 96)), an item
// "key" and a placed character "hero1".
Project Entities() {
  Project p = FreshProject(Project{}, "Castle");
  Rroom& hall = *p.Rooms.Edit(1);
  hall.name = "hall";
  hall.objects.Edit(1)->name = "door1";
  // A cell takes a script on reading only if it is marked like this beforehand; the block for the
  // unmarked cell (7, 46) below is dropped.
  hall.walkmap.SetHasScript(7, 45, 1);
  hall.walkmap.SetHasScript(192, 96, 1);
  p.Items.Edit(1)->name = "key";
  p.RoomChars.Edit(1)->name = "hero1";
  return p;
}

// Puts the file header and the empty line in front and ends each line with CR LF. File({}) gives
// just that beginning.
std::string File(std::initializer_list<std::string> lines) {
  std::string bytes = "3.2 Quendrel Project File. DO NOT MODIFY!!\r\n\r\n";
  for (const std::string& l : lines) bytes += l + "\r\n";
  return bytes;
}

// Joins the lines with "|". Empty lines at the start leave no trace, because the separator is
// added only once there is some text.
std::string Joined(const Lines& lines) {
  std::string out;
  for (const std::string& l : lines) out += (out.empty() ? "" : "|") + l;
  return out;
}

TEST(ScriptFile, HeadersAndWhatStaysInAScript) {
  // A cell header with "#" has three digits each for column and row, so #007045hall is (7, 45) in
  // "hall". Without "#" there are two digits each: 0745hall is the same cell, which is why "c"
  // replaces "b". A header word with no name after it, such as "//Item", stays a script line,
  // whereas "//Object ;hall" counts as a header that finds nothing and leaves a note.
  const struct { std::vector<std::string> lines; std::string room, door, cell, bigCell, item, hero, cutscenes; size_t notes; } cases[] = {
      {{"//Room hall", "on (enter)", "// comment", "//Roomy", "//Room", "//Object door1", "//Item"},
       "on (enter)|// comment|//Roomy|//Room|//Object door1|//Item", "", "", "", "", "", "", 0},
      {{"//Object door1;hall", "a", "//Walkmap #007045hall", "b", "//Walkmap 0745hall", "c", "//Walkmap #192096hall", "d"},
       "", "a", "c", "d", "", "", "", 0},
      // Blocks naming nothing are left out; the next header still starts its block.
      {{"//Room cellar", "lost", "//Item key", "k", "//Walkmap #007046hall", "lost too", "//Walkmap #200001hall", "x",
        "//Character hero1", "h", "//Object door9;hall", "y"},
       "", "", "", "", "k", "h", "", 4},
      // Lines before the first header belong to nothing; a later block replaces an earlier one.
      {{"stray", "//Item key", "first", "//Item key", "second", "//Cutscene intro", "i", "//Cutscene outro"},
       "", "", "", "", "second", "", "intro:i outro: ", 1},
      {{"//Walkmap #00704", "//Walkmap #0x7045hall", "//Object ;hall"}, "", "", "", "", "", "", "", 3},
  };
  for (const auto& c : cases) {
    Project p = Entities();
    // Built by hand because File takes an initializer list and the case holds a vector.
    std::string bytes = "3.2 Quendrel Project File. DO NOT MODIFY!!\r\n\r\n";
    for (const std::string& l : c.lines) bytes += l + "\r\n";
    ReadReport report;
    ASSERT_TRUE(ReadScriptFile(bytes, "Castle.003", p, report));
    const Rroom& hall = p.Rooms[1];
    std::string cutscenes;
    p.Cutscenes.ForEachUsed([&](int, const Rcutscene& s) { cutscenes += s.name + ":" + Joined(s.script) + " "; });
    const std::string what = c.lines.front();
    EXPECT_EQ(Joined(hall.script), c.room) << what;
    EXPECT_EQ(Joined(hall.objects[1].script), c.door) << what;
    EXPECT_EQ(Joined(hall.walkmap.script(7, 45)), c.cell) << what;
    EXPECT_EQ(Joined(hall.walkmap.script(192, 96)), c.bigCell) << what;
    EXPECT_EQ(Joined(p.Items[1].script), c.item) << what;
    EXPECT_EQ(Joined(p.RoomChars[1].script), c.hero) << what;
    EXPECT_EQ(cutscenes, c.cutscenes) << what;
    EXPECT_EQ(report.notes.size(), c.notes) << what;
    // A block for an unmarked cell must not mark it either.
    EXPECT_EQ(hall.walkmap.hasScript(7, 46), 0) << what;
  }
}

TEST(ScriptFile, WriterOrderAndCellHeaders) {
  Project p = Entities();
  *p.Cutscenes.Edit(2) = Rcutscene{"intro", {"x"}};
  p.Rooms.Edit(1)->script = {"r"};
  *p.Rooms.Edit(1)->walkmap.EditScript(7, 45) = {"c"};
  p.Rooms.Edit(1)->walkmap.EditScript(3, 97)->push_back("row 97 is not stored");
  // The order is cutscenes, items, characters, then each room with its objects and cells. Entities
  // without script lines still get a header, as "key" and the marked cell (192, 96) show.
  EXPECT_EQ(WriteScriptFile(p), File({"//Cutscene intro", "x", "//Item key", "//Character hero1", "//Room hall", "r",
                                      "//Object door1;hall", "//Walkmap #007045hall", "c", "//Walkmap #192096hall"}));
}

TEST(ScriptFile, NamedScriptsStopAt5000) {
  Project p = Entities();
  std::string bytes = File({});
  // The last one, s5001, finds no free place. Its header leaves the single note, and its script
  // line is dropped without another.
  for (int i = 1; i <= 5001; ++i) bytes += "//Cutscene s" + std::to_string(i) + "\r\nline\r\n";
  ReadReport report;
  ASSERT_TRUE(ReadScriptFile(bytes, "Castle.003", p, report));
  EXPECT_EQ(p.Cutscenes.UsedCount(), 5000);
  EXPECT_EQ(report.notes.size(), 1u);
  EXPECT_EQ(p.CompletionLists[kScriptWords].Count(), 5000);
}

}  // namespace
