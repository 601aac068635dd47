/*
 * These tests check the room editor's small rule functions: finding definitions by name,
 * hit-testing and clipping boxes, scaling and sorting characters, and picking script colours. They
 * fill model records in memory and compare plain results, so no picture is drawn. The selection
 * pulse differs from the rest in that each step carries on from the value kept in RoomEditorState.
 */
#include "editor/editors/room/roomlookups.h"

#include <gtest/gtest.h>

#include "editor/editors/room/roomdrawrules.h"
#include "editor/editors/room/roomeditorstate.h"

namespace {

using quendrel::Project;

// Slots 3 and 5 share a name and the lower slot wins. Letter case counts, and an empty name gives
// -1.
TEST(RoomLookups, DefinitionsByExactName) {
  Project p;
  p.Objects.Edit(3)->name = "door";
  p.Objects.Edit(5)->name = "door";
  p.Characters.Edit(2)->name = "hero";
  EXPECT_EQ(quendrel::FindObjectIndex(p, "door"), 3);
  EXPECT_EQ(quendrel::FindObjectIndex(p, "Door"), -1);
  EXPECT_EQ(quendrel::FindObjectIndex(p, ""), -1);
  EXPECT_EQ(quendrel::FindCharacterIndex(p, "hero"), 2);
  EXPECT_EQ(quendrel::FindCharacterIndex(p, "HERO"), -1);
}

// View position is room position less scroll: 130 - 100 = 30 and 60 - 50 = 10. The 10 x 20 box
// therefore spans x 30..40 and y 10..30, and a point on an edge counts as outside.
TEST(RoomLookups, PointInRoomObjectIsStrictlyInsideTheScrolledBox) {
  Project p;
  quendrel::Robj& def = *p.Objects.Edit(1);
  def.name = "box";
  def.width = 10;
  def.height = 20;
  quendrel::Rroom& room = *p.Rooms.Edit(2);
  room.scrollX = 100;
  room.scrollY = 50;
  quendrel::RoomEditorState state;
  state.EditedRoom = 2;
  quendrel::Rroomobj o;
  o.objName = "box";
  o.x = 130;  // view x 30
  o.y = 60;   // view y 10
  const struct {
    int x, y;
    bool inside;
  } cases[] = {{31, 11, true}, {39, 29, true}, {30, 15, false}, {40, 15, false}, {35, 10, false}, {35, 30, false}};
  for (const auto& c : cases)
    EXPECT_EQ(quendrel::PointInRoomObject(p, state, o, c.x, c.y), c.inside) << c.x << "," << c.y;
  o.objName = "nothing";
  EXPECT_FALSE(quendrel::PointInRoomObject(p, state, o, 35, 15));
}

// The result holds left, top, right and bottom, not a size. A box wholly outside collapses onto
// the border: x 700..710 becomes 640..640.
TEST(RoomLookups, ClipToView) {
  Project p;  // 640 x 480
  const struct {
    int x, y, w, h;
    quendrel::ViewRect want;
  } cases[] = {
      {10, 20, 30, 40, {10, 20, 40, 60}},
      {-5, -10, 30, 40, {0, 0, 25, 30}},
      {600, 450, 100, 100, {600, 450, 640, 480}},
      {-50, -50, 10, 10, {0, 0, 0, 0}},
      {700, 10, 10, 10, {640, 10, 640, 20}},
  };
  for (const auto& c : cases) EXPECT_EQ(quendrel::ClipToView(p, c.x, c.y, c.w, c.h), c.want) << c.x << "," << c.y;
}

// The exponent is one more than the argument, so 7 gives 2 to the power 8.
TEST(RoomLookups, PowerOfTwo) {
  EXPECT_EQ(quendrel::PowerOfTwo(0), 2);
  EXPECT_EQ(quendrel::PowerOfTwo(7), 256);
}

TEST(RoomDrawRules, DepthScale) {
  quendrel::Rroom room;
  room.depthLine1 = 5;
  room.depthLine2 = 10;
  quendrel::Rcharacter c;
  const struct {
    int zoomFactor;
    int startZoom;
    double feet;
    double scale;
  } cases[] = {
      {3, 100, 10, 1.0},  {3, 100, 12, 1.0},    {3, 100, 7.5, 0.925}, {3, 100, 5, 0.85},  {3, 100, 1, 0.85},
      {9, 100, 5, 0.55},  {9, 100, 0, 0.55},    {0, 100, 5, 0.85},    {12, 100, 5, 0.85},  // other factors: 0.03
      {3, 200, 7.5, 1.85}, {9, 10, 3, 0.055},   {9, 5, 3, 0.05},  // never below 0.05
  };
  for (const auto& k : cases) {
    room.zoomFactor = k.zoomFactor;
    c.startZoom = k.startZoom;
    EXPECT_NEAR(quendrel::DepthScale(room, c, k.feet), k.scale, 1e-9)
        << "zoom " << k.zoomFactor << " start " << k.startZoom << " feet " << k.feet;
  }
  // With noZoom set, startZoom is ignored as well: 200 still gives 1.0.
  c.noZoom = true;
  c.startZoom = 200;
  EXPECT_EQ(quendrel::DepthScale(room, c, 1), 1.0);
}

// Sorting and drawing use different actions here. The row comes from footpoint 4, (20 + 300) / 20
// = 16, although the picture drawn is action 33, or action 3 mirrored.
TEST(RoomDrawRules, LeftFacingCharactersAreSortedByTheFootOfAction4) {
  Project p;  // cells of 20
  quendrel::Rcharacter c;
  c.footpoint[3] = {0, 100};
  c.footpoint[4] = {0, 300};
  c.footpoint[33] = {0, 500};
  c.realLeft = true;
  quendrel::Rroomchar placed;
  placed.y = 20;
  placed.direction = 4;
  EXPECT_EQ(quendrel::FeetRow(p, c, placed), 16);
  quendrel::DrawnAction drawn;
  ASSERT_TRUE(quendrel::DrawnActionOf(c, 4, drawn));
  EXPECT_EQ(drawn.action, 33);
  EXPECT_FALSE(drawn.mirrored);
  c.realLeft = false;
  ASSERT_TRUE(quendrel::DrawnActionOf(c, 4, drawn));
  EXPECT_EQ(drawn.action, 3);
  EXPECT_TRUE(drawn.mirrored);
  EXPECT_FALSE(quendrel::DrawnActionOf(c, 0, drawn));
  EXPECT_FALSE(quendrel::DrawnActionOf(c, 5, drawn));
  placed.y = -400;  // above the room: row 1
  EXPECT_EQ(quendrel::FeetRow(p, c, placed), 1);
}

TEST(RoomDrawRules, ScriptColourAndSelectionPulse) {
  // (line count + byte sum of the first line) mod 50: "a" is 97, so 1 + 97 = 98 -> entry 48.
  EXPECT_EQ(quendrel::ScriptColor(1, "a"), QColor(0xDD, 0x44, 0xCC));
  EXPECT_EQ(quendrel::ScriptColor(50, ""), QColor(0x99, 0x99, 0x99));
  // The byte has to be read as unsigned; a signed char would add -1 instead of 255.
  EXPECT_EQ(quendrel::ScriptColor(0, "\xFF"), QColor(0x44, 0x44, 0xEE));  // 255 mod 50 = 5
  quendrel::RoomEditorState state;
  std::vector<int> seen;
  for (int i = 0; i < 36; ++i) {
    quendrel::StepSelectionPulse(state);
    seen.push_back(state.SelectionPulse);
  }
  // Both ends of the swing appear twice, so a full cycle takes 32 steps and the 33rd value is 250
  // again.
  const std::vector<int> want = {250, 240, 230, 220, 210, 200, 190, 180, 170, 160, 150, 140,
                                 130, 120, 110, 100, 100, 110, 120, 130, 140, 150, 160, 170,
                                 180, 190, 200, 210, 220, 230, 240, 250, 250, 240, 230, 220};
  EXPECT_EQ(seen, want);
}

}  // namespace
