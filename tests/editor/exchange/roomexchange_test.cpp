// A room carried from one project into another with its objects, images and scripts.
#include "editor/exchange/roomexchange.h"

#include <gtest/gtest.h>

#include "common/text/lines.h"
#include "editor/exchange/entityarchive.h"
#include "editor/files/entitywriter.h"
#include "editor/pools/gametables.h"
#include "editor/pools/mediatables.h"
#include "editor/texts/uitexts.h"
#include "platform/archive/archivereader.h"
#include "platform/fs/diskname.h"
#include "tests/editor/exchange/exchangefixture.h"

namespace {

using namespace quendrel;
using namespace exchangetest;

const fs::path kFixtures = testsupport::FixturesDir("editor/exchange");

// A project in dir/a whose room "kitchen" shows the objects door (twice) and lamp, with a
// background, scripts in the room, its instances and two walkmap cells.
struct RoomProject : Session {
  // Built from dir, so an archive a test puts straight into dir lies outside the project folder.
  fs::path folder;
  explicit RoomProject(const fs::path& dir) : folder(dir / "a") {
    fs::create_directories(folder);
    project.ProjectDir = platform::FromDiskName(folder);
    // Each file holds its own name as bytes. The pool entry gets a C:\Game path while the file
    // lies in folder, so the stored path alone does not lead to it.
    for (const char* image : {"kitchen", "door", "lamp"}) {
      testsupport::WriteFileBytes(folder / (std::string(image) + ".png"), image);
      mediaadd(project, kImageMedia, "C:\\Game\\" + std::string(image) + ".png");
    }
    // Pool slots count from 1. Door before lamp in the slots is also the order in which the tests
    // expect the carried objects.
    Robj& door = *project.Objects.Edit(1);
    door.name = "door";
    door.width = 30;
    door.height = 60;
    *door.frames.Edit(1, 1) = Rframe{"door", "", "", 0, 0, 0, 0};
    Robj& lamp = *project.Objects.Edit(2);
    lamp.name = "lamp";
    lamp.lighten = true;
    *lamp.frames.Edit(2, 3) = Rframe{"lamp", "door", "setnum(x; 1)", 1, 1, 1, 1};
    project.Objects.Edit(3)->name = "unused";

    Rroom& room = *project.Rooms.Edit(1);
    room.name = "kitchen";
    room.width = 800;
    room.height = 480;
    room.zoomFactor = 4;
    room.background = "kitchen";
    room.doubleWalkmap = true;
    room.invField = true;
    room.invSpacingX = 1.5;
    room.invSpacingY = 1;
    // Fill comes before the single cells, since it would overwrite them. With everything else
    // blocked, the open cell (5, 6) can be told from its neighbour (5, 7) after reading.
    room.walkmap.Fill(1);
    room.walkmap.SetBlocked(5, 6, 0);
    *room.walkmap.EditScript(2, 3) = {"speech(hero; \"Cold floor.\")"};
    *room.walkmap.EditScript(150, 90) = {};
    room.fxShapes[2].active = true;
    room.fxShapes[2].strength = 77;
    room.script = {"on (enter)", "{", "  playmusic(theme)", "}"};
    // "Door" differs from the object's name in case on purpose. Collecting the used objects takes
    // it for door, but the renaming on import compares exactly and leaves this reference as it is.
    const struct { const char* name; const char* object; int x; } instances[] = {
        {"frontdoor", "door", 10}, {"backdoor", "Door", 300}, {"lamp1", "lamp", 50}};
    for (int i = 0; i < 3; ++i) {
      Rroomobj& o = *room.objects.Edit(i + 1);
      o.name = instances[i].name;
      o.objName = instances[i].object;
      o.x = instances[i].x;
      o.state = 1;
      o.layer = 1;
      o.script = i == 0 ? Lines{"on (click)", "{", "  loadroom(hall; fadeblack)", "}"} : Lines{};
    }
    // The entities went straight into the pools, so the tree knows nothing of them. The room gets
    // its node by hand; the objects get none, which is why the import test later finds just the
    // two new object nodes.
    trees.game.Root(kRoomCategory)->AddChild("kitchen", kRoomNode);
  }
};

// Compares the written scripts and image list with stored files byte for byte, checks the room
// data by line position, then sends data and scripts back through the readers.
TEST(RoomExchange, ScriptsAndImageListMatchTheirExpectedFiles) {
  testsupport::TempDir dir;
  RoomProject a(dir.path());
  const Rroom& room = a.project.Rooms[1];
  EXPECT_EQ(WriteRoomScripts(room), testsupport::ReadFileBytes(kFixtures / "room" / "script.dat"));
  EXPECT_EQ(common::JoinLines(RoomImagePaths(a.project, room)), testsupport::ReadFileBytes(kFixtures / "room" / "list.gfx"));
  // Door and its instance "Door" are one object; the unused object is not carried.
  const std::vector<const Robj*> used = UsedObjects(a.project, room);
  // Fatal, because the next lines index both elements.
  ASSERT_EQ(used.size(), 2u);
  EXPECT_EQ(used[0]->name, "door");
  EXPECT_EQ(used[1]->name, "lamp");

  const std::vector<std::string> lines = common::SplitLines(WriteRoomData(a.project, room));
  // The header takes indexes 0 to 11. A true flag is written as -1, so doubleWalkmap gives
  // "doppelwm-1".
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 12),
            (std::vector<std::string>{"//Room kitchen", "800", "480", "0", "0", "0", "0", "4", "kitchen", "", "doppelwm-1",
                                      "fxshape"}));
  // 24 lines follow "fxshape", at indexes 12 to 35, so this is index 36. A change in the number of
  // shape lines moves every position checked below.
  EXPECT_EQ(lines[12 + 24], "-1");
  EXPECT_EQ(lines[12 + 25], "0;0;0;0;1.5;1");
  EXPECT_EQ(lines[12 + 26], WalkmapLine(room.walkmap));
  EXPECT_EQ(lines[12 + 27], ";;Roomobject frontdoor");
  // Three instances of eight lines each make 24, so the first object starts at 12 + 27 + 24 = 63.
  EXPECT_EQ(lines[12 + 27 + 24], "//Object door");

  ExchangedRoom read;
  ReadReport report;
  // Data before scripts: the script reader fills instances and cells of a room that must already
  // be there.
  ASSERT_TRUE(ReadRoomData(WriteRoomData(a.project, room), read, report)) << report.error;
  ReadRoomScripts(WriteRoomScripts(room), read.room, report);
  // A script whose target is not in the room would leave a note, so an empty list means that each
  // one found its place.
  EXPECT_TRUE(report.notes.empty()) << testing::PrintToString(report.notes);
  EXPECT_TRUE(read.room.doubleWalkmap);
  EXPECT_EQ(read.room.invSpacingX, 1.5);
  EXPECT_EQ(read.room.fxShapes[2].strength, 77);
  EXPECT_EQ(read.room.walkmap.blocked(5, 6), 0);
  EXPECT_EQ(read.room.walkmap.blocked(5, 7), 1);
  EXPECT_EQ(read.room.walkmap.script(2, 3), room.walkmap.script(2, 3));
  // The cell was given an empty script. Its mark has to survive although there is no text to
  // carry.
  EXPECT_EQ(read.room.walkmap.hasScript(150, 90), 1);
  EXPECT_EQ(read.room.script, room.script);
  EXPECT_EQ(read.room.objects[1].script, room.objects[1].script);
  ASSERT_EQ(read.objects.size(), 2u);
  EXPECT_TRUE(read.objects[1].lighten);
  // The script of this frame contains a semicolon, which also separates the fields of a frame
  // line, so equality shows that it was not cut there.
  EXPECT_EQ(read.objects[1].frames(2, 3), a.project.Objects[2].frames(2, 3));
}

// Exports the kitchen, imports it into the same project under another file name, then tries two
// imports that must be refused.
TEST(RoomExchange, ImportedUnderItsFileNameBesideObjectsOfTheSameName) {
  testsupport::TempDir dir;
  RoomProject a(dir.path());
  a.prompter.files = {dir / "kitchen.adr"};
  ASSERT_EQ(a.commands.ExportRoom("kitchen"), CommandResult::Done) << testing::PrintToString(a.prompter.log);
  EXPECT_EQ(a.prompter.log.front(), "export adr kitchen.adr");
  // The data inside still says kitchen. The new room has to take its name from the file, or it
  // would collide with the existing one.
  fs::rename(dir / "kitchen.adr", dir / "hall.adr");

  // The same project takes it as the room hall: door and lamp exist (door1 as well), and so do
  // the instance names.
  a.project.Objects.Edit(4)->name = "Door1";
  a.prompter.files = {dir / "hall.adr"};
  ASSERT_EQ(a.commands.importroomExecute(), CommandResult::Done) << testing::PrintToString(a.prompter.log);
  const int hall = a.project.Rooms.FindExact("hall");
  ASSERT_NE(hall, 0);
  const Rroom& room = a.project.Rooms[hall];
  const Rroom& kitchen = a.project.Rooms[1];
  EXPECT_EQ(room.objects[1].name, "frontdoor1");
  // door is taken, and door1 is taken by "Door1" because case does not count when a free name is
  // sought, so the next number is 2. For lamp the first try, lamp1, is free.
  EXPECT_EQ(room.objects[1].objName, "door2");
  EXPECT_EQ(room.objects[2].name, "backdoor1");
  EXPECT_EQ(room.objects[2].objName, "Door");  // no object is named exactly so
  EXPECT_EQ(room.objects[3].objName, "lamp1");
  EXPECT_EQ(room.objects[1].script, kitchen.objects[1].script);
  EXPECT_EQ(room.script, kitchen.script);
  EXPECT_EQ(room.walkmap.script(2, 3), kitchen.walkmap.script(2, 3));
  // The cell with text and the one with an empty script both count.
  EXPECT_EQ(room.walkmap.ScriptCount(), 2);
  EXPECT_EQ(room.background, "kitchen");
  const int door2 = a.project.Objects.FindExact("door2");
  ASSERT_NE(door2, 0);
  EXPECT_EQ(a.project.Objects[door2].width, 30);
  EXPECT_NE(a.project.Objects.FindExact("lamp1"), 0);
  // Four slots were in use (door, lamp, unused, Door1) and the import adds two.
  EXPECT_EQ(a.project.Objects.UsedCount(), 6);
  // Every image is in the pool by name already: none is added, no file written.
  EXPECT_EQ(a.project.Images.UsedCount(), 3);
  EXPECT_FALSE(fs::exists(a.folder / "hall"));
  // The image tree gets an entry for the room even though no image was added to the pool.
  EXPECT_EQ(a.trees.media.Root(kImageMedia)->Child(0)->text, "hall");
  std::vector<std::string> objects;
  for (int i = 0; i < a.trees.game.Root(kObjectCategory)->ChildCount(); ++i)
    objects.push_back(a.trees.game.Root(kObjectCategory)->Child(i)->text);
  EXPECT_EQ(objects, (std::vector<std::string>{"door2", "lamp1"}));
  EXPECT_EQ(a.trees.game.Root(kRoomCategory)->ChildCount(), 2);
  EXPECT_TRUE(a.project.CompletionLists[kRoomWords].Contains("hall"));
  EXPECT_TRUE(a.project.CompletionLists[kRoomObjectWords].Contains("frontdoor1"));

  // The same file again: the room exists now.
  a.prompter.log.clear();
  a.prompter.files = {dir / "hall.adr"};
  EXPECT_EQ(a.commands.importroomExecute(), CommandResult::Failed);
  EXPECT_EQ(a.prompter.Messages("error"), std::vector<std::string>{"hall already exists."});

  // Into a project without room for the two objects: refused before anything changes.
  Session b;
  // This folder is not created here, so the last check can tell whether the refused import made
  // it.
  b.project.ProjectDir = (dir / "b").string();
  // With 1999 slots taken the two objects no longer both fit. The check must come before the first
  // is added, or half a room would stay behind.
  for (int s = 1; s <= 1999; ++s) b.project.Objects.Edit(s)->name = "o" + std::to_string(s);
  EXPECT_EQ(b.commands.ImportRoomFile(dir / "hall.adr"), CommandResult::Failed);
  EXPECT_EQ(b.prompter.Messages("error"), std::vector<std::string>{GetLangText(144)});
  EXPECT_EQ(b.project.Rooms.UsedCount(), 0);
  EXPECT_FALSE(fs::exists(dir / "b"));
}

TEST(RoomExchange, OlderFilesReadWithTheirShorterWalkmapAndCellHeaders) {
  // No "doppelwm" or "fxshape" line, a walkmap line of 96 x 48 cells, an empty spacing field and
  // the two-digit cell header.
  std::string walkmap;
  // Columns are the outer loop, so cell (x, y) starts at ((x - 1) * 48 + y - 1) * 2. For (3, 4)
  // that is 198: "0" for open, then "1" for its script.
  for (int x = 1; x <= 96; ++x)
    for (int y = 1; y <= 48; ++y) walkmap += x == 3 && y == 4 ? "01" : "00";
  const std::string data = "//Room old\r\n640\r\n480\r\n0\r\n0\r\n5\r\n10\r\n3\r\nbg\r\n\r\n0\r\n1;2;3;4;;\r\n" + walkmap + "\r\n";
  ExchangedRoom read;
  ReadReport report;
  ASSERT_TRUE(ReadRoomData(data, read, report)) << report.error;
  EXPECT_FALSE(read.room.doubleWalkmap);
  // The fifth field of "1;2;3;4;;" is empty and the line ends there; both spacings fall back to 1.
  EXPECT_EQ(read.room.invSpacingX, 1.0);
  EXPECT_EQ(read.room.invSpacingY, 1.0);
  EXPECT_EQ(read.room.walkmap.blocked(96, 48), 0);
  // Cells beyond the 96 x 48 of the line stay blocked, in either direction.
  EXPECT_EQ(read.room.walkmap.blocked(97, 48), 1);
  EXPECT_EQ(read.room.walkmap.blocked(96, 49), 1);
  EXPECT_EQ(read.room.walkmap.hasScript(3, 4), 1);
  // The data has no shape lines, so this corner comes from the defaults.
  EXPECT_EQ(read.room.fxShapes[1].corners[1].x, 105);
  // "0304" is column 3, row 4. A line starting with "//" ends a script only if it is a known
  // header, so the comment remains part of the cell's script. The ghost block names no instance:
  // it leaves one note, and its line is not added to the cell before it.
  ReadRoomScripts("//Walkmap 0304old\r\nsetnum(a; 1)\r\n// a comment stays\r\n//Object ghost;old\r\nlost()\r\n",
                  read.room, report);
  EXPECT_EQ(read.room.walkmap.script(3, 4), (Lines{"setnum(a; 1)", "// a comment stays"}));
  ASSERT_EQ(report.notes.size(), 1u);
  EXPECT_NE(report.notes[0].find("ghost"), std::string::npos);

  // The first text stops after 40 bytes, right behind "bg"; the second has a word where the height
  // is due; the third is complete but has a line too many.
  for (const std::string& broken : {data.substr(0, 40), std::string("//Room x\r\n640\r\nwide\r\n"), data + "garbage\r\n"}) {
    ReadReport r;
    EXPECT_FALSE(ReadRoomData(broken, read, r)) << broken.substr(0, 20);
    EXPECT_FALSE(r.error.empty());
  }
}

}  // namespace
