// The room window's editing modes through real input: press, move and release in the view,
// the pen and field menus, and the panel controls of the modes.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include "editor/editors/room/ui/roomlowerpanel.h"
#include "editor/editors/script/ui/scripteditor.h"
#include "editor/editors/script/ui/scriptwindow.h"
#include "editor/files/fxshapecenter.h"
#include "tests/editor/editors/room/ui/roomeditor.h"

namespace {

using testsupport::RoomEditor;

// The room editing mode of a main window action ("togglewalkmap", "setupdeep", ...) on.
void ModeOn(RoomEditor& e, const char* action) {
  e.editor.form().Action(action)->trigger();
  ASSERT_TRUE(e.project().WalkmapMode || e.project().DepthMode || e.project().ItemFieldMode ||
              e.project().FxShapeMode);
}

void RightPress(RoomEditor& e, QPoint at) {
  e.Hover(at);
  QTest::mousePress(&e.view(), Qt::RightButton, {}, at);
  QTest::mouseRelease(&e.view(), Qt::RightButton, {}, at);
}

TEST(RoomTools, TheBlockPenPaintsWhereThePointerDragsAndADoubleClickOpensTheCell) {
  RoomEditor e;
  quendrel::Project& p = e.project();
  ModeOn(e, "togglewalkmap");
  p.ProjectModified = false;

  RightPress(e, {105, 105});
  ASSERT_EQ(e.window->OpenedMenu(), e.window->Menu("penselect"));
  e.Choose("Block1");
  RightPress(e, {105, 105});
  e.Choose("Pensize21");

  // Press at cell (6, 6), drag to (9, 6), release: two crosses of five cells.
  e.Hover({105, 105});
  QTest::mousePress(&e.view(), Qt::LeftButton, {}, {105, 105});
  QTest::mouseMove(&e.view(), {165, 105});
  QTest::mouseRelease(&e.view(), Qt::LeftButton, {}, {165, 105});
  const quendrel::Walkmap& walkmap = e.hall().walkmap;
  for (const auto& [x, y] : {std::pair{6, 6}, {5, 6}, {7, 6}, {6, 5}, {6, 7}, {9, 6}, {8, 6}, {10, 6}, {9, 5}, {9, 7}})
    EXPECT_EQ(walkmap.blocked(x, y), 1) << x << "," << y;
  EXPECT_EQ(walkmap.blocked(7, 5), 0);
  EXPECT_EQ(walkmap.blocked(11, 6), 0);
  EXPECT_TRUE(p.ProjectModified);
  EXPECT_EQ(e.editor.form().StatusText(2), "Add a Walkmapscript with a doubleclick.");

  // A double click gives the cell a script and opens it in the script window.
  e.Hover({305, 205});
  QTest::mouseDClick(&e.view(), Qt::LeftButton, {}, {305, 205});
  EXPECT_EQ(walkmap.hasScript(16, 11), 1);
  EXPECT_EQ(p.ScriptRequest.text(), "5016011hall");
  EXPECT_NE(e.editor.form().MdiChildByName("skriptwindow"), nullptr);
  EXPECT_EQ(walkmap.blocked(16, 11), 1);  // its presses painted too

  // Copy it from the pen menu and paste it beside it.
  e.hall().walkmap.EditScript(16, 11)->push_back("setnum(a; 1)");
  RightPress(e, {305, 205});
  EXPECT_TRUE(e.window->Menu("penselect")->findChild<QAction*>("CopyScript2")->isEnabled());
  EXPECT_FALSE(e.window->Menu("penselect")->findChild<QAction*>("PasteScript2")->isEnabled());
  e.Choose("CopyScript2");
  RightPress(e, {345, 205});
  EXPECT_TRUE(e.window->Menu("penselect")->findChild<QAction*>("PasteScript2")->isEnabled());
  e.Choose("PasteScript2");
  EXPECT_EQ(walkmap.script(18, 11), quendrel::Lines{"setnum(a; 1)"});

  // The eraser tells the script window "free" and takes the script away.
  RightPress(e, {345, 205});
  e.Choose("ScriptEraser1");
  EXPECT_EQ(p.ScriptRequest.text(), "free");
  e.Hover({345, 205});
  QTest::mousePress(&e.view(), Qt::LeftButton, {}, {345, 205});
  QTest::mouseRelease(&e.view(), Qt::LeftButton, {}, {345, 205});
  EXPECT_EQ(walkmap.hasScript(18, 11), 0);
  EXPECT_EQ(walkmap.hasScript(16, 11), 1);
  // And a double click with the eraser opens nothing.
  p.ScriptRequest.clear();
  e.Hover({425, 205});
  QTest::mouseDClick(&e.view(), Qt::LeftButton, {}, {425, 205});
  EXPECT_TRUE(p.ScriptRequest.empty());

  // The double walkmap box switches the grid: the same pixel is another cell.
  QTest::mouseClick(e.panel().doublewalkmap, Qt::LeftButton);
  EXPECT_TRUE(e.hall().doubleWalkmap);
  e.Hover({305, 205});
  EXPECT_EQ(e.window->state().WalkCellX, 31);
  EXPECT_EQ(e.window->state().WalkCellY, 21);
}

TEST(RoomTools, SnapToWalkmapPutsTheSelectedCharactersFeetOnTheirCellsCentre) {
  RoomEditor e;
  quendrel::Project& p = e.project();
  *p.RoomChars.Edit(1) = {"hero", "hero", "hall", 113, 209, 1, true, false, {}};  // feet (133, 288)
  e.Click({130, 250});
  e.WaitForPanels();
  ASSERT_TRUE(e.panel().snapto->isEnabled());
  QTest::mouseClick(e.panel().snapto, Qt::LeftButton);
  EXPECT_EQ(p.RoomChars[1].x, 110);
  EXPECT_EQ(p.RoomChars[1].y, 211);
}

TEST(RoomTools, ADepthLineFollowsThePointerInWholeRows) {
  RoomEditor e;
  e.hall().depthLine1 = 5;
  e.hall().depthLine2 = 10;
  ModeOn(e, "setupdeep");
  e.Hover({300, 104});
  QTest::mousePress(&e.view(), Qt::LeftButton, {}, {300, 104});
  QTest::mouseMove(&e.view(), {300, 150});
  EXPECT_EQ(e.hall().depthLine1, 8);
  QTest::mouseMove(&e.view(), {300, 400});  // not past line 2
  EXPECT_EQ(e.hall().depthLine1, 8);
  QTest::mouseRelease(&e.view(), Qt::LeftButton, {}, {300, 400});
  QTest::mouseMove(&e.view(), {300, 60});
  EXPECT_EQ(e.hall().depthLine1, 8);
  EXPECT_EQ(e.hall().depthLine2, 10);
  EXPECT_TRUE(e.project().ProjectModified);
}

TEST(RoomTools, TheInventoryFieldIsDrawnResizedAndRemoved) {
  RoomEditor e;
  quendrel::Project& p = e.project();
  ModeOn(e, "setupitem");
  e.Hover({100, 100});
  QTest::mousePress(&e.view(), Qt::LeftButton, {}, {100, 100});
  QTest::mouseMove(&e.view(), {300, 230});
  QTest::mouseRelease(&e.view(), Qt::LeftButton, {}, {300, 230});
  quendrel::Rroom& hall = e.hall();
  ASSERT_TRUE(hall.invField);
  EXPECT_EQ(hall.invCols, 2);
  EXPECT_EQ(hall.invRows, 2);
  // Right edge 220, bottom 220: the corner handle is at (235..255, 205..225).
  e.Hover({240, 215});
  EXPECT_EQ(e.view().cursor().shape(), Qt::SizeFDiagCursor);
  QTest::mousePress(&e.view(), Qt::LeftButton, {}, {240, 215});
  QTest::mouseMove(&e.view(), {302, 215});
  QTest::mouseRelease(&e.view(), Qt::LeftButton, {}, {302, 215});
  EXPECT_EQ(hall.invCols, 3);

  // The press gave the keys to the field: Delete asks, and No keeps it.
  QTest::keyClick(&e.view(), Qt::Key_Delete);
  ASSERT_EQ(e.editor.messages.questions.size(), 1);
  EXPECT_EQ(e.editor.messages.questions.back(), "Delete Inventoryfield?");
  EXPECT_TRUE(hall.invField);
  // A right release opens the field's menu; "Remove Field" removes it (no question here).
  p.SilentDelete = true;
  RightPress(e, {150, 150});
  ASSERT_EQ(e.window->OpenedMenu(), e.window->Menu("itemmappopup"));
  e.Choose("Feldentfernen1");
  EXPECT_FALSE(hall.invField);
}

TEST(RoomTools, EffectShapesAreDraggedAndThePanelShowsTheStoredStyle) {
  RoomEditor e;
  quendrel::Project& p = e.project();
  quendrel::Rfxshape& wall = e.hall().fxShapes[2];
  wall.style = 1;
  wall.strength = 40;
  wall.corners[1] = {100, 100};
  wall.corners[2] = {200, 100};
  wall.corners[3] = {200, 200};
  wall.corners[4] = {100, 200};
  quendrel::calcziehpunkt(wall);
  ModeOn(e, "FXShapesein1");
  quendrel::RoomLowerPanel& c = e.panel();
  ASSERT_TRUE(QTest::qWaitFor([&] { return c.fxtab->isVisible(); }, 2000));

  // Shape 2's tab: inactive, so its controls are off; activating shows its stored wall mirror.
  c.fxtabs->setCurrentIndex(1);
  EXPECT_FALSE(c.activateshape->isChecked());
  EXPECT_FALSE(c.fxstyles->isEnabled());
  p.ProjectModified = false;
  QTest::mouseClick(c.activateshape, Qt::LeftButton);
  EXPECT_TRUE(wall.active);
  EXPECT_TRUE(p.ProjectModified);
  EXPECT_EQ(c.fxstyles->currentIndex(), 1);
  EXPECT_TRUE(c.TrackBar1->isEnabled());
  EXPECT_EQ(c.TrackBar1->value(), 40);
  EXPECT_TRUE(c.backchar->isVisible());
  c.TrackBar1->setValue(70);
  EXPECT_EQ(wall.strength, 70);

  // The reflection preview: 10 pixels right move the offset by 20 and the reflection by 10.
  const QPoint start = c.backchar->pos();
  QTest::mousePress(c.frontchar, Qt::LeftButton, {}, {5, 5});
  QTest::mouseMove(c.frontchar, {15, 5});
  QTest::mouseRelease(c.frontchar, Qt::LeftButton, {}, {15, 5});
  EXPECT_EQ(wall.offsetX, 20);
  EXPECT_EQ(c.backchar->pos(), start + QPoint(10, 0));

  // The floor mirror style hides the preview; the particle barrier takes the strength away.
  c.fxstyles->setCurrentIndex(0);
  EXPECT_EQ(wall.style, 0);
  EXPECT_FALSE(c.backchar->isVisible());
  c.fxstyles->setCurrentIndex(2);
  EXPECT_FALSE(c.TrackBar1->isEnabled());
  c.fxstyles->setCurrentIndex(1);

  // The centre handle drags the whole shape: press, move, release.
  e.Hover({150, 150});
  EXPECT_EQ(e.view().cursor().shape(), Qt::PointingHandCursor);
  QTest::mousePress(&e.view(), Qt::LeftButton, {}, {150, 150});
  QTest::mouseMove(&e.view(), {170, 140});
  QTest::mouseRelease(&e.view(), Qt::LeftButton, {}, {170, 140});
  EXPECT_EQ(wall.corners[1], (quendrel::Point{120, 90}));
  EXPECT_EQ(wall.centerX, 170);
  EXPECT_EQ(e.window->state().FxHandleKey, "");

  // Another tab and back shows what is stored.
  c.fxtabs->setCurrentIndex(0);
  EXPECT_FALSE(c.backchar->isVisible());
  c.fxtabs->setCurrentIndex(1);
  EXPECT_EQ(c.fxstyles->currentIndex(), 1);
  EXPECT_EQ(c.TrackBar1->value(), 70);
}

}  // namespace

namespace {

TEST(RoomTools, ErasingTheCellTheScriptWindowShowsResetsItInsteadOfRevivingTheCell) {
  RoomEditor e;
  quendrel::Project& p = e.project();
  ModeOn(e, "togglewalkmap");
  RightPress(e, {305, 205});
  e.Choose("ScriptEraser1");
  // "Edit Script" opens the cell while the eraser stays chosen.
  RightPress(e, {305, 205});
  e.Choose("EditScript1");
  auto* script = qobject_cast<quendrel::ScriptWindow*>(e.editor.form().MdiChildByName("skriptwindow"));
  ASSERT_NE(script, nullptr);
  script->PollMailbox();
  ASSERT_EQ(script->CurrentScriptId(), "5016011hall");
  script->editor().setFocus();
  QTest::keyClicks(&script->editor(), "wait(1)");
  ASSERT_EQ(e.hall().walkmap.script(16, 11), quendrel::Lines{"wait(1)"});

  // The eraser passes the cell: the window is told "free" and stores nothing into the cell.
  e.Hover({305, 205});
  QTest::mousePress(&e.view(), Qt::LeftButton, {}, {305, 205});
  QTest::mouseRelease(&e.view(), Qt::LeftButton, {}, {305, 205});
  EXPECT_EQ(e.hall().walkmap.hasScript(16, 11), 0);
  EXPECT_EQ(p.ScriptRequest.text(), "free");
  script->PollMailbox();
  EXPECT_EQ(script->CurrentScriptId(), "");
  EXPECT_EQ(e.hall().walkmap.hasScript(16, 11), 0);
  EXPECT_EQ(e.hall().walkmap.ScriptCount(), 0);
}

}  // namespace
