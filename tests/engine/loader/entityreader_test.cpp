// game.002 through the whole loader: cursors, items, objects, characters, placed characters and
// rooms in each file version.
#include <gtest/gtest.h>

#include <string>

#include "tests/engine/loader/loadfixture.h"

namespace {

using fixturegame::Game;
using quenplay::World;

// One game with a value in many fields that differs from what the loader falls back to, so a line
// that is skipped or read out of step shows up in the result. The text passed in only picks the
// file version; the content stays the same for each version.
Game Entities(const std::string& versionText) {
  Game g;
  g.versionText = versionText;
  fixturegame::Item key{"Key", {}, 7};
  // The second frame lies in state 2, which is written only for versions with ten item states. The
  // semicolon inside the script has to survive a line that is itself split at semicolons.
  key.frames = {{1, 1, "key", "", "say(a;b)"}, {2, 3, "key2", "", ""}};
  g.items = {key};

  fixturegame::Object door;
  door.name = "Door";
  door.lighten = true;
  door.frames = {{1, 2, "door", "", "x(1;2)"}, {3, 30, "", "d2", "", 1, 2, 3, 4}};
  g.objects = {door};

  fixturegame::Character hero;
  hero.name = "Hero";
  hero.noZoom = hero.realLeft = hero.memResident = hero.ghost = true;
  hero.walkSound = "steps";
  hero.extraNames = {"Dance"};
  hero.font = 3;
  hero.startZoom = 80;
  hero.footpoints = {{1, {25, 70}}, {3, {20, 60}}};
  hero.frames = {{13, 1, "bored", "", ""}};
  g.characters = {hero};
  // Ann names a character that is not in the list, which covers the path for an unresolved name.
  g.placed = {{"Bob", "Hero", "Hall", 100, 200, 1, true}, {"Ann", "Ghost", "Hall", 7, 8, 4, false}};

  fixturegame::Room hall;
  hall.name = "Hall";
  hall.scrollX = 5;
  hall.scrollY = 6;
  hall.background = "hallbg";
  hall.parallax = "par";
  hall.doubleWalkmap = true;
  hall.shapes[0].active = hall.shapes[0].roomRelative = true;
  hall.shapes[0].style = 1;
  // Strength 0 is expected back as 1 in the versions that store shapes, so the loader keeps this
  // value from being zero.
  hall.shapes[0].strength = 0;
  hall.shapes[1].writeRelative = false;
  hall.shapes[1].corners[7] = 999;
  hall.invField = true;
  hall.invLine = "10;20;4;2;1,5;";
  hall.walkmap = fixturegame::WalkmapLine(true, {{3, 2}, {192, 96}}, {{7, 45}});
  hall.objects = {{"DoorA", "Door", 10, 20, 2, 1, 30, {}}, {"Odd", "Nothing", 0, 0, 1, 0, 0, {}}};
  g.rooms = {hall};
  return g;
}

TEST(GameEntities, BlocksByFileVersion) {
  // to_string turns a bool into 0 or 1, so flags can be glued together into short digit groups
  // such as "1110".
  auto s = [](auto v) { return std::to_string(v); };
  // A case holds a label, a function that boils the loaded world down to one string, and four
  // expected strings, one for each file version tried. Where a version lacks a line, its string
  // shows the loader's default instead of the fixture's value.
  const fixturegame::VersionCase cases[] = {
      // Items: ten states from 3.2 on, one before and in 9.9.
      {"item", [&](const World& w) {
         const auto& i = w.Items[1];
         return i.name + " " + i.frames[1][1].image + " " + i.frames[1][1].script + " " +
                s(i.frameCount[1]) + " " + s(i.speed[1]);
       }, "key key say(a;b) 1 7", "key key say(a;b) 1 7", "key key say(a;b) 1 7",
       "key key say(a;b) 1 7"},
      {"item state 2", [&](const World& w) {
         // The frame count is the highest filled frame, not the number of filled ones: state 2 has
         // only frame 3 and counts 3. Versions that store one state leave the count at 0 and the
         // speed at 20, not the fixture's 7.
         const auto& i = w.Items[1];
         return i.frames[2][3].image + " " + s(i.frameCount[2]) + " " + s(i.speed[2]);
       }, " 0 20", " 0 20", "key2 3 7", " 0 20"},
      // Objects.
      {"object", [&](const World& w) {
         const auto& o = w.Objects[1];
         // Counts follow the last filled frame again: state 1 fills only frame 2 and gives 2,
         // state 3 fills only frame 30 and gives 30. A frame with just a second image is enough to
         // count. The last number shows that the speed is read even for state 10, which has no
         // frames.
         return o.name + " " + s(o.width) + "x" + s(o.height) + " " + s(o.lighten) + " " +
                o.frames[1][2].script + " " + s(o.frameCount[1]) + " " + s(o.frameCount[2]) +
                " " + s(o.frameCount[3]) + " " + s(o.speed[10]);
       }, "door 40x30 0 x(1;2) 2 0 30 5", "door 40x30 1 x(1;2) 2 0 30 5",
       "door 40x30 1 x(1;2) 2 0 30 5", "door 40x30 1 x(1;2) 2 0 30 5"},
      {"object frame", [&](const World& w) {
         const auto& f = w.Objects[1].frames[3][30];
         // The four coordinates are 1, 2, 3 and 4, so two swapped ones would change "1234".
         // Loading leaves the image slot at -99.
         return f.image2 + " " + s(f.x1) + s(f.y1) + s(f.x2) + s(f.y2) + " " + s(f.imageSlot1);
       }, "d2 1234 -99", "d2 1234 -99", "d2 1234 -99", "d2 1234 -99"},
      // Characters: flags from 1.8, 2.2 and 3.1, extra names from 3.0, zoom from 1.9.
      {"character flags", [&](const World& w) {
         const auto& c = w.Characters[1];
         // The second extra name is not in the fixture, so "extra 2" comes from the padding that
         // the writer adds. Names come back in lower case: "Dance" is read as "dance".
         return c.name + " " + s(c.noZoom) + s(c.realLeft) + s(c.memResident) + s(c.ghost) + " " +
                c.walkSound + " " + c.extraNames[1] + "/" + c.extraNames[2] + " " + s(c.font) +
                " " + s(c.startZoom);
       }, "hero 0000  extra 1/extra 2 0 100", "hero 1110 steps extra 1/extra 2 3 80",
       "hero 1111 steps dance/extra 2 3 80", "hero 0000  extra 1/extra 2 0 100"},
      {"character animation", [&](const World& w) {
         const auto& c = w.Characters[1];
         return s(c.width[36]) + "x" + s(c.height[36]) + " " + s(c.footpoint[3].x) + "," +
                s(c.footpoint[3].y) + " " + s(c.frameCount[13]) + " " + s(c.speed[1]);
       }, "50x80 20,60 1 3", "50x80 20,60 1 3", "50x80 20,60 1 3", "50x80 20,60 1 3"},
      // Placed characters: the foot point of the animation of their direction; the walk target
      // in the fine grid of a room with the double walk map (from 2.9 and in 9.9).
      {"placed", [&](const World& w) {
         // The stored position is moved by the foot point of animation 1: 100 + 25 gives 125 and
         // 200 + 70 gives 270. Walk sound and zoom are taken over from the character, so they
         // change with the version although Bob's own lines do not.
         const auto& p = w.RoomChars[1];
         return p.name + " " + p.charName + " " + p.room + " " + s(p.charIndex) + " " +
                s(static_cast<int>(p.x)) + "," + s(static_cast<int>(p.y)) + " " +
                s(p.animation) + " " + p.walkSound + " " + s(p.zoom) + " " +
                s(p.turnFrontBeforeIdle);
       }, "bob hero hall 1 125,270 1  100 1", "bob hero hall 1 125,270 1 steps 80 1",
       "bob hero hall 1 125,270 1 steps 80 1", "bob hero hall 1 125,270 1  100 1"},
      {"walk target", [&](const World& w) {
         // The numbers fit cells of 32 pixels counted from 1: x 125 lies in the 4th and y 270 in
         // the 9th. With the double walk map the cells are half as wide, which gives 8 and 17. The
         // last cell starts out equal to the target.
         const auto& p = w.RoomChars[1];
         return s(p.walkTargetX) + "," + s(p.walkTargetY) + " " + s(p.lastCellX) + "," +
                s(p.lastCellY);
       }, "4,9 4,9", "4,9 4,9", "8,17 8,17", "8,17 8,17"},
      {"unknown character", [&](const World& w) {
         // Without a character there is no foot point to add, so x stays 7. Direction 4 still
         // picks animation 3, and the load succeeds with index -1.
         const auto& p = w.RoomChars[2];
         return s(p.charIndex) + " " + s(static_cast<int>(p.x)) + " " + s(p.direction) + " " +
                s(p.animation) + " " + s(p.movable);
       }, "-1 7 4 3 0", "-1 7 4 3 0", "-1 7 4 3 0", "-1 7 4 3 0"},
      // Rooms.
      {"room", [&](const World& w) {
         const auto& r = w.Rooms[1];
         // The oldest version has neither the zoom nor the parallax line and shows 3 and an empty
         // name. The scroll target starts at the scroll position, here 6 for y.
         return r.name + " " + s(r.scrollX) + "," + s(r.targetScrollY) + " " + s(r.zoomFactor) +
                " " + r.background + " " + r.parallax + " " + s(r.doubleWalkmap) + " " +
                s(r.light.g) + " " + s(r.lightTarget.b);
       }, "hall 5,6 3 hallbg  0 255 255", "hall 5,6 5 hallbg par 0 255 255",
       "hall 5,6 5 hallbg par 1 255 255", "hall 5,6 5 hallbg par 1 255 255"},
      {"effect shapes", [&](const World& w) {
         const auto& a = w.Rooms[1].fxShapes[1];
         const auto& b = w.Rooms[1].fxShapes[2];
         // Shape 2 was written with the first flag only, so its second flag reads as 0. The eight
         // corner numbers are x and y pairs: index 7 in the fixture is the y of the 4th corner.
         return s(a.active) + s(a.roomRelative) + " " + s(a.style) + " " + s(a.strength) + " " +
                s(b.roomRelative) + " " + s(b.strength) + " " + s(b.corners[4].y) + " " +
                s(b.offsetX);
       }, "00 0 0 0 0 0 0", "00 0 0 0 0 0 0", "11 1 1 0 125 999 -10", "11 1 1 0 125 999 -10"},
      {"inventory field", [&](const World& w) {
         const auto& r = w.Rooms[1];
         // The line "10;20;4;2;1,5;" gives position, columns and rows, then the spacings: the
         // comma is a decimal sign, and the empty last field becomes 1.0. Cutting to three
         // characters drops the extra decimals of to_string.
         return s(r.invField) + " " + s(r.invX) + s(r.invY) + s(r.invCols) + s(r.invRows) + " " +
                std::to_string(r.invSpacingX).substr(0, 3) + " " +
                std::to_string(r.invSpacingY).substr(0, 3);
       }, "1 102042 1.5 1.0", "1 102042 1.5 1.0", "1 102042 1.5 1.0", "1 102042 1.5 1.0"},
      {"walk map", [&](const World& w) {
         const auto& m = w.Rooms[1].walkmap;
         // Cell 192, 96 is the last of the grid. Asking for 45, 7 next to 7, 45 catches a reader
         // that swaps x and y.
         return s(m.cell(3, 2).blocked) + s(m.cell(3, 3).blocked) + s(m.cell(192, 96).blocked) +
                s(m.cell(7, 45).hasScript) + s(m.cell(45, 7).hasScript);
       }, "10110", "10110", "10110", "10110"},
      {"room objects", [&](const World& w) {
         const auto& r = w.Rooms[1];
         const auto& o = r.objects[1];
         // The second object refers to an object that does not exist; it is still counted and gets
         // index -1.
         return s(r.objectCount) + " " + o.name + " " + o.objName + " " + s(o.objIndex) + " " +
                s(o.targetX) + "," + s(o.targetY) + " " + s(o.state) + s(o.layer) + " " +
                s(o.baseline) + " " + s(r.objects[2].objIndex);
       }, "2 doora door 1 10,20 21 30 -1", "2 doora door 1 10,20 21 30 -1",
       "2 doora door 1 10,20 21 30 -1", "2 doora door 1 10,20 21 30 -1"},
      {"counts", [&](const World& w) {
         // One digit for each list; the 2 stands for the placed characters, of which the
         // unresolved one is kept.
         return s(w.RoomCount) + s(w.RoomCharCount) + s(w.CharacterCount) + s(w.ObjectCount) +
                s(w.ItemCount);
       }, "12111", "12111", "12111", "12111"},
  };
  fixturegame::ExpectByFileVersion(Entities, cases);
}

TEST(GameEntities, OldWalkmapFillsOnlyTheSmallGrid) {
  // 15000 characters are still the old layout: the first 9216 give 96 x 48 cells.
  std::string line = fixturegame::WalkmapLine(false, {{96, 48}}, {{1, 1}});
  for (auto& c : line) c = c == '0' ? 'x' : c;  // only "1" sets a flag
  line.resize(15000, '0');
  Game g;
  fixturegame::Room room;
  room.name = "old";
  room.walkmap = line;
  g.rooms = {room};
  const auto loaded = fixturegame::Load(g);
  ASSERT_TRUE(loaded.ok) << loaded.error;
  const auto& m = loaded.w().Rooms[1].walkmap;
  // The last cell of the old grid. Its neighbour in x is checked next, since a wrong column height
  // would move the flag elsewhere.
  EXPECT_EQ(m.cell(96, 48).blocked, 1);
  EXPECT_EQ(m.cell(95, 48).blocked, 0);
  EXPECT_EQ(m.cell(1, 1).hasScript, 1);
  EXPECT_EQ(m.cell(1, 49).blocked, 1);  // outside the old grid: blocked
  EXPECT_EQ(m.cell(97, 1).blocked, 1);
}

TEST(GameEntities, RightButtonModeFromCursors) {
  const struct {
    const char* what;
    bool thirdCursor, coin, keeps;
    int mode;
  } cases[] = {
      {"only the walk cursor", false, false, false, 2},
      {"a verb cursor cycles", true, false, false, 1},
      {"the popping coin keeps the right click", true, true, false, 2},
      {"keeping the command", true, false, true, 2},
  };
  for (const auto& c : cases) {
    Game g;
    if (c.thirdCursor) g.cursors[3] = {"look1", "look2"};
    // Cursors are stored in game.002 and the coin and setup lines in game.001, so the expected
    // mode depends on both files.
    g.coin = g.coinPopup = c.coin;
    if (c.keeps) g.setup = "10;show;2";
    const auto loaded = fixturegame::Load(g);
    ASSERT_TRUE(loaded.ok) << loaded.error;
    const auto& m = loaded.w().MouseCursors;
    EXPECT_EQ(m.rightMode, c.mode) << c.what;
    EXPECT_EQ(m.current, 1);
    EXPECT_EQ(m.frames[1][1], "arrow");
    EXPECT_EQ(m.frameCount[1], 1);
    EXPECT_EQ(m.frameCount[3], c.thirdCursor ? 2 : 0);
    // The fixture writes command c + 1 and click point c, 2c for cursor c above 1, hence 4 and 3,
    // 6 here. They are written even when the cursor has no frames.
    EXPECT_EQ(m.command[3], 4);
    EXPECT_EQ(m.clickPoint[3], (quenplay::IntPoint{3, 6}));
  }
}

}  // namespace
