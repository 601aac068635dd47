#include "editor/editors/room/roomselection.h"

#include <gtest/gtest.h>

#include "editor/editors/room/roomeditorstate.h"
#include "editor/editors/room/roomhittest.h"
#include "tests/editor/editors/room/roomscene.h"

namespace {

using testsupport::RoomScene;

// Five object slots and five characters, so that slot 12 and entry 5 exist.
struct Crowd : RoomScene {
  Crowd() {
    DefineObject("box", "", 50, 40);
    DefineCharacter("hero", "", 40, 80);
    for (int i = 1; i <= 12; ++i) PlaceObject("box", 1000, 1000, 0);
    for (int i = 1; i <= 5; ++i) PlaceCharacter("hero", 1000, 1000, 1);
  }
  // Presses at the view point after a hit test there.
  bool Press(int x, int y, bool middle = false) {
    quendrel::HitTest(project, state, x, y);
    return quendrel::SelectUnderPointer(project, state, middle, x, y);
  }
};

TEST(RoomSelection, APressSelectsAndRequestsTheScript) {
  Crowd s;
  quendrel::Rroomobj& twelve = *s.room().objects.Edit(12);
  twelve.x = 100;
  twelve.y = 100;
  twelve.layer = 1;
  twelve.baseline = 6;  // its handle at (100, 110), inside its box
  quendrel::Rroomchar& five = *s.project.RoomChars.Edit(5);
  five.x = 300;
  five.y = 100;
  const struct {
    int x, y;
    bool middle;
    const char* selection;
    const char* panel;
    const char* script;
    bool shown;
  } cases[] = {
      {400, 400, false, "free", "free", "8hall", false},
      {120, 120, false, "obj12", "obj12", "6012hall", true},
      {320, 120, true, "free", "free", "8hall", false},  // nothing under the character
      {320, 120, false, "chr5", "chr5", "7005", true},
      {101, 110, false, "mid12", "free", "before", false},  // a handle keeps the script request
      {101, 110, true, "obj12", "obj12", "6012hall", true},   // the middle button: the one below
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.selection);
    s.project.ScriptRequest = "before";
    EXPECT_EQ(s.Press(c.x, c.y, c.middle), c.shown);
    EXPECT_EQ(s.state.RoomSelection, c.selection);
    EXPECT_EQ(s.state.PanelRefresh, c.panel);
    EXPECT_EQ(s.project.ScriptRequest, c.script);
    EXPECT_EQ(s.state.DragOrigin, (quendrel::Point{c.x, c.y}));
  }
  EXPECT_EQ(s.state.DragStartRow, 6);
  EXPECT_FALSE(s.project.ProjectModified);
}

TEST(RoomSelection, DraggingAnObjectStopsAtItsLimits) {
  RoomScene s;
  s.DefineObject("box", "", 50, 40);
  quendrel::Rroomobj& o = s.PlaceObject("box", 100, 100, 0);
  s.state.RoomSelection = "obj1";
  const struct {
    int startX, startY, dx, dy, wantX, wantY;
  } cases[] = {
      {100, 100, 5, -7, 105, 93},
      {100, 100, -139, 0, -39, 100},  // 11 - w
      {100, 100, -140, 0, 100, 100},  // 10 - w refused
      {100, 100, 0, -129, 100, -29},  // 11 - h
      {100, 100, 0, -130, 100, 100},
      {100, 100, 529, 369, 629, 469},  // width - 11, height - 11
      {100, 100, 530, 370, 100, 100},  // width - 10 refused on both axes
      {100, 100, 530, 5, 100, 105},    // each axis by itself
  };
  for (const auto& c : cases) {
    o.x = c.startX;
    o.y = c.startY;
    s.state.DragOrigin = {200, 200};
    quendrel::DragSelection(s.project, s.state, 200 + c.dx, 200 + c.dy);
    EXPECT_EQ(o.x, c.wantX) << c.dx << "," << c.dy;
    EXPECT_EQ(o.y, c.wantY) << c.dx << "," << c.dy;
    EXPECT_EQ(s.state.DragOrigin, (quendrel::Point{200 + c.dx, 200 + c.dy}));
  }
  EXPECT_TRUE(s.project.ProjectModified);

  // Held at the limit, it moves again as soon as the pointer turns back.
  o.x = 620;
  s.state.DragOrigin = {0, 0};
  quendrel::DragSelection(s.project, s.state, 20, 0);
  EXPECT_EQ(o.x, 620);
  quendrel::DragSelection(s.project, s.state, 15, 0);
  EXPECT_EQ(o.x, 615);

  // A locked object stays, and so does the drag origin.
  o.locked = true;
  s.project.ProjectModified = false;
  quendrel::DragSelection(s.project, s.state, 0, 0);
  EXPECT_EQ(o.x, 615);
  EXPECT_EQ(s.state.DragOrigin, (quendrel::Point{15, 0}));
  EXPECT_FALSE(s.project.ProjectModified);
}

TEST(RoomSelection, DraggingACharacterAndABaseline) {
  RoomScene s;  // rows of 20 pixels, 24 rows
  s.DefineCharacter("hero", "", 40, 80);
  quendrel::Rroomchar& hero = s.PlaceCharacter("hero", 5, 100, 1);
  s.state.RoomSelection = "chr1";
  s.state.DragOrigin = {50, 50};
  quendrel::DragSelection(s.project, s.state, 45, 50);
  EXPECT_EQ(hero.x, 0);
  quendrel::DragSelection(s.project, s.state, 44, 50);  // x -1 refused
  EXPECT_EQ(hero.x, 0);
  hero.x = 628;
  quendrel::DragSelection(s.project, s.state, 45, 50);
  EXPECT_EQ(hero.x, 629);
  quendrel::DragSelection(s.project, s.state, 46, 50);  // width - 10 refused
  EXPECT_EQ(hero.x, 629);
  hero.locked = true;
  quendrel::DragSelection(s.project, s.state, 10, 10);
  EXPECT_EQ(hero.x, 629);

  s.DefineObject("box", "", 50, 40);
  quendrel::Rroomobj& o = s.PlaceObject("box", 100, 100, 1, 10);
  s.state.RoomSelection = "mid1";
  s.state.DragStartRow = 10;
  s.state.DragOrigin = {100, 190};
  const struct {
    int y, baseline;
  } moves[] = {{140, 8}, {141, 8}, {139, 8}, {120, 7}, {240, 12}, {0, 1}, {-500, 1}, {900, 24}};
  for (const auto& m : moves) {
    quendrel::DragSelection(s.project, s.state, 100, m.y);
    EXPECT_EQ(o.baseline, m.baseline) << m.y;
  }
  EXPECT_EQ(s.state.DragOrigin, (quendrel::Point{100, 190}));  // the whole movement since the press
}

}  // namespace
