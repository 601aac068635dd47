#include "editor/editors/room/walkmappen.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "editor/editors/room/roomeditorstate.h"
#include "editor/editors/room/walkmaptool.h"
#include "tests/editor/editors/room/roomscene.h"

namespace {

using quendrel::PenTool;
using quendrel::Point;
using testsupport::RoomScene;

using Cells = std::set<std::pair<int, int>>;

Cells BlockedCells(const quendrel::Walkmap& walkmap) {
  Cells cells;
  for (int x = 1; x <= quendrel::Walkmap::Columns; ++x)
    for (int y = 1; y <= quendrel::Walkmap::Rows; ++y)
      if (walkmap.blocked(x, y)) cells.insert({x, y});
  return cells;
}

void PointerAtCell(RoomScene& s, int x, int y) {
  s.state.WalkCellX = x;
  s.state.WalkCellY = y;
}

TEST(WalkmapPen, ThePointerFindsTheCellTheEngineFindsThere) {
  const struct {
    int gameWidth;
    bool fine;
    int x, y;  // room pixels
    Point cell;
  } cases[] = {
      // 640 wide, normal grid: cells of 20. A border pixel belongs to the cell right of / below it.
      {640, false, 0, 0, {1, 1}},
      {640, false, 19, 19, {1, 1}},
      {640, false, 20, 20, {2, 2}},
      {640, false, 40, 59, {3, 3}},
      {640, false, 1919, 959, {96, 48}},
      {640, false, 5000, 5000, {96, 48}},  // limited to the grid in use
      // The fine grid: cells of 10 up to 192 x 96.
      {640, true, 9, 10, {1, 2}},
      {640, true, 1915, 955, {192, 96}},
      {640, true, 1925, 975, {192, 96}},
      // 800 wide: cells of 25, fine cells of 12.5.
      {800, false, 24, 25, {1, 2}},
      {800, true, 12, 13, {1, 2}},
      {800, true, 25, 37, {3, 3}},
  };
  for (const auto& c : cases) {
    RoomScene s;
    s.state.WalkCellSize = c.gameWidth / 32.0;
    s.state.FineWalkCellSize = c.gameWidth / 64.0;
    s.room().doubleWalkmap = c.fine;
    EXPECT_EQ(quendrel::WalkCellAt(s.state, s.room(), c.x, c.y), c.cell) << c.gameWidth << " " << c.x << "," << c.y;
  }

  // From the pointer: scrolled, and in game pixels (the view's halved in 320-wide games).
  RoomScene s;
  s.project.GameWidth = 320;
  s.project.GameHeight = 200;
  s.state.WalkCellSize = 10;
  s.state.FineWalkCellSize = 5;
  s.room().scrollX = 100;
  s.room().scrollY = 30;
  quendrel::WalkmapTool tool(s.project, s.state);
  quendrel::RoomPointer pointer(s.project, s.state);
  quendrel::PointerOutcome out;
  tool.MouseMove(pointer.Event(41, 21), out);  // game pixel (20, 10), room (120, 40)
  EXPECT_EQ(s.state.WalkCellX, 13);
  EXPECT_EQ(s.state.WalkCellY, 5);
  EXPECT_EQ(out.statusText, 0);  // the hint only in walkmap mode
  s.project.WalkmapMode = true;
  tool.MouseMove(pointer.Event(41, 21), out);
  EXPECT_EQ(out.statusText, 213);
}

TEST(WalkmapPen, PensPaintTheirFootprintInsideTheStorage) {
  const struct {
    int penSize;
    Point at;
    Cells painted;
  } cases[] = {
      {1, {5, 5}, {{5, 5}}},
      {2, {5, 5}, {{5, 5}, {4, 5}, {6, 5}, {5, 4}, {5, 6}}},
      {3, {10, 10}, {{10, 10}, {9, 10}, {11, 10}, {10, 9}, {10, 11}, {8, 10}, {12, 10},
                     {10, 8}, {10, 12}, {9, 9}, {11, 9}, {9, 11}, {11, 11}}},
      {3, {1, 1}, {{1, 1}, {2, 1}, {3, 1}, {1, 2}, {1, 3}, {2, 2}}},
      // On the normal grid the pen also paints beyond its 96 x 48 cells; the fine grid shows them.
      {2, {96, 48}, {{96, 48}, {95, 48}, {97, 48}, {96, 47}, {96, 49}}},
      // Never below row 96, although the storage has 98 rows.
      {3, {192, 96}, {{192, 96}, {191, 96}, {190, 96}, {192, 95}, {192, 94}, {191, 95}}},
  };
  for (const auto& c : cases) {
    RoomScene s;
    s.state.PenBlocks = true;
    s.state.PenSize = c.penSize;
    PointerAtCell(s, c.at.x, c.at.y);
    quendrel::PaintWalkmap(s.project, s.state);
    EXPECT_EQ(BlockedCells(s.room().walkmap), c.painted) << "pen " << c.penSize << " at " << c.at.x << "," << c.at.y;
    EXPECT_TRUE(s.project.ProjectModified);
  }

  // "Free" paints 0.
  RoomScene s;
  s.room().walkmap.Fill(1);
  s.state.PenSize = 2;
  PointerAtCell(s, 10, 10);
  quendrel::PaintWalkmap(s.project, s.state);
  EXPECT_EQ(s.room().walkmap.blocked(10, 10), 0);
  EXPECT_EQ(s.room().walkmap.blocked(10, 11), 0);
  EXPECT_EQ(s.room().walkmap.blocked(11, 11), 1);
}

TEST(WalkmapPen, ThePenMenuOffersCopyAndPasteOnlyWhenThereIsSomething) {
  const struct {
    bool cellHasScript;
    Point remembered;
    bool copy, paste;
  } cases[] = {
      {false, {-1, -1}, false, false},
      {true, {-1, -1}, true, false},
      {false, {3, 3}, false, true},
      {true, {3, 3}, true, true},
  };
  for (const auto& c : cases) {
    RoomScene s;
    if (c.cellHasScript) s.room().walkmap.SetHasScript(7, 8, 1);
    s.state.CopiedScriptCell = c.remembered;
    PointerAtCell(s, 7, 8);
    const quendrel::PenMenuEnabling menu = quendrel::PenMenuAt(s.project, s.state);
    EXPECT_EQ(menu.copy, c.copy);
    EXPECT_EQ(menu.paste, c.paste);
    EXPECT_EQ(menu.scriptPaster, c.paste);
  }

  // Copying A and erasing A takes paste and the script paster away again.
  RoomScene s;
  *s.room().walkmap.EditScript(4, 4) = {"line"};
  PointerAtCell(s, 4, 4);
  quendrel::CopyCellScript(s.state);
  EXPECT_TRUE(quendrel::PenMenuAt(s.project, s.state).paste);
  quendrel::ChoosePenTool(s.project, s.state, PenTool::Eraser);
  quendrel::PaintWalkmap(s.project, s.state);
  EXPECT_EQ(s.room().walkmap.hasScript(4, 4), 0);
  const quendrel::PenMenuEnabling after = quendrel::PenMenuAt(s.project, s.state);
  EXPECT_FALSE(after.paste);
  EXPECT_FALSE(after.scriptPaster);
}

TEST(WalkmapPen, PastingCopiesTheLinesAndTheScriptPasterSkipsItsSource) {
  RoomScene s;
  quendrel::Walkmap& walkmap = s.room().walkmap;
  *walkmap.EditScript(2, 2) = {"speech(hero; \"here\")", "setnum(a; 1)"};
  *walkmap.EditScript(5, 2) = {"old"};
  PointerAtCell(s, 2, 2);
  quendrel::CopyCellScript(s.state);
  EXPECT_EQ(s.state.CopiedScriptCell, (Point{2, 2}));

  quendrel::ChoosePenTool(s.project, s.state, PenTool::Paster);
  for (int x = 1; x <= 5; ++x) {  // a stroke across the remembered cell
    PointerAtCell(s, x, 2);
    quendrel::PaintWalkmap(s.project, s.state);
  }
  for (int x = 1; x <= 5; ++x) EXPECT_EQ(walkmap.script(x, 2), walkmap.script(2, 2)) << x;
  EXPECT_EQ(walkmap.script(2, 2).size(), 2u);
  EXPECT_EQ(walkmap.ScriptCount(), 5);
  // The lines are read at pasting: a later change of the source reaches later pastes only.
  walkmap.EditScript(2, 2)->push_back("new");
  EXPECT_EQ(walkmap.script(1, 2).size(), 2u);
  quendrel::PasteCellScript(s.project, s.state, {9, 9});
  EXPECT_EQ(walkmap.script(9, 9).size(), 3u);

  // A source without its script: nothing is pasted and the cell is forgotten.
  walkmap.SetHasScript(2, 2, 0);
  quendrel::PasteCellScript(s.project, s.state, {10, 10});
  EXPECT_EQ(walkmap.hasScript(10, 10), 0);
  EXPECT_EQ(s.state.CopiedScriptCell, (Point{-1, -1}));
}

TEST(WalkmapPen, TheEraserResetsAScriptWindowShowingTheErasedCell) {
  const struct {
    const char* shown;    // RecentScripts entry 1: what the script window shows
    const char* pending;  // ScriptRequest before the stroke
    const char* after;    // ScriptRequest after it
  } cases[] = {
      {"5004006hall", "", "free"},
      {"8hall", "5004006hall", "free"},  // asked for and not shown yet
      {"8hall", "", ""},
      {"5004006cellar", "", ""},
      {"5005006hall", "6001hall", "6001hall"},
  };
  for (const auto& c : cases) {
    RoomScene s;
    *s.room().walkmap.EditScript(4, 6) = {"x"};
    s.project.RecentScripts[1].id = c.shown;
    s.state.ScriptEraser = true;
    s.project.ScriptRequest = c.pending;
    PointerAtCell(s, 4, 6);
    quendrel::PaintWalkmap(s.project, s.state);
    EXPECT_EQ(s.room().walkmap.hasScript(4, 6), 0);
    EXPECT_EQ(s.project.ScriptRequest.text(), c.after) << c.shown << " / " << c.pending;
  }

  // Choosing the eraser tells the script window to store and empty what it shows.
  RoomScene s;
  s.project.ScriptRequest = "8hall";
  quendrel::ChoosePenTool(s.project, s.state, PenTool::Eraser);
  EXPECT_EQ(s.project.ScriptRequest.text(), "free");
  EXPECT_EQ(quendrel::CheckedPenTool(s.state), PenTool::Eraser);
  quendrel::ChoosePenTool(s.project, s.state, PenTool::Size3);
  EXPECT_EQ(quendrel::CheckedPenTool(s.state), PenTool::Size3);
  EXPECT_FALSE(s.state.ScriptEraser);
}

TEST(WalkmapPen, OpeningACellScriptGivesTheCellAScriptAndNamesIt) {
  RoomScene s;
  PointerAtCell(s, 7, 34);
  EXPECT_EQ(quendrel::OpenCellScript(s.project, s.state), "");  // walkmap mode is off
  s.project.WalkmapMode = true;
  EXPECT_EQ(quendrel::OpenCellScript(s.project, s.state), "5007034hall");
  EXPECT_EQ(s.room().walkmap.hasScript(7, 34), 1);
  EXPECT_TRUE(s.room().walkmap.script(7, 34).empty());
  EXPECT_TRUE(s.project.ProjectModified);

  // A double click opens nothing while the script paster or eraser is checked; the menu's
  // "Edit Script" still does.
  PointerAtCell(s, 8, 34);
  s.state.ScriptEraser = true;
  EXPECT_EQ(quendrel::OpenCellScriptByDoubleClick(s.project, s.state), "");
  EXPECT_EQ(s.room().walkmap.hasScript(8, 34), 0);
  EXPECT_EQ(quendrel::OpenCellScript(s.project, s.state), "5008034hall");
  s.state.RoomReady = false;
  EXPECT_EQ(quendrel::OpenCellScript(s.project, s.state), "");
}

TEST(WalkmapPen, TheDoubleWalkmapSwitchKeepsEveryCell) {
  RoomScene s;
  quendrel::Walkmap& walkmap = s.room().walkmap;
  walkmap.SetBlocked(150, 90, 1);
  walkmap.SetBlocked(3, 4, 1);
  *walkmap.EditScript(120, 60) = {"a"};
  const Cells before = BlockedCells(walkmap);
  quendrel::SetDoubleWalkmap(s.project, s.state, true);
  EXPECT_TRUE(s.room().doubleWalkmap);
  EXPECT_TRUE(s.project.ProjectModified);
  quendrel::SetDoubleWalkmap(s.project, s.state, false);
  EXPECT_FALSE(s.room().doubleWalkmap);
  EXPECT_EQ(BlockedCells(walkmap), before);
  EXPECT_EQ(walkmap.script(120, 60), quendrel::Lines{"a"});
}

TEST(WalkmapPen, SnapPutsTheFeetOnTheCentreOfTheirCell) {
  const struct {
    int direction;
    bool realLeft;
    bool fine;
    int x, y;            // placed top-left
    int wantX, wantY;    // after the snap
  } cases[] = {
      // Feet at (20, 79) of the box: (x + 20, y + 79) = (133, 288) lies in cell (7, 15) of 20;
      // its centre (130, 290).
      {1, false, false, 113, 209, 110, 211},
      {1, false, true, 113, 209, 115, 206},  // fine cells of 10: centre (135, 285)
      // Facing left without real left frames: action 4's foot point (20, 79).
      {4, false, false, 113, 209, 110, 211},
      // With them: action 33's foot point (10, 70): feet (123, 279), centre (130, 270).
      {4, true, false, 113, 209, 120, 200},
  };
  for (const auto& c : cases) {
    RoomScene s;
    quendrel::Rcharacter& hero = s.DefineCharacter("hero", "", 40, 80);
    hero.footpoint[1] = hero.footpoint[4] = {20, 79};
    hero.footpoint[33] = {10, 70};
    hero.realLeft = c.realLeft;
    s.room().doubleWalkmap = c.fine;
    s.PlaceCharacter("hero", c.x, c.y, c.direction);
    s.state.RoomSelection = "chr1";
    EXPECT_TRUE(quendrel::SnapToWalkmap(s.project, s.state));
    EXPECT_EQ(s.project.RoomChars[1].x, c.wantX) << c.direction << c.realLeft << c.fine;
    EXPECT_EQ(s.project.RoomChars[1].y, c.wantY) << c.direction << c.realLeft << c.fine;
    EXPECT_TRUE(s.project.ProjectModified);
  }

  // Nothing to snap without a character selected, or with an unknown definition.
  RoomScene s;
  s.state.RoomSelection = "obj1";
  EXPECT_FALSE(quendrel::SnapToWalkmap(s.project, s.state));
  s.PlaceCharacter("ghost", 10, 10, 1);
  s.state.RoomSelection = "chr1";
  EXPECT_FALSE(quendrel::SnapToWalkmap(s.project, s.state));
  EXPECT_EQ(s.project.RoomChars[1].x, 10);
}

}  // namespace
