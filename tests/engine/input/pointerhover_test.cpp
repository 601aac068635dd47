// What the pointer is over: the hit tests' order over overlapping things, the gates of the
// interface rooms and the text scene, and the mouse / mouseout blocks of what it enters.
#include <gtest/gtest.h>

#include <string>

#include "tests/engine/input/pointerscene.h"

namespace {

using pointertest::PointerScene;
using quenplay::World;

// A hall with things on every layer, one character on the depth line of a table, the focus
// character, an anywhere room and a task bar 60 pixels high at the bottom.
struct Furnished : PointerScene {
  Furnished() {
    World& w = world();
    AddObject(hall, "rug", 100, 300, 200, 100, 0);           // obj1
    AddObject(hall, "table", 150, 320, 100, 50, 1, 20);      // obj2, line 20
    AddObject(hall, "chair", 190, 330, 20, 20, 1, 25);       // obj3, line 25
    AddObject(hall, "lamp", 182, 360, 10, 10, 1, 10);        // obj4, line 10
    AddObject(hall, "frame", 400, 100, 50, 50, 2);           // obj5
    const int ghost = AddObject(hall, "ghost", 0, 0, 640, 480, 2);  // obj6: no definition
    w.Rooms[hall].objects[ghost].objIndex = -1;
    const int mute = AddObject(hall, "mute", 0, 0, 640, 40, 2);     // obj7: no script
    w.Rooms[hall].objects[mute].script.clear();
    AddCharacter("ann", 200, 400);                            // chr1: box 180..220 x 320..400
    AddCharacter("hero", 500, 320, 40, 80, true);             // chr2: the focus character
    AddCharacter("far", 100, 1000, 640, 1000);                // chr3: line 50, never hit
    w.game.AnywhereRoomName = "every";
    w.view.AnywhereRoom = AddRoom("every");
    AddObject(w.view.AnywhereRoom, "badge", 420, 110, 10, 10, 2);  // any1
    AddObject(w.view.AnywhereRoom, "floor", 0, 0, 640, 480, 0);    // layer 0: not tested
    w.game.TaskbarOn = true;
    w.view.TaskbarRoom = AddRoom("bar");
    w.Rooms[w.view.TaskbarRoom].background = "barpic";
    w.view.TaskbarPos = 60;
    AddObject(w.view.TaskbarRoom, "coin", 10, 10, 30, 30);  // bed1 at screen 10..40 x 430..460
  }
};

TEST(PointerHover, LaterTestsWinOverEarlierOnes) {
  struct Case {
    int x, y;
    const char* hotspot;
    const char* why;
  };
  const Case cases[] = {
      {110, 310, "obj1", "a back object"},
      {160, 330, "obj2", "a middle object over a back one"},
      {200, 360, "chr1", "a character after the objects of its own depth line"},
      {185, 365, "chr1", "a character after an object of an earlier line"},
      {195, 335, "obj3", "an object of a later line over the character"},
      {100, 300, "walk", "an object's corner is outside it"},
      {299, 310, "obj1", "the last pixel inside"},
      {300, 310, "walk", "its right edge is outside"},
      {410, 110, "obj5", "a front object"},
      {425, 115, "any1", "the anywhere room's front objects over the room"},
      {505, 300, "walk", "the focus character is never hit"},
      {320, 200, "walk", "a character below line 48 is never hit"},
      {20, 440, "bed1", "the task bar over the room"},
      {300, 450, "", "the bar's band covers the floor"},
      {20, 20, "walk", "an object without a script, and one without a definition"},
  };
  for (const Case& c : cases) {
    Furnished scene;
    scene.Move(c.x, c.y);
    EXPECT_EQ(scene.Hotspot(), c.hotspot) << c.why << " at " << c.x << "," << c.y;
  }
}

TEST(PointerHover, OverlaysHideTheRoomAndTheFloor) {
  struct Case {
    const char* setup;
    int x, y;
    const char* hotspot;
  };
  const Case cases[] = {
      {"subroom", 110, 310, ""},      // the room and the floor are not tested
      {"subroom", 55, 55, "sub1"},    // the sub-room's objects of any layer
      {"coin", 155, 125, "coi1"},     // the coin room less the coin offset (100, 100)
      {"coin", 55, 55, ""},           // where the coin room lies unshifted
      {"coin+subroom", 55, 55, "sub1"},
      {"coin+subroom", 155, 125, "coi1"},  // the coin room over the sub-room
      {"textscene", 110, 310, ""},
      {"flip", 110, 480 - 310, "obj1"},    // the room is tested upside down
      {"mirror", 640 - 110, 310, "obj1"},
      {"nobarpicture", 300, 450, ""},   // without a picture the band is still no floor
      {"nobarpicture", 150, 450, "obj1"},  // ... and the room is tested there
      {"cutscene", 20, 440, ""},           // the task bar takes no pointer during cutscenes
  };
  for (const Case& c : cases) {
    Furnished scene;
    World& w = scene.world();
    const std::string setup = c.setup;
    if (setup.find("subroom") != std::string::npos) {
      w.view.SubroomShown = true;
      w.view.SubRoom = scene.AddRoom("pocket");
      scene.AddObject(w.view.SubRoom, "key", 50, 50, 20, 20, 1, 3);
    }
    if (setup.find("coin") != std::string::npos) {
      w.view.CoinShown = true;
      w.view.CoinSubRoom = scene.AddRoom("verbs");
      w.view.CoinOffsetX = 100;
      w.view.CoinOffsetY = 100;
      scene.AddObject(w.view.CoinSubRoom, "eye", 50, 20, 20, 20);
    }
    if (setup == "textscene") w.TextMode.active = true;
    if (setup == "flip") w.ScreenEffects.flip = true;
    if (setup == "mirror") w.ScreenEffects.mirror = true;
    if (setup == "nobarpicture") {
      w.Rooms[w.view.TaskbarRoom].background.clear();
      w.Rooms[w.view.TaskbarRoom].objects[1].y = -100;
      w.Rooms[scene.hall].objects[1].y = 420;
    }
    if (setup == "cutscene") w.CutMode.running = true;
    scene.Move(c.x, c.y);
    EXPECT_EQ(scene.Hotspot(), c.hotspot) << setup << " at " << c.x << "," << c.y;
  }
}

TEST(PointerHover, InventoryFieldCellsGiveTheirItems) {
  PointerScene scene;
  World& w = scene.world();
  w.view.SubroomShown = true;
  w.view.SubRoom = scene.AddRoom("pocket");
  quenplay::Rroom& pocket = w.Rooms[w.view.SubRoom];
  pocket.invField = true;
  pocket.invX = 10;
  pocket.invY = 20;
  pocket.invCols = 2;
  pocket.invRows = 2;
  for (const char* name : {"apple", "rope", "lamp"}) w.Items[++w.ItemCount].name = name;
  // The global inventory from its second entry: cells show "rope", "lamp", "apple", "ghost".
  w.Inventories[1].names = {"apple", "rope", "lamp", "apple", "ghost"};
  w.Inventories[1].first = 2;
  struct Case {
    int x, y;
    const char* hotspot;
  };
  // Cells of 50 pixels every 60: columns from x 40, rows from y 25.
  const Case cases[] = {{41, 26, "ite2"},  {89, 74, "ite2"}, {90, 50, ""},    {101, 30, "ite3"},
                        {50, 90, "ite1"},  {110, 90, ""},    {40, 30, ""},    {200, 200, ""}};
  for (const Case& c : cases) {
    scene.Move(c.x, c.y);
    EXPECT_EQ(scene.Hotspot(), c.hotspot) << c.x << "," << c.y;
  }
  // With a focus character its own inventory is shown.
  scene.AddCharacter("hero", 600, 400, 10, 10, true);
  w.RoomChars[1].inventories[1] = {"lamp"};
  scene.Move(41, 26);
  EXPECT_EQ(scene.Hotspot(), "ite3");
}

TEST(PointerHover, MouseAndMouseoutBlocksOfWhatIsEnteredAndLeft) {
  Furnished scene;
  World& w = scene.world();
  scene.Move(110, 310);
  EXPECT_EQ(scene.TakeQueue(), "{rug:mouse");
  scene.Move(111, 311);  // still over the rug: nothing
  EXPECT_EQ(scene.TakeQueue(), "");
  scene.Move(200, 360);
  EXPECT_EQ(scene.TakeQueue(), "{rug:mouseout | {ann:mouse");
  EXPECT_EQ(w.pointer.MouseOverHotspot, "chr1");
  // A hover change clears the label and the verb of a cursor that falls back.
  w.pointer.HoverLabel = "1Ann";
  w.MouseCursors.rightMode = 1;
  w.MouseCursors.rightSelectsSecond = true;
  w.MouseCursors.current = 2;
  w.pointer.CurrentCommand = "look";
  scene.Move(110, 310);
  EXPECT_EQ(scene.TakeQueue(), "{rug:mouse");  // ann has no mouseout block
  EXPECT_EQ(w.pointer.HoverLabel, "");
  EXPECT_EQ(w.pointer.CurrentCommand, "");
  EXPECT_TRUE(w.pointer.ResetCursorRequest);

  // During a cutscene what is left still gets its mouseout, what is entered no mouse block
  // and so no mouseout later.
  w.CutMode.running = true;
  scene.Move(410, 110);
  EXPECT_EQ(scene.TakeQueue(), "{rug:mouseout");
  EXPECT_EQ(w.pointer.MouseOverHotspot, "");
  scene.Move(110, 310);
  EXPECT_EQ(scene.TakeQueue(), "");
  EXPECT_EQ(w.pointer.LastHoverName, "obj1");
}

TEST(PointerHover, ChangeAppliesPendingStatesAndTheGatesStopIt) {
  Furnished scene;
  World& w = scene.world();
  quenplay::Rroomobj& rug = w.Rooms[scene.hall].objects[1];
  rug.pendingState = 3;
  rug.frame[1] = 5;
  rug.nextStates[2] = 4;
  scene.Move(110, 310);
  EXPECT_EQ(rug.state, 3);
  EXPECT_EQ(rug.pendingState, -1);
  EXPECT_EQ(rug.frame[1], 1);
  EXPECT_EQ(rug.nextStates[2], 255);
  scene.TakeQueue();
  // Disabled pointer and a text entry: the position is kept, nothing else happens.
  w.pointer.MouseDisabled = true;
  scene.Move(200, 360);
  EXPECT_EQ(w.pointer.MouseX, 200);
  EXPECT_EQ(scene.Hotspot(), "obj1");
  w.pointer.MouseDisabled = false;
  w.EnterText.active = true;
  scene.Move(200, 360);
  EXPECT_EQ(scene.Hotspot(), "obj1");
  w.view.MenuRoomShown = true;  // ... unless the game's menu room is open
  scene.Move(200, 360);
  EXPECT_EQ(scene.Hotspot(), "chr1");
}

TEST(PointerHover, TaskbarRisesNearTheBottomEdgeAndDropsAboveIt) {
  Furnished scene;
  World& w = scene.world();
  w.view.TaskbarShown = false;
  scene.Move(300, 466);  // not below GameHeight - 13
  EXPECT_FALSE(w.view.TaskbarShown);
  scene.Move(300, 468);
  EXPECT_TRUE(w.view.TaskbarShown);
  scene.Move(300, 389);  // 480 - 60 - 32 = 388 is still near the bar
  EXPECT_TRUE(w.view.TaskbarShown);
  scene.Move(300, 387);
  EXPECT_FALSE(w.view.TaskbarShown);
  w.game.TaskbarTop = true;
  w.game.TaskbarHeight = 60;
  scene.Move(300, 12);
  EXPECT_TRUE(w.view.TaskbarShown);
  scene.Move(300, 93);  // 480 div 15 + 60 = 92
  EXPECT_FALSE(w.view.TaskbarShown);
}

TEST(PointerHover, TextSceneRowUnderThePointer) {
  PointerScene scene;
  World& w = scene.world();
  w.TextMode.active = true;
  w.TextMode.state = 2;
  w.TextMode.shownCount = 3;
  w.TextRows[1] = "1Hello";
  w.TextRows[2] = "4Bye";
  w.TextRows[3] = "7rope";
  w.Fonts[1].cellHeight = 20;
  struct Case {
    int x, y, row;
  };
  // Rows of 20 pixels stacked on the bottom edge: row 1 at 420..440, row 3 at 460..480.
  const Case text[] = {{10, 425, 1}, {10, 445, 2}, {10, 479, 3}, {10, 419, -1},
                       {10, 490, 3}, {10, 500, -1}, {641, 450, -1}};
  for (const Case& c : text) {
    scene.Move(c.x, c.y);
    EXPECT_EQ(w.TextMode.hoverRow, c.row) << c.x << "," << c.y;
  }
  // A panel placed at y 100 and 200 wide.
  w.TextMode.y = 100;
  w.TextMode.x = 50;
  w.TextMode.width = 200;
  const Case placed[] = {{60, 105, 1}, {60, 159, 3}, {49, 105, -1}, {251, 105, -1}};
  for (const Case& c : placed) {
    scene.Move(c.x, c.y);
    EXPECT_EQ(w.TextMode.hoverRow, c.row) << c.x << "," << c.y;
  }
  // Rows as item icons, 60 pixels apart from x + 10 on the bottom edge; an item row is the
  // item's hot spot.
  w.game.MultipleChoiceMode = true;
  w.TextMode = quenplay::Rtextmode{};
  w.TextMode.active = true;
  w.TextMode.shownCount = 3;
  w.Items[1].name = "rope";
  w.ItemCount = 1;
  const Case icons[] = {{130, 430, 3}, {70, 430, 2}, {190, 430, -1}, {130, 419, -1}};
  for (const Case& c : icons) {
    scene.Move(c.x, c.y);
    EXPECT_EQ(w.TextMode.hoverRow, c.row) << c.x << "," << c.y;
  }
  scene.Move(130, 430);
  EXPECT_EQ(scene.Hotspot(), "tsi1");
}

}  // namespace
