/*
 * Drives the game pool, the tree of rooms, characters, items, objects and scripts, through the
 * calls its window would make. The tests set up entities with the fixture, select a node, call the
 * pool, and then check what changed in the project tables, the tree, the completion lists and the
 * fake host. Many operations act on the current selection, and inserting, duplicating or deleting
 * moves it, so tests select again before the next step. Several tests also read the request
 * mailboxes, strings in the project that tell a window which entity to show.
 */
#include "editor/pools/gamepool.h"

#include <gtest/gtest.h>

#include "common/config/configfile.h"
#include "editor/texts/configkeys.h"
#include "tests/editor/pools/poolfixture.h"
#include "tests/support/tempdir.h"

namespace quendrel {
namespace {

using testing_pools::Outline;

// Builds a placed character. It refers to its character and its room by name, not by slot, which
// is why renames and deletions have to search these records.
Rroomchar Placed(const std::string& charName, const std::string& name, const std::string& room) {
  Rroomchar c;
  c.charName = charName;
  c.name = name;
  c.room = room;
  return c;
}

class GamePoolTest : public testing::Test, public testing_pools::PoolFixture {
protected:
  TreeNode* Root(int category) { return trees.game.Root(category); }
  const std::vector<std::string>& Words(int list) { return p.CompletionLists[list].Items(); }

  // The base classes are constructed before this member, so the project, tree and host it is given
  // already exist, and they outlive it.
  GamePool pool{p, trees.game, host};
};

// ROOM2 takes slot 1. The counter starts at 1 and gives Room1, finds Room2 taken by ROOM2, and
// goes on to Room3 and Room4, which leaves it at 5.
TEST_F(GamePoolTest, DefaultNamesStepPastTakenNamesIgnoringCase) {
  Entity(kRoomCategory, "ROOM2");
  for (int i = 0; i < 3; ++i) ASSERT_NE(pool.Insert(kRoomCategory), nullptr);
  EXPECT_EQ(Outline(*Root(kRoomCategory)), "5) ROOMS(Room1,ROOM2,Room3,Room4)");
  EXPECT_EQ(p.RoomCounter, 5);
  // ROOM2 is absent because the fixture put it in the project without listing it. The word "last"
  // is there without any insert, and it sorts before Room1 because the order ignores case.
  EXPECT_EQ(Words(kRoomWords), (std::vector<std::string>{"last", "Room1", "Room3", "Room4"}));
  EXPECT_EQ(p.Rooms.FindExact("Room4"), 4);
  EXPECT_EQ(trees.game.Selected()->text, "Room4");
  EXPECT_TRUE(p.ProjectModified);
  // The room window was closed, so the first insert opened it; later inserts found it open.
  EXPECT_EQ(host.opened, std::vector<PoolWindow>{PoolWindow::Room});

  // Each kind has its own word, counter and completion list.
  pool.Insert(kScriptCategory);
  pool.Insert(kItemCategory);
  pool.Insert(kCharacterCategory);
  pool.Insert(kObjectCategory);
  EXPECT_EQ(p.Cutscenes[1].name, "Script1");
  EXPECT_EQ(p.Items[1].name, "Item1");
  EXPECT_EQ(p.Characters[1].name, "Character1");
  EXPECT_EQ(p.Objects[1].name, "Object1");
  EXPECT_EQ(Words(kScriptWords), std::vector<std::string>{"Script1"});
  EXPECT_EQ(Words(kItemWords), std::vector<std::string>{"Item1"});
  // A new character adds nothing here: this list holds the names of characters placed in rooms,
  // plus the fixed word "self".
  EXPECT_EQ(Words(kCharInstanceWords), std::vector<std::string>{"self"});
}

TEST_F(GamePoolTest, NewEntitiesStartWithTheirKindsDefaults) {
  pool.Insert(kCharacterCategory);
  const Rcharacter& c = p.Characters[1];
  EXPECT_EQ(c.speed[36], 20);
  EXPECT_EQ(c.textColor, 0x8000);
  EXPECT_EQ(c.walkSpeed, 5);
  EXPECT_EQ(c.startZoom, 100);
  EXPECT_EQ(c.extraNames[1], "Extra 1");
  EXPECT_EQ(c.extraNames[16], "Extra 16");
  EXPECT_EQ(c.extraNames[17], "Extra 17 (Stand Left)");
  EXPECT_EQ(c.extraNames[20], "Extra 20 (Walk, Talk Left)");
  EXPECT_EQ(c.width[1], 120);
  EXPECT_EQ(c.height[36], 200);
  // The footpoint is the middle of the bottom edge: half of the width 120 is 60, and the last row
  // of a height of 200 is 199.
  EXPECT_EQ(c.footpoint[7], (Point{60, 199}));

  pool.Insert(kObjectCategory);
  EXPECT_EQ(p.Objects[1].speed[10], 20);
  EXPECT_EQ(p.Objects[1].width, 100);
  EXPECT_EQ(p.Objects[1].height, 100);
  pool.Insert(kItemCategory);
  EXPECT_EQ(p.Items[1].speed[1], 20);

  pool.Insert(kRoomCategory);
  const Rroom& r = p.Rooms[1];
  EXPECT_EQ(r.width, 640);
  EXPECT_EQ(r.height, 480);
  EXPECT_EQ(r.depthLine1, 5);
  EXPECT_EQ(r.depthLine2, 10);
  EXPECT_EQ(r.zoomFactor, 3);
  EXPECT_EQ(r.walkmap.blocked(192, 96), 1);
  // Corners 1 and 3 lie opposite each other, so this shape is a 100 by 100 square from (210,100)
  // to (310,200), and its centre (260,150) is their midpoint.
  const Rfxshape& s2 = r.fxShapes[2];
  EXPECT_FALSE(s2.active);
  EXPECT_TRUE(s2.roomRelative);
  EXPECT_EQ(s2.mirrorLine, 15);
  EXPECT_EQ(s2.offsetX, -10);
  EXPECT_EQ(s2.offsetY, -7);
  EXPECT_EQ(s2.strength, 125);
  EXPECT_EQ(s2.corners[1], (Point{210, 100}));
  EXPECT_EQ(s2.corners[3], (Point{310, 200}));
  EXPECT_EQ(s2.centerX, 260);
  EXPECT_EQ(s2.centerY, 150);

  // A 320 x 200 game: the action box follows the resolution (83.32 rounds to 83) and the
  // effect shapes are drawn at half size.
  p.GameWidth = 320;
  p.GameHeight = 200;
  pool.Insert(kCharacterCategory);
  // The width 120 is halved along with the game width, from 640 to 320. The footpoint is then
  // derived from the scaled box: 60 / 2 = 30 and 83 - 1 = 82.
  EXPECT_EQ(p.Characters[2].width[1], 60);
  EXPECT_EQ(p.Characters[2].height[1], 83);
  EXPECT_EQ(p.Characters[2].footpoint[1], (Point{30, 82}));
  pool.Insert(kRoomCategory);
  const Rfxshape& small = p.Rooms[2].fxShapes[3];
  EXPECT_EQ(small.corners[2], (Point{206, 50}));
  EXPECT_EQ(small.corners[4], (Point{156, 100}));
  EXPECT_EQ(small.centerX, 181);
  EXPECT_EQ(small.centerY, 77);
}

TEST_F(GamePoolTest, AFullTableCreatesNothing) {
  // The slots are filled directly, without tree nodes, so the child count of 0 below shows that
  // the refused insert added no node. The counter and the modified flag must stay untouched as
  // well.
  for (int s = 1; s <= 300; ++s) p.Characters.Edit(s)->name = std::string("c").append(std::to_string(s));
  EXPECT_EQ(pool.Insert(kCharacterCategory), nullptr);
  EXPECT_EQ(host.messages, std::vector<std::string>{"E:Maximum (300) of character reached!"});
  EXPECT_EQ(Root(kCharacterCategory)->ChildCount(), 0);
  EXPECT_EQ(p.CharacterCounter, 1);
  EXPECT_FALSE(p.ProjectModified);
}

TEST_F(GamePoolTest, NewNodesGoIntoTheSelectedFolderOfTheirCategory) {
  TreeNode* folder = Folder(Root(kItemCategory), "Tools");
  TreeNode* key = Entity(kItemCategory, "Key", folder);
  // Insert looks at the selection to find the parent. A selected folder receives the node, a
  // selected entity shares its own parent with it, and a selection in another category falls back
  // to the root of the inserted kind.
  trees.game.Select(folder);
  pool.Insert(kItemCategory);
  EXPECT_EQ(Outline(*Root(kItemCategory)), "3) ITEMS(Tools(Item1,Key))");
  // The insert above moved the selection to Item1, so key has to be selected again to test the
  // case of a selected entity.
  trees.game.Select(key);  // beside the selected entity
  pool.InsertIntoSelection();
  EXPECT_EQ(Outline(*Root(kItemCategory)), "3) ITEMS(Tools(Item1,Item2,Key))");
  trees.game.Select(Root(kRoomCategory));  // another category: the kind's root
  pool.Insert(kItemCategory);
  EXPECT_EQ(Outline(*Root(kItemCategory)), "3) ITEMS(Item3,Tools(Item1,Item2,Key))");
  // "+" takes the category of the selection.
  trees.game.Select(Root(kRoomCategory));
  pool.InsertIntoSelection();
  EXPECT_EQ(Outline(*Root(kRoomCategory)), "5) ROOMS(Room1)");
}

// Each row starts from the name the previous row left behind: Hall becomes Cellar, then Barn, so
// the rows cannot be reordered. Names are trimmed and stripped of characters such as brackets,
// quotes, commas and semicolons. The clash test ignores case but leaves out the node itself, so
// Key may become KEY while SWORD is refused because of Sword.
TEST_F(GamePoolTest, RenamesAreCleanedAndKeptUniquePerKind) {
  Entity(kItemCategory, "Key");
  Entity(kItemCategory, "Sword");
  Entity(kRoomCategory, "Hall");
  TreeNode* stuff = Folder(Root(kObjectCategory), "Stuff");
  Folder(Root(kRoomCategory), "Misc");
  struct Case {
    int category;
    const char* old;
    const char* typed;
    const char* shown;
    const char* message;
  } cases[] = {
      {kRoomCategory, "Hall", " Cellar; ", "Cellar", nullptr},
      {kRoomCategory, "Cellar", "{Ba(r)\"n\",}", "Barn", nullptr},
      {kRoomCategory, "Barn", " ;() ", "Barn", nullptr},  // nothing left: the old name
      {kItemCategory, "Key", "SWORD", "Key", "E:The Item \"SWORD\" already exists."},
      {kItemCategory, "Key", "KEY", "KEY", nullptr},
      {-1, "Misc", "sword", "sword", nullptr},  // a folder may share an item's name
      {-1, "sword", "STUFF", "sword", "E: \"STUFF\" already exists."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    TreeNode* node = nullptr;
    trees.game.ForEachTopDown([&](const TreeNode& n, int) {
      // The comparison respects case, so "sword" finds the renamed folder and not the item Sword.
      // The visitor hands out const nodes, while the rename calls need one they can change.
      if (n.text == c.old) node = const_cast<TreeNode*>(&n);
    });
    ASSERT_NE(node, nullptr);
    host.messages.clear();
    pool.RenameStarted(node);
    // The returned text is what the tree should display. After a refusal it is the old name, and
    // the node must agree with it in both cases.
    EXPECT_EQ(pool.RenameEnded(node, c.typed), c.shown);
    EXPECT_EQ(node->text, c.shown);
    EXPECT_EQ(host.messages, c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    // Folders have no table entry, so the rows marked -1 skip the lookup. For entities the table
    // has to hold exactly the shown name, with the same case.
    if (c.category >= 0) {
      const int slot = WithGameTable(p, c.category, [&](auto& t) { return t.FindExact(c.shown); });
      EXPECT_NE(slot, 0);
    }
  }
  EXPECT_EQ(p.Items[1].name, "KEY");
  EXPECT_EQ(p.Rooms[1].name, "Barn");
  EXPECT_EQ(Words(kItemWords), std::vector<std::string>{});  // the fixture never listed them
  EXPECT_EQ(stuff->text, "Stuff");
  // The level is sorted after a rename.
  EXPECT_EQ(Outline(*Root(kItemCategory)), "3) ITEMS(KEY,Sword)");
}

TEST_F(GamePoolTest, RenameCarriesTheNameIntoReferences) {
  testsupport::TempDir config;
  // The rename notices are remembered in a configuration file in this directory, and the end of
  // the test reads them back from there.
  host.configDir = config.path();
  Entity(kItemCategory, "key");
  p.CompletionLists.AddSorted(kItemWords, "key");
  Entity(kRoomCategory, "hall");
  p.CompletionLists.AddSorted(kRoomWords, "hall");
  Entity(kObjectCategory, "door");
  TreeNode* hero = Entity(kCharacterCategory, "hero", nullptr, 250);
  // The room object and the placed character below refer to door, hero and hall by name. They are
  // the references the renames have to follow.
  Rroom& hall = *p.Rooms.Edit(1);
  hall.objects.Edit(1)->name = "frontdoor";
  hall.objects.Edit(1)->objName = "door";
  Rroomchar& placed = *p.RoomChars.Edit(1);
  placed = Placed("hero", "heroInHall", "hall");

  auto rename = [&](const std::string& old, const std::string& typed) {
    TreeNode* node = nullptr;
    trees.game.ForEachTopDown([&](const TreeNode& n, int) {
      if (n.text == old) node = const_cast<TreeNode*>(&n);
    });
    pool.RenameStarted(node);
    pool.RenameEnded(node, typed);
  };
  rename("key", "lockpick");
  rename("hall", "corridor");
  rename("door", "gate");
  // Door and hero are each renamed twice. The second rename reaches the references only if the
  // first already changed them to gate and knight, and it must not repeat the notice.
  rename("gate", "portal");
  rename("hero", "knight");
  rename("knight", "paladin");

  EXPECT_EQ(Words(kItemWords), std::vector<std::string>{"lockpick"});
  // The new word is put in its sorted place and not simply written over the old one: "hall" stood
  // before "last", and so does "corridor".
  EXPECT_EQ(Words(kRoomWords), (std::vector<std::string>{"corridor", "last"}));
  EXPECT_EQ(placed.room, "corridor");
  EXPECT_EQ(hall.objects[1].objName, "portal");
  EXPECT_EQ(hall.objects[1].name, "frontdoor");  // instance names stay
  EXPECT_EQ(p.Characters[250].name, "paladin");
  EXPECT_EQ(hero->text, "paladin");
  EXPECT_EQ(placed.charName, "paladin");
  EXPECT_EQ(placed.name, "heroInHall");
  // Each notice comes once and is recorded in config.ini.
  EXPECT_EQ(host.messages, (std::vector<std::string>{
                               "I:Caution : All instancenames for objects you have already in your rooms keep their names!",
                               "I:Caution : All instancenames for characters you have already in your rooms keep their names!"}));
  EXPECT_EQ(common::ReadConfigValue(kConfigFileName, config.path(), kKeyRenameObj), "yes");
  EXPECT_EQ(common::ReadConfigValue(kConfigFileName, config.path(), kKeyRenameChr), "yes");
}

TEST_F(GamePoolTest, DuplicateCopiesARoomWithNumberedInstances) {
  TreeNode* kitchen = Entity(kRoomCategory, "Kitchen");
  Rroom& src = *p.Rooms.Edit(1);
  src.width = 900;
  src.invField = true;
  src.invX = 11;
  src.invY = 12;
  src.invCols = 3;
  src.invRows = 2;
  src.invSpacingX = 1.5;
  src.fxShapes[1].roomName = "Kitchen";
  src.script = {"on(enter) {}"};
  src.walkmap.Fill(1);
  src.walkmap.SetBlocked(4, 5, 0);
  *src.walkmap.EditScript(4, 5) = {"cell script"};
  src.objects.Edit(1)->name = "door";
  src.objects.Edit(1)->objName = "doorgfx";
  src.objects.Edit(1)->script = {"door script"};
  src.objects.Edit(2)->name = "door1";
  // This room fills slot 2 and blocks the name Kitchen1, so the copy becomes Kitchen2 in slot 3.
  Entity(kRoomCategory, "kitchen1");  // taken ignoring case
  p.RoomChars.Edit(1)->name = "cook";
  p.RoomChars.Edit(1)->room = "Kitchen";

  trees.game.Select(kitchen);
  ASSERT_NE(pool.Duplicate(), nullptr);
  const int slot = p.Rooms.FindExact("Kitchen2");
  ASSERT_EQ(slot, 3);
  const Rroom& copy = p.Rooms[slot];
  EXPECT_EQ(copy.width, 900);
  EXPECT_TRUE(copy.invField);
  EXPECT_EQ(copy.invX, 11);
  EXPECT_EQ(copy.invRows, 2);
  EXPECT_EQ(copy.invSpacingX, 1.5);
  // The room name inside an effect shape is copied as it stands and still names the source room.
  EXPECT_EQ(copy.fxShapes[1].roomName, "Kitchen");
  EXPECT_EQ(copy.script, Lines{"on(enter) {}"});
  EXPECT_EQ(copy.walkmap.blocked(4, 5), 0);
  EXPECT_EQ(copy.walkmap.blocked(4, 6), 1);
  EXPECT_EQ(copy.walkmap.script(4, 5), Lines{"cell script"});
  // door1 is taken by the source, so door becomes door2; door1 becomes door11.
  EXPECT_EQ(copy.objects[1].name, "door2");
  EXPECT_EQ(copy.objects[1].objName, "doorgfx");
  EXPECT_EQ(copy.objects[1].script, Lines{"door script"});
  EXPECT_EQ(copy.objects[2].name, "door11");
  EXPECT_EQ(src.objects[1].name, "door");
  EXPECT_EQ(p.RoomChars.UsedCount(), 1);  // character instances stay with the source
  EXPECT_EQ(Words(kRoomWords), (std::vector<std::string>{"Kitchen2", "last"}));
  EXPECT_EQ(Words(kRoomObjectWords), (std::vector<std::string>{"door11", "door2"}));
  // Duplicating also routes the new room to its windows. The room mailbox gets the bare name,
  // while the script mailbox puts a digit for the kind in front: 8 for a room, 1 for an item, 0
  // for a script.
  EXPECT_EQ(p.RoomRequest, "Kitchen2");
  EXPECT_EQ(p.ScriptRequest, "8Kitchen2");
  EXPECT_EQ(trees.game.Selected()->text, "Kitchen2");

  // A second copy numbers past the first.
  trees.game.Select(kitchen);
  pool.Duplicate();
  // Object names are numbered across rooms: door1 is taken in Kitchen and door2 in Kitchen2, so
  // the next free name is door3.
  EXPECT_EQ(p.Rooms[p.Rooms.FindExact("Kitchen3")].objects[1].name, "door3");
}

TEST_F(GamePoolTest, DuplicateCopiesEachKindAndReportsAFullTable) {
  // The source sits in slot 250 and the copy goes to slot 1, the first free one, so the test would
  // notice code that expects the copy behind its source.
  TreeNode* hero = Entity(kCharacterCategory, "hero", nullptr, 250);
  Rcharacter& c = *p.Characters.Edit(250);
  c.frames.Edit(3, 4)->image1 = "walk";
  c.frames.Edit(3, 4)->x2 = 7;
  c.textColor = 0xFF;
  c.ghost = true;
  c.extraNames[2] = "wave";
  c.extraNames[17] = "sit";
  c.footpoint[5] = {1, 2};
  c.walkSound = "steps";
  c.font = 2;
  trees.game.Select(hero);
  pool.Duplicate();
  const Rcharacter& copy = p.Characters[1];
  EXPECT_EQ(copy.name, "hero1");
  EXPECT_EQ(copy.frames(3, 4), c.frames(3, 4));
  EXPECT_EQ(copy.textColor, 0xFF);
  EXPECT_TRUE(copy.ghost);
  EXPECT_EQ(copy.extraNames[2], "wave");
  EXPECT_EQ(copy.extraNames[17], "sit");
  EXPECT_EQ(copy.footpoint[5], (Point{1, 2}));
  // The walk sound and the font stay at their defaults in the copy, unlike the frames, colours,
  // extra names and footpoints.
  EXPECT_EQ(copy.walkSound, "");
  EXPECT_EQ(copy.font, 0);
  EXPECT_EQ(p.CharacterRequest, "hero1");

  TreeNode* key = Entity(kItemCategory, "key");
  p.Items.Edit(1)->script = {"use"};
  p.Items.Edit(1)->frames.Edit(10, 25)->image = "keygfx";
  trees.game.Select(key);
  pool.Duplicate();
  EXPECT_EQ(p.Items[2].script, Lines{"use"});
  EXPECT_EQ(p.Items[2].frames(10, 25).image, "keygfx");
  EXPECT_EQ(p.ItemRequest, "key1");
  EXPECT_EQ(p.ScriptRequest, "1key1");
  EXPECT_EQ(Words(kItemWords), std::vector<std::string>{"key1"});

  for (int s = 1; s <= 300; ++s) p.Characters.Edit(s)->name = std::string("c").append(std::to_string(s));
  // The loop also renamed slot 250. Restoring "hero" keeps the selected node matched to a table
  // entry, so the full table is what stops the copy.
  p.Characters.Edit(250)->name = "hero";
  trees.game.Select(hero);
  EXPECT_EQ(pool.Duplicate(), nullptr);
  EXPECT_EQ(host.messages.back(), "E:Maximum (300) of character reached!");
}

TEST_F(GamePoolTest, DeletingARoomTakesItsInstancesAlong) {
  TreeNode* hall = Entity(kRoomCategory, "hall");
  Entity(kRoomCategory, "yard");
  p.CompletionLists.AddSorted(kRoomWords, "hall");
  Rroom& room = *p.Rooms.Edit(1);
  room.objects.Edit(1)->name = "lamp";
  room.walkmap.EditScript(1, 1)->push_back("x");
  p.CompletionLists.AddSorted(kRoomObjectWords, "lamp");
  // Slots 2 and 3 both belong to hall. Placed characters close up when one is removed, so c3
  // slides into slot 2 once c2 is gone, and a loop that simply stepped on would miss it.
  const char* rooms[] = {"yard", "hall", "hall", "yard", "hall"};
  for (int s = 1; s <= 5; ++s) {
    Rroomchar& c = *p.RoomChars.Edit(s);
    c.name = "c" + std::to_string(s);
    c.room = rooms[s - 1];
    p.CompletionLists.AddSorted(kCharInstanceWords, c.name);
  }
  trees.game.Select(hall);
  ASSERT_TRUE(pool.Delete());
  EXPECT_EQ(host.messages, std::vector<std::string>{"Q:Delete hall ?"});
  EXPECT_FALSE(p.Rooms.Used(1));
  EXPECT_EQ(p.Rooms[1].walkmap.ScriptCount(), 0);
  // The consecutive instances of slots 2 and 3 went as well as the one in slot 5.
  EXPECT_EQ(p.RoomChars[1].name, "c1");
  // c4 moved from slot 4 to slot 2 as the list closed up.
  EXPECT_EQ(p.RoomChars[2].name, "c4");
  EXPECT_EQ(p.RoomChars.UsedCount(), 2);
  EXPECT_EQ(Words(kCharInstanceWords), (std::vector<std::string>{"c1", "c4", "self"}));
  EXPECT_EQ(Words(kRoomWords), std::vector<std::string>{"last"});
  EXPECT_EQ(Words(kRoomObjectWords), std::vector<std::string>{});
  // The next room is selected and routed.
  EXPECT_EQ(trees.game.Selected()->text, "yard");
  EXPECT_EQ(p.RoomRequest, "yard");
  EXPECT_EQ(Outline(*Root(kRoomCategory)), "5) ROOMS(yard)");
}

TEST_F(GamePoolTest, DeletingAFolderDiscardsEverythingBeneath) {
  TreeNode* props = Folder(Root(kObjectCategory), "Props");
  TreeNode* inner = Folder(props, "Inner");
  Entity(kObjectCategory, "chair", props);
  Entity(kObjectCategory, "lamp", inner);
  Entity(kObjectCategory, "table");
  Entity(kRoomCategory, "hall");
  Rroom& hall = *p.Rooms.Edit(1);
  // The room shows the objects in an order that differs from their table slots (chair 1, lamp 2,
  // table 3), so instances have to be matched by object name and not by slot number.
  const char* shows[] = {"lamp", "table", "chair"};
  for (int s = 1; s <= 3; ++s) {
    hall.objects.Edit(s)->name = std::string(shows[s - 1]) + "1";
    hall.objects.Edit(s)->objName = shows[s - 1];
    p.CompletionLists.AddSorted(kRoomObjectWords, hall.objects[s].name);
  }
  TreeNode* chars = Folder(Root(kCharacterCategory), "Cast");
  Entity(kCharacterCategory, "hero", chars, 250);
  *p.RoomChars.Edit(1) = Placed("hero", "hero1", "hall");

  // A folder with children asks first; No stops everything.
  host.answer = false;
  trees.game.Select(props);
  EXPECT_FALSE(pool.Delete());
  EXPECT_EQ(host.messages, std::vector<std::string>{"Q:Delete the subfolder Props and all its entries?"});
  EXPECT_EQ(p.Objects.UsedCount(), 3);

  host.answer = true;
  ASSERT_TRUE(pool.Delete());
  EXPECT_EQ(p.Objects.UsedCount(), 1);
  // Object slots do not close up, unlike placed characters: table keeps slot 3, and table1 keeps
  // slot 2 in the room with free slots on both sides.
  EXPECT_EQ(p.Objects.FindExact("table"), 3);
  EXPECT_EQ(hall.objects[2].name, "table1");
  EXPECT_FALSE(hall.objects.Used(1));
  EXPECT_FALSE(hall.objects.Used(3));
  EXPECT_EQ(Words(kRoomObjectWords), std::vector<std::string>{"table1"});
  EXPECT_EQ(p.ObjectRequest, "table");

  // Silent delete asks nothing; the character in slot 250 and its instance go.
  host.messages.clear();
  p.SilentDelete = true;
  trees.game.Select(chars);
  ASSERT_TRUE(pool.Delete());
  EXPECT_TRUE(host.messages.empty());
  EXPECT_FALSE(p.Characters.Used(250));
  EXPECT_EQ(p.RoomChars.UsedCount(), 0);
  // The root is selected now: the character window is reset.
  EXPECT_EQ(trees.game.Selected(), Root(kCharacterCategory));
  EXPECT_EQ(p.CharacterRequest, "free");
}

TEST_F(GamePoolTest, DeletingAsksOnlyWhereItMust) {
  TreeNode* empty = Folder(Root(kScriptCategory), "Empty");
  TreeNode* intro = Entity(kScriptCategory, "intro");
  p.CompletionLists.AddSorted(kScriptWords, "intro");
  trees.game.Select(Root(kScriptCategory));
  EXPECT_FALSE(pool.Delete());  // never a root

  trees.game.Select(empty);
  // An empty folder holds nothing that could be lost, so it goes without a question, unlike an
  // entity or a folder with children.
  ASSERT_TRUE(pool.Delete());
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(p.ScriptRequest, "0intro");  // the next node is selected and routed

  host.answer = false;
  trees.game.Select(intro);
  EXPECT_FALSE(pool.Delete());
  EXPECT_TRUE(p.Cutscenes.Used(1));
  host.answer = true;
  ASSERT_TRUE(pool.Delete());
  EXPECT_FALSE(p.Cutscenes.Used(1));
  EXPECT_EQ(Words(kScriptWords), std::vector<std::string>{});
  EXPECT_EQ(p.ScriptRequest, "free");
}

// A click writes the entity's own mailbox even when its window is closed, as the item and
// character rows show. A key release writes it only when the window is open. The script mailbox
// differs too: for a room a click sends 8x, but a key release sends "free".
TEST_F(GamePoolTest, ClicksAndKeysRouteTheSelectionToTheMailboxes) {
  struct Case {
    int category;  // -1: a folder
    bool windowOpen;
    std::string script, item, object, character, room;  // mailboxes after a click
    std::string keyScript;                               // ScriptRequest after a key release
  } cases[] = {
      {kScriptCategory, true, "0x", "", "", "", "", "0x"},
      {kItemCategory, false, "1x", "x", "", "", "", "1x"},
      {kRoomCategory, true, "8x", "", "", "", "x", "free"},
      {kObjectCategory, true, "", "", "x", "", "", "free"},
      {kCharacterCategory, false, "", "", "", "x", "", "free"},
      {-1, true, "", "", "", "", "", "free"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.category);
    // Each row gets its own project, tree and host, so no mailbox text or window state carries
    // over from the row before.
    Project fresh;
    PoolTrees t;
    ResetPoolTrees(t);
    testing_pools::FakePoolHost h;
    GamePool g(fresh, t.game, h);
    const GameKind* kind = c.category >= 0 ? &kGameKinds[static_cast<size_t>(c.category)] : nullptr;
    TreeNode* node = kind ? t.game.Root(c.category)->AddChild("x", kind->image) : t.game.Root(0)->AddChild("x", kFolderNode);
    if (kind && c.windowOpen) h.open.insert(kind->window);
    t.game.Select(node);
    g.Click();
    EXPECT_EQ(fresh.ScriptRequest.text(), c.script);
    EXPECT_EQ(fresh.ItemRequest.text(), c.item);
    EXPECT_EQ(fresh.ObjectRequest.text(), c.object);
    EXPECT_EQ(fresh.CharacterRequest.text(), c.character);
    EXPECT_EQ(fresh.RoomRequest.text(), c.room);
    // A click brings an open window to the front once. It does not open a closed one, which is
    // left to the double click.
    EXPECT_EQ(h.fronted.size(), c.windowOpen && kind ? 1u : 0u);
    EXPECT_TRUE(h.opened.empty());

    // Emptying these mailboxes makes sure that what is found in them afterwards came from the key
    // release. The script mailbox keeps its click value, so in the room row the release has to
    // replace 8x with "free".
    fresh.ItemRequest.clear();
    fresh.ObjectRequest.clear();
    fresh.CharacterRequest.clear();
    fresh.RoomRequest.clear();
    g.KeyUp();
    EXPECT_EQ(fresh.ScriptRequest.text(), c.keyScript);
    // Key releases write the window's mailbox only while the window is open.
    const std::string expected = c.windowOpen && kind && c.category != kScriptCategory ? "x" : "";
    if (kind && kind->category != kScriptCategory) {
      // The kind stores a pointer to a member of the project, so this reads the mailbox that
      // belongs to the row's kind.
      EXPECT_EQ((fresh.*kind->mailbox).text(), expected);
    }
  }
}

TEST_F(GamePoolTest, DoubleClickOpensTheWindowAndRenamesBareFolders) {
  TreeNode* bare = Folder(Root(kItemCategory), "Bare");
  TreeNode* full = Folder(Root(kItemCategory), "Full");
  Folder(full, "Deep");
  TreeNode* intro = Entity(kScriptCategory, "intro");
  trees.game.Select(bare);
  // The result tells the caller whether to start renaming. It is true here for a folder directly
  // under a root with no children. Full has a child and Deep lies at depth 2, so both give false.
  EXPECT_TRUE(pool.DoubleClick());
  trees.game.Select(full);
  EXPECT_FALSE(pool.DoubleClick());
  trees.game.Select(full->Child(0));
  EXPECT_FALSE(pool.DoubleClick());  // depth 2
  EXPECT_TRUE(host.opened.empty());

  trees.game.Select(intro);
  // An entity gives false as well, but its window is opened and its name routed.
  EXPECT_FALSE(pool.DoubleClick());
  EXPECT_EQ(host.opened, std::vector<PoolWindow>{PoolWindow::Script});
  EXPECT_EQ(p.ScriptRequest, "0intro");
}

TEST_F(GamePoolTest, NewFoldersStopAtDepthSeven) {
  TreeNode* node = Root(kRoomCategory);
  trees.game.Select(node);
  std::vector<int> depths;
  for (int i = 0; i < 8; ++i) {
    // Each new folder becomes the selection, so the next one nests inside it. The eighth would lie
    // at depth 8 and is refused, which leaves Folder7 selected and the counter at 8.
    TreeNode* folder = pool.NewFolder();
    depths.push_back(folder ? folder->Depth() : -1);
  }
  EXPECT_EQ(depths, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, -1}));
  EXPECT_EQ(trees.game.Selected()->text, "Folder7");
  EXPECT_EQ(p.GameFolderCounter, 8);

  // From an entity the folder goes beside it; without a selection nothing happens.
  TreeNode* hall = Entity(kRoomCategory, "hall");
  trees.game.Select(hall);
  EXPECT_EQ(pool.NewFolder()->Parent(), Root(kRoomCategory));
  trees.game.Select(nullptr);
  EXPECT_EQ(pool.NewFolder(), nullptr);
}

TEST_F(GamePoolTest, DropsStayWithinTheDraggedCategory) {
  TreeNode* objects = Folder(Root(kObjectCategory), "Objs");
  TreeNode* items = Folder(Root(kItemCategory), "Things");
  TreeNode* sub = Folder(items, "Sub");
  TreeNode* deep = items;
  // Things is at depth 1, so this loop ends with deep at depth 7, the lowest level a folder may
  // have. Moving Sub under its parent at depth 6 puts Sub exactly at that limit.
  for (int d = 2; d <= 7; ++d) deep = Folder(deep, "d" + std::to_string(d));
  TreeNode* key = Entity(kItemCategory, "key");
  TreeNode* lamp = Entity(kObjectCategory, "lamp");
  struct Case {
    TreeNode* dragged;
    TreeNode* target;
    bool allowed;
  } cases[] = {
      {key, objects, false},                  // an item onto a folder of the objects category
      {key, Root(kObjectCategory), false},
      {key, items, true},
      {key, Root(kItemCategory), true},
      {key, deep, true},                      // an entry may go to depth 7
      {sub, deep, false},                     // a folder may not
      {sub, deep->Parent(), true},            // depth 6
      {lamp, objects, true},
      {lamp, lamp, false},                    // entries take no drops
  };
  for (const Case& c : cases) {
    // DragStarted has to come before CanDrop, because it stores the category of the dragged node
    // in the project. After the last row that is the category of lamp.
    pool.DragStarted(c.dragged);
    EXPECT_EQ(pool.CanDrop(c.dragged, c.target), c.allowed) << c.dragged->text << " onto " << c.target->text;
  }
  EXPECT_EQ(p.DragCategory, kObjectCategory);

  pool.DragStarted(items);
  EXPECT_FALSE(pool.Drop(items, sub));  // into its own subtree
  // A refused drop must not mark the project as modified.
  EXPECT_FALSE(p.ProjectModified);
  pool.DragStarted(key);
  EXPECT_TRUE(pool.Drop(key, sub));
  EXPECT_EQ(key->Parent(), sub);
  EXPECT_TRUE(p.ProjectModified);
  // Dropping a node onto its present parent changes nothing and therefore reports false.
  EXPECT_FALSE(pool.Drop(key, sub));  // already there
}

TEST_F(GamePoolTest, ContextMenuItemsFollowTheNode) {
  TreeNode* folder = Folder(Root(kRoomCategory), "f");
  struct Case {
    TreeNode* node;
    bool rename, duplicate, exportEntry;
  } cases[] = {
      {Root(kRoomCategory), false, false, false},
      {folder, true, false, false},
      {Entity(kRoomCategory, "hall"), true, true, true},
      {Entity(kCharacterCategory, "hero"), true, true, true},
      {Entity(kScriptCategory, "intro"), true, true, false},
  };
  for (const Case& c : cases) {
    // The menu depends on the node alone, so no pool object is needed. Rename and remove go
    // together and are missing for a root. Of the entities here, the script can be duplicated but
    // not exported.
    const GamePoolMenu m = GamePool::MenuFor(c.node);
    EXPECT_EQ(m.rename, c.rename) << c.node->text;
    EXPECT_EQ(m.remove, c.rename) << c.node->text;
    EXPECT_TRUE(m.newSubfolder);
    EXPECT_EQ(m.duplicate, c.duplicate) << c.node->text;
    EXPECT_EQ(m.exportEntry, c.exportEntry) << c.node->text;
  }
}

}  // namespace
}  // namespace quendrel
