/*
 * Checks what happens when an entry of the pool is dragged onto the room view. AcceptsPoolDrag
 * decides from the editing mode and the room's readiness whether the view takes the drag, and
 * DropPoolNode then fills a free object or character slot, or reports that nothing was placed. New
 * instances get a name that is still unused, a position in room pixels and fresh default values.
 * The project, the editor state and the image cache are shared by these steps, so the tests look
 * at all three after a drop.
 */
#include "editor/editors/room/roomdrop.h"

#include <gtest/gtest.h>

#include "editor/editors/room/roomeditorstate.h"
#include "editor/model/completionlists.h"
#include "tests/editor/editors/room/roomscene.h"

namespace {

using quendrel::DropResult;
using quendrel::PoolDrag;
using quendrel::PoolSource;
using testsupport::RoomScene;

// A drag from the game pool. In these tests category 3 drops an object and category 0 a character.
PoolDrag Game(int category, std::string text) { return {PoolSource::Game, category, 0, std::move(text)}; }

// The plain name is tried first, then the name with 1, 2 and so on until no instance has it.
// Object names are compared over all rooms, so a "Door" in the cellar already blocks "door" in the
// hall, and "DOOR1" there pushes the next one to "door2".
TEST(RoomDrop, InstanceNamesIgnoreCaseAcrossRooms) {
  RoomScene s;
  quendrel::Rroom& cellar = *s.project.Rooms.Edit(2);
  cellar.name = "cellar";
  EXPECT_EQ(quendrel::NewObjectInstanceName(s.project, "door"), "door");
  cellar.objects.Edit(1)->name = "Door";
  EXPECT_EQ(quendrel::NewObjectInstanceName(s.project, "door"), "door1");
  s.room().objects.Edit(4)->name = "DOOR1";
  EXPECT_EQ(quendrel::NewObjectInstanceName(s.project, "door"), "door2");
  // Characters are named over RoomChars only, never against objects.
  EXPECT_EQ(quendrel::NewCharacterInstanceName(s.project, "door"), "door");
  // The slots are out of order and have gaps between them, which must not matter: "Hero" and
  // "hero1" are both found, so the next name is "hero2".
  s.project.RoomChars.Edit(9)->name = "Hero";
  s.project.RoomChars.Edit(3)->name = "hero1";
  EXPECT_EQ(quendrel::NewCharacterInstanceName(s.project, "hero"), "hero2");
}

TEST(RoomDrop, ADroppedObjectIsANewFrontInstanceAtTheDropPoint) {
  RoomScene s;
  for (const char* name : {"closed", "open"}) s.AddImage(name, testsupport::Filled(4, 4, QColor(9, 9, 9)));
  quendrel::Robj& door = s.DefineObject("door", "closed", 60, 120);
  door.frames.Edit(3, 1)->image2 = "open";
  door.frames.Edit(3, 1)->image1 = "missing";  // not in the media pool: its name stays
  s.PlaceObject("door", 0, 0, 0).name = "Door";
  // An empty name is what makes a slot free, whatever else the record holds. The drop must take
  // this slot ahead of later ones and reset the whole record, or the old script would come back
  // under the new name.
  s.room().objects.Edit(2)->name = "";  // a free slot with an old record in it
  s.room().objects.Edit(2)->script = {"old"};
  s.room().objects.Edit(3)->name = "lamp";
  s.room().width = 1280;
  s.room().scrollX = 300;
  s.room().scrollY = 10;
  s.state.RoomSelection = "obj3";
  s.project.CompletionLists[quendrel::kRoomObjectWords].Add("zebra");

  // The drop point is in view pixels: 40 + 300 and 35 + 10 give (340, 45) in the room. The
  // baseline counts rows from 1, so 45 div 20 = 2 becomes row 3.
  const DropResult r = quendrel::DropPoolNode(s.project, s.state, s.cache, Game(3, "door"), 40, 35);
  EXPECT_EQ(r.kind, DropResult::Kind::Object);
  EXPECT_EQ(r.slot, 2);
  EXPECT_EQ(r.name, "door1");
  const quendrel::Rroomobj& o = s.room().objects[2];
  EXPECT_EQ(o.name, "door1");
  EXPECT_EQ(o.objName, "door");
  EXPECT_EQ(o.state, 1);
  EXPECT_EQ(o.layer, 2);
  EXPECT_TRUE(o.script.empty());
  EXPECT_EQ(o.x, 340);
  EXPECT_EQ(o.y, 45);
  EXPECT_FALSE(o.locked);
  EXPECT_EQ(o.baseline, 3);  // the row of its top edge, y 45 in rows of 20
  // The old selection is dropped and the new instance is not selected in its place.
  EXPECT_EQ(s.state.RoomSelection, "free");
  EXPECT_EQ(s.state.PanelRefresh, "free");
  EXPECT_EQ(s.project.CompletionLists[quendrel::kRoomObjectWords].Items(),
            (std::vector<std::string>{"door1", "zebra"}));
  // The drop already puts the object's pictures in the cache, including the one that only a later
  // frame uses.
  EXPECT_GT(s.cache.FindCachedImage("closed"), 0);
  EXPECT_GT(s.cache.FindCachedImage("open"), 0);
  EXPECT_EQ(door.frames(3, 1).image1, "missing");
  EXPECT_TRUE(s.project.ProjectModified);

  // A top edge above the room gives baseline 1.
  s.room().scrollY = 0;
  // With no scroll the top edge lies at -30, above row 1, so the baseline is held at 1 instead of
  // going to zero or below.
  const DropResult high = quendrel::DropPoolNode(s.project, s.state, s.cache, Game(3, "door"), 5, -30);
  EXPECT_EQ(s.room().objects[high.slot].baseline, 1);
  EXPECT_EQ(high.name, "door2");
}

TEST(RoomDrop, ADroppedCharacterStandsInTheRoomFacingFront) {
  RoomScene s;
  s.DefineCharacter("hero", "", 40, 80);
  // Character instances of all rooms share one list. This one stands in another room and still
  // uses up both the name "hero" and slot 1, so the dropped one becomes "hero1" in slot 2.
  s.project.RoomChars.Edit(1)->name = "hero";
  s.project.RoomChars.Edit(1)->room = "elsewhere";
  const DropResult r = quendrel::DropPoolNode(s.project, s.state, s.cache, Game(0, "hero"), 200, 100);
  EXPECT_EQ(r.kind, DropResult::Kind::Character);
  EXPECT_EQ(r.slot, 2);
  const quendrel::Rroomchar& c = s.project.RoomChars[2];
  EXPECT_EQ(c.name, "hero1");
  EXPECT_EQ(c.charName, "hero");
  EXPECT_EQ(c.room, "hall");
  EXPECT_EQ(c.direction, 1);
  EXPECT_TRUE(c.movable);
  EXPECT_FALSE(c.locked);
  EXPECT_EQ(c.x, 200);
  EXPECT_EQ(c.y, 100);
  EXPECT_TRUE(s.project.CompletionLists[quendrel::kCharInstanceWords].Contains("hero1"));
}

TEST(RoomDrop, DropsThatPlaceNothingStillMarkTheProject) {
  RoomScene s;
  s.DefineObject("door", "", 10, 10);
  s.DefineCharacter("hero", "", 10, 10);
  // Filling the object slots and the character list leaves the first two drags no free place. The
  // other two fail for another reason: "Folder1" is no defined object, and category 4 is not
  // something a room can hold.
  for (int i = 1; i <= quendrel::Rroom::ObjectSlots; ++i) s.room().objects.Edit(i)->name = "o" + std::to_string(i);
  for (int i = 1; i <= 300; ++i) s.project.RoomChars.Edit(i)->name = "c" + std::to_string(i);
  const PoolDrag drags[] = {Game(3, "door"), Game(0, "hero"), Game(3, "Folder1"), Game(4, "hall")};
  for (const PoolDrag& drag : drags) {
    // Cleared before each drag, as the mark left by the one before would otherwise satisfy the
    // check.
    s.project.ProjectModified = false;
    EXPECT_EQ(quendrel::DropPoolNode(s.project, s.state, s.cache, drag, 1, 1).kind, DropResult::Kind::Nothing);
    EXPECT_TRUE(s.project.ProjectModified) << drag.text;
  }
  EXPECT_EQ(quendrel::DropPoolNode(s.project, s.state, s.cache, {PoolSource::Media, 0, 4, "bg"}, 1, 1).kind,
            DropResult::Kind::ImageMenu);
}

TEST(RoomDrop, WhichDragsTheViewTakes) {
  RoomScene s;
  enum Mode { kNone, kWalkmap, kDepth, kItemField, kFxShape };
  const struct {
    PoolSource source;
    int category;
    Mode mode;
    bool ready, accepted;
  } cases[] = {
      {PoolSource::Game, 3, kNone, true, true},       {PoolSource::Game, 0, kNone, true, true},
      {PoolSource::Game, 1, kNone, true, false},      {PoolSource::Game, 4, kNone, true, false},
      {PoolSource::Game, 3, kWalkmap, true, false},   {PoolSource::Game, 0, kDepth, true, false},
      {PoolSource::Game, 3, kItemField, true, false}, {PoolSource::Game, 3, kFxShape, true, true},
      {PoolSource::Media, 0, kNone, true, true},      {PoolSource::Media, 0, kWalkmap, true, true},
      {PoolSource::Media, 1, kNone, true, false},     {PoolSource::Game, 3, kNone, false, false},
      {PoolSource::Media, 0, kNone, false, false},
  };
  // All four mode flags are written on each pass, so a mode from the case before cannot linger.
  // The walkmap, depth and inventory-field modes turn game drags away, FX-shape mode still takes
  // them, and a media drag of category 0 is taken even in walkmap mode. A room that is not ready
  // takes neither kind.
  for (const auto& c : cases) {
    s.project.WalkmapMode = c.mode == kWalkmap;
    s.project.DepthMode = c.mode == kDepth;
    s.project.ItemFieldMode = c.mode == kItemField;
    s.project.FxShapeMode = c.mode == kFxShape;
    s.state.RoomReady = c.ready;
    EXPECT_EQ(quendrel::AcceptsPoolDrag(s.project, s.state, {c.source, c.category, 0, "x"}), c.accepted)
        << (c.source == PoolSource::Game ? "game " : "media ") << c.category << " mode " << c.mode;
  }
}

}  // namespace
