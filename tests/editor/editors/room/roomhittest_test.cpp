#include "editor/editors/room/roomhittest.h"

#include <gtest/gtest.h>

#include "editor/editors/room/roomeditorstate.h"
#include "tests/editor/editors/room/roomscene.h"

namespace {

using testsupport::RoomScene;

struct Hover {
  std::string top, below;
  bool operator==(const Hover&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Hover& h) { return out << "(" << h.top << ", " << h.below << ")"; }

Hover At(RoomScene& s, int x, int y) {
  quendrel::HitTest(s.project, s.state, x, y);
  return {s.state.HoverKey, s.state.HoverKeyBelow};
}

TEST(RoomHitTest, LaterInDrawOrderIsOnTop) {
  RoomScene s;
  s.DefineObject("box", "", 100, 100);
  s.PlaceObject("box", 500, 0, 0);    // 1: elsewhere
  s.PlaceObject("box", 500, 300, 2);  // 2: front layer, elsewhere
  s.PlaceObject("box", 0, 0, 0);      // 3: back
  s.PlaceObject("box", 500, 300, 1, 3);  // 4
  s.PlaceObject("box", 10, 10, 0);    // 5: back, over 3
  s.PlaceObject("box", 20, 20, 2);    // 6: front, over both
  s.PlaceObject("box", 30, 30, 1, 2);  // 7: middle, between

  EXPECT_EQ(At(s, 50, 50), (Hover{"obj6", "obj7"}));
  EXPECT_EQ(At(s, 15, 15), (Hover{"obj5", "obj3"}));
  EXPECT_EQ(At(s, 5, 5), (Hover{"obj3", ""}));
  EXPECT_EQ(At(s, 300, 300), (Hover{"", ""}));
  EXPECT_EQ(At(s, 30, 30), (Hover{"obj6", "mid7"}));
  // Edges do not count; the box is the definition's, whatever the pictures.
  EXPECT_EQ(At(s, 0, 5), (Hover{"", ""}));
  EXPECT_EQ(At(s, 109, 109), (Hover{"obj6", "obj7"}));
  EXPECT_EQ(At(s, 125, 50), (Hover{"obj7", ""}));

  // The view position counts.
  s.room().width = 1280;
  s.room().scrollX = 490;
  EXPECT_EQ(At(s, 15, 15), (Hover{"obj1", ""}));
}

TEST(RoomHitTest, BaselineHandleAndRows) {
  RoomScene s;  // rows of 20 pixels
  s.DefineObject("box", "", 100, 100);
  s.PlaceObject("box", 100, 100, 1, 7);  // 1: its handle at (100, 130)
  s.PlaceObject("box", 400, 100, 1, 73);  // 2: beyond row 72, never hit
  s.PlaceObject("box", 400, 300, 0, 7);  // 3: back layer, no handle
  quendrel::Rroomobj& orphan = s.PlaceObject("box", 250, 100, 1, 7);  // 4
  orphan.objName = "gone";

  EXPECT_EQ(At(s, 101, 130), (Hover{"mid1", "obj1"}));
  EXPECT_EQ(At(s, 95, 125), (Hover{"mid1", ""}));
  EXPECT_EQ(At(s, 94, 130), (Hover{"", ""}));
  EXPECT_EQ(At(s, 105, 136), (Hover{"obj1", ""}));
  EXPECT_EQ(At(s, 450, 150), (Hover{"", ""}));
  EXPECT_EQ(At(s, 401, 330), (Hover{"obj3", ""}));
  EXPECT_EQ(At(s, 401, 130), (Hover{"", ""}));
  EXPECT_EQ(At(s, 251, 130), (Hover{"", ""}));
  EXPECT_EQ(At(s, 300, 150), (Hover{"", ""}));
}

TEST(RoomHitTest, CharactersByTheirRowAndActionBox) {
  RoomScene s;
  quendrel::Rcharacter& hero = s.DefineCharacter("hero", "", 40, 80);
  hero.width[3] = 60;  // the right-facing box, also used facing left
  hero.footpoint[4] = {20, 0};
  s.DefineObject("box", "", 200, 200);
  s.PlaceObject("box", 0, 0, 1, 5);  // 1: middle layer, row 5
  s.PlaceCharacter("hero", 10, 20, 1);   // 1: feet (99) in row 4, under the box of row 5
  s.PlaceCharacter("hero", 300, 100, 4);  // 2: feet by action 4's foot point: row 5
  s.PlaceCharacter("hero", 300, -200, 1);  // 3: feet above the room's top: tested in row 1
  s.PlaceCharacter("hero", 10, 20, 1).room = "cellar";

  EXPECT_EQ(At(s, 30, 50), (Hover{"obj1", "chr1"}));
  EXPECT_EQ(At(s, 355, 150), (Hover{"chr2", ""}));  // inside the 60 of action 3, outside 40
  EXPECT_EQ(At(s, 300, 150), (Hover{"", ""}));

  // In row 1 the middle layer's objects come before the characters.
  quendrel::Rroomobj& high = s.PlaceObject("box", 290, -300, 1, 1);
  s.room().scrollY = -300;
  EXPECT_EQ(At(s, 310, 150), (Hover{"chr3", "obj2"}));
  high.baseline = 2;
  EXPECT_EQ(At(s, 310, 150), (Hover{"obj2", "chr3"}));
}

}  // namespace
