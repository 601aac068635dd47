/*
 * Presses keys on the room view and checks the selection, the positions and what gets removed.
 * RoomKeyDown reads the selection key from the editor state, acts on the object or character it
 * names, and returns what happened so that the caller knows what to update. Anything that needs
 * consent goes through the confirm function passed in. The records are the scene's own, so the
 * tests hold references to them and see each change directly.
 */
#include "editor/editors/room/roomkeys.h"

#include <gtest/gtest.h>

#include "editor/editors/room/roomeditorstate.h"
#include "tests/editor/editors/room/roomscene.h"

namespace {

using quendrel::RoomKey;
using quendrel::RoomKeyResult;
using testsupport::RoomScene;

const quendrel::ConfirmFn kYes = [](const std::string&) { return true; };

// Sends one key with a confirm function that agrees to everything. Tests of a refusal call
// RoomKeyDown themselves.
RoomKeyResult Press(RoomScene& s, RoomKey key) { return quendrel::RoomKeyDown(s.project, s.state, key, kYes); }

TEST(RoomKeys, PageKeysRingThroughObjectsThenTheRoomsCharacters) {
  RoomScene s;
  s.DefineObject("box", "", 10, 10);
  s.PlaceObject("box", 0, 0, 0);
  s.PlaceObject("box", 0, 0, 0);
  s.PlaceCharacter("hero", 0, 0, 1).room = "cellar";  // entry 1: another room, never in the ring
  s.PlaceCharacter("hero", 0, 0, 1);                  // entry 2
  s.PlaceCharacter("hero", 0, 0, 1);                  // entry 3
  // The ring here is obj1, obj2, chr2, chr3 and back to obj1. A character outside the ring, such
  // as chr1 of the cellar, leads to its first entry on PageDown. The script request is 6000 plus
  // the slot and the room's name for an object, and 7000 plus the entry alone for a character.
  const struct {
    const char* from;
    RoomKey key;
    const char* to;
    const char* script;
  } cases[] = {
      {"obj1", RoomKey::PageDown, "obj2", "6002hall"}, {"obj2", RoomKey::PageDown, "chr2", "7002"},
      {"chr3", RoomKey::PageDown, "obj1", "6001hall"}, {"obj1", RoomKey::PageUp, "chr3", "7003"},
      {"chr2", RoomKey::PageUp, "obj2", "6002hall"},   {"chr1", RoomKey::PageDown, "obj1", "6001hall"},
  };
  for (const auto& c : cases) {
    s.state.RoomSelection = c.from;
    // A marker value: choosing by key must leave the drag origin alone, and the last check of the
    // loop would notice a change.
    s.state.DragOrigin = {7, 7};
    EXPECT_EQ(Press(s, c.key), RoomKeyResult::Selected) << c.from;
    EXPECT_EQ(s.state.RoomSelection, c.to) << c.from;
    EXPECT_EQ(s.state.HoverKey, c.to);
    EXPECT_EQ(s.state.PanelRefresh, c.to);
    EXPECT_EQ(s.project.ScriptRequest, c.script);
    EXPECT_EQ(s.state.DragOrigin, (quendrel::Point{7, 7}));
  }

  // The only instance is selected again; nothing selected: nothing.
  RoomScene alone;
  alone.DefineObject("box", "", 10, 10);
  alone.PlaceObject("box", 0, 0, 0);
  alone.state.RoomSelection = "obj1";
  EXPECT_EQ(Press(alone, RoomKey::PageDown), RoomKeyResult::Selected);
  EXPECT_EQ(alone.state.RoomSelection, "obj1");
  // Neither "free" nor a baseline handle such as "mid1" is a place in the ring, so the page keys
  // have nowhere to start from.
  alone.state.RoomSelection = "free";
  EXPECT_EQ(Press(alone, RoomKey::PageDown), RoomKeyResult::Nothing);
  alone.state.RoomSelection = "mid1";
  EXPECT_EQ(Press(alone, RoomKey::PageUp), RoomKeyResult::Nothing);
}

TEST(RoomKeys, ArrowsNudgeByOnePixelWithinTheRoom) {
  RoomScene s;  // 640 x 480
  s.DefineObject("box", "", 10, 10);
  quendrel::Rroomobj& o = s.PlaceObject("box", 0, 0, 0);
  quendrel::Rroomchar& c = s.PlaceCharacter("hero", 0, 0, 1);
  // Left and up work only while the coordinate is above 0, right and down only while it is below
  // 629 and 469, which is 11 less than the room's size. An instance already outside may still come
  // back: from -7, left is refused but right gives -6.
  const struct {
    const char* selection;
    int x, y;
    RoomKey key;
    int wantX, wantY;
    bool moved;
  } cases[] = {
      {"obj1", 5, 5, RoomKey::Left, 4, 5, true},      {"obj1", 0, 5, RoomKey::Left, 0, 5, false},
      {"obj1", -7, 5, RoomKey::Left, -7, 5, false},   {"obj1", -7, 5, RoomKey::Right, -6, 5, true},
      {"obj1", 628, 5, RoomKey::Right, 629, 5, true}, {"obj1", 629, 5, RoomKey::Right, 629, 5, false},
      {"obj1", 5, 0, RoomKey::Up, 5, 0, false},       {"obj1", 5, 468, RoomKey::Down, 5, 469, true},
      {"obj1", 5, 469, RoomKey::Down, 5, 469, false}, {"chr1", 1, 1, RoomKey::Up, 1, 0, true},
      {"chr1", 629, 1, RoomKey::Right, 629, 1, false},
  };
  for (const auto& t : cases) {
    const bool object = t.selection[0] == 'o';
    // References into the placed record, so the assignments below set its position and the later
    // checks read what the key did to it.
    int32_t& x = object ? o.x : c.x;
    int32_t& y = object ? o.y : c.y;
    x = t.x;
    y = t.y;
    s.state.RoomSelection = t.selection;
    s.project.ProjectModified = false;
    EXPECT_EQ(Press(s, t.key), t.moved ? RoomKeyResult::Moved : RoomKeyResult::Nothing) << t.selection << t.x << t.y;
    EXPECT_EQ(x, t.wantX) << t.selection << t.x << t.y;
    EXPECT_EQ(y, t.wantY) << t.selection << t.x << t.y;
    EXPECT_EQ(s.project.ProjectModified, t.moved);
  }
  // A locked object refuses a step that its position would allow, and the project stays
  // unmodified.
  o.locked = true;
  o.x = 5;
  s.state.RoomSelection = "obj1";
  s.project.ProjectModified = false;
  EXPECT_EQ(Press(s, RoomKey::Left), RoomKeyResult::Nothing);
  EXPECT_EQ(o.x, 5);
  EXPECT_FALSE(s.project.ProjectModified);
}

TEST(RoomKeys, DeleteRemovesTheSelectionOrTheBackground) {
  RoomScene s;
  s.DefineObject("box", "", 10, 10);
  s.PlaceObject("box", 0, 0, 0);
  s.state.RoomSelection = "obj1";
  EXPECT_EQ(Press(s, RoomKey::Delete), RoomKeyResult::Removed);
  EXPECT_FALSE(s.room().objects.Used(1));

  // Nothing selected: the background goes after its question, a parallax alone stays.
  s.room().parallax = "far";
  EXPECT_EQ(Press(s, RoomKey::Delete), RoomKeyResult::Nothing);
  EXPECT_EQ(s.room().parallax, "far");
  s.room().background = "bg";
  // A selected baseline handle counts as no selection for Delete, so the key turns to the
  // background.
  s.state.RoomSelection = "mid1";
  std::string asked;
  // The first answer is no: the question has been put, but the background stays and the key
  // reports that nothing happened.
  EXPECT_EQ(quendrel::RoomKeyDown(s.project, s.state, RoomKey::Delete,
                                  [&](const std::string& q) {
                                    asked = q;
                                    return false;
                                  }),
            RoomKeyResult::Nothing);
  EXPECT_EQ(asked, "Remove Background?");
  EXPECT_EQ(s.room().background, "bg");
  EXPECT_EQ(Press(s, RoomKey::Delete), RoomKeyResult::BackgroundRemoved);
  EXPECT_EQ(s.room().background, "");
  EXPECT_EQ(s.room().parallax, "far");
}

}  // namespace
