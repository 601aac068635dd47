// The room window edited through real input: requests, clicks, drags, keys, drops and menus.
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

#include "editor/editors/room/ui/roomlowerpanel.h"
#include "editor/editors/room/ui/roomminimap.h"
#include "editor/editors/room/ui/roomview.h"
#include "editor/editors/room/ui/roomwindow.h"
#include "editor/model/completionlists.h"
#include "editor/pools/ui/gamepoolview.h"
#include "editor/pools/ui/mediapoolview.h"
#include "editor/tree/pooltrees.h"
#include "editor/ui/mainwindow.h"
#include "tests/editor/editors/room/ui/roomeditor.h"
#include "tests/editor/ui/editorharness.h"

namespace {

using quendrel::RoomView;
using quendrel::RoomWindow;
using testsupport::EditorHarness;
using testsupport::RoomEditor;

TEST(RoomEditing, ARequestShowsTheRoomInTheControlsWithoutEditingIt) {
  RoomEditor e;
  quendrel::Project& p = e.project();
  quendrel::Rroom& cellar = *p.Rooms.Edit(2);
  cellar.name = "cellar";
  // 1010 is no multiple of the 20 pixel cell, so a control that wrote its value back while being
  // filled would show up as 1000.
  cellar.width = 1010;
  cellar.height = 700;
  cellar.zoomFactor = 5;
  cellar.doubleWalkmap = true;
  cellar.scrollX = 320;
  cellar.fxShapes[1].active = true;
  cellar.fxShapes[1].style = 1;
  cellar.fxShapes[1].strength = 77;
  // Cleared after the setup, so that the check further down sees only what opening the room does.
  p.ProjectModified = false;

  e.Open("cellar");
  quendrel::RoomLowerPanel& c = e.panel();
  EXPECT_EQ(e.window->windowTitle(), "Room (cellar)");
  // The width runs from one screen, 640 / 20 = 32 cells, to three screens, 96 cells. The height
  // stops at two.
  EXPECT_EQ(c.roomwidth->minimum(), 32);
  EXPECT_EQ(c.roomwidth->maximum(), 96);
  EXPECT_EQ(c.roomwidth->value(), 50);
  EXPECT_EQ(c.roomheight->minimum(), 24);
  EXPECT_EQ(c.roomheight->maximum(), 48);
  EXPECT_EQ(c.roomheight->value(), 35);
  EXPECT_EQ(c.zoomfactor->currentIndex(), 4);
  EXPECT_TRUE(c.doublewalkmap->isChecked());
  EXPECT_TRUE(c.roomwidth->isEnabled());
  EXPECT_TRUE(c.activateshape->isChecked());
  EXPECT_EQ(c.fxstyles->currentIndex(), 1);
  EXPECT_EQ(c.TrackBar1->value(), 77);
  EXPECT_EQ(c.reslabel->text(), "1010x700");
  // 50 cells * 1.25 = 62.5 goes to the even 62, and 35 * 1.25 = 43.75 goes to 44.
  EXPECT_EQ(c.Panel2->roomShape()->geometry(), QRect(1, 1, 62, 44));  // 62.5 and 43.75
  // Scroll position 320 is 320 / 16 = 20 mini-map pixels, plus the border of 1.
  EXPECT_EQ(c.Panel2->viewFrame()->pos(), QPoint(21, 1));
  // An emptied request is the sign that it has been handled.
  EXPECT_TRUE(p.RoomRequest.empty());
  EXPECT_FALSE(p.ProjectModified);
  EXPECT_EQ(cellar.width, 1010);  // not snapped by showing it

  // Moving a track bar is editing: whole cells, the label and the mini-map follow.
  c.roomwidth->setValue(40);
  EXPECT_TRUE(p.ProjectModified);
  EXPECT_EQ(cellar.width, 800);
  EXPECT_EQ(cellar.scrollX, 160);  // pulled back by CorrectPos
  EXPECT_EQ(c.reslabel->text(), "800x700");
  // 40 cells * 1.25 = 50, and the view frame goes to 160 / 16 + 1 = 11.
  EXPECT_EQ(c.Panel2->roomShape()->width(), 50);
  EXPECT_EQ(c.Panel2->viewFrame()->pos(), QPoint(11, 1));
  c.zoomfactor->setCurrentIndex(8);
  EXPECT_EQ(cellar.zoomFactor, 9);

  // "free": no room, and the controls wait for one.
  p.RoomRequest = "free";
  // The request is handled while events run, so the test waits up to two seconds for it to be
  // emptied before it looks at the window.
  ASSERT_TRUE(QTest::qWaitFor([&] { return p.RoomRequest.empty(); }, 2000));
  EXPECT_EQ(e.window->windowTitle(), "Room (none)");
  for (QWidget* w : std::initializer_list<QWidget*>{c.roomwidth, c.roomheight, c.zoomfactor, c.doublewalkmap, c.objbox,
                                                    c.charbox, c.fxtab, c.activateshape})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
}

TEST(RoomEditing, DroppingAnObjectFromTheGamePoolNamesItAfterTheOthers) {
  RoomEditor e;
  quendrel::Project& p = e.project();
  quendrel::Rroom& cellar = *p.Rooms.Edit(2);
  cellar.name = "cellar";
  // Room 2 already holds an instance whose name differs from the dragged object's only in case.
  // The dropped one is expected as door1.
  cellar.objects.Edit(1)->name = "Door";
  quendrel::Robj& door = *p.Objects.Edit(2);
  door.name = "door";
  door.width = door.height = 60;
  e.hall().width = 1280;
  e.hall().scrollX = 200;
  // Takes slot 1 of the hall, so the dropped object is looked for in slot 2.
  e.Place(0, 0);
  quendrel::TreeNode* node = e.editor.program().trees().game.Root(quendrel::kObjectCategory)->AddChild("door", quendrel::kObjectNode);
  // The test owns this data and passes it to the enter, drop and move events by plain pointer, so
  // it has to live until the last of them.
  std::unique_ptr<QMimeData> data(e.editor.form().gamepool()->DragData(node));
  p.ProjectModified = false;

  const QPoint at(100, 61);
  QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, {});
  // sendEvent delivers the event before it returns, so the answer can be read straight away.
  QCoreApplication::sendEvent(&e.view(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, {});
  QCoreApplication::sendEvent(&e.view(), &drop);
  EXPECT_TRUE(drop.isAccepted());
  EXPECT_EQ(drop.dropAction(), Qt::CopyAction);  // the tree keeps its node

  const quendrel::Rroomobj& placed = e.hall().objects[2];
  EXPECT_EQ(placed.name, "door1");
  EXPECT_EQ(placed.objName, "door");
  // The drop point is in view coordinates and the scroll position is added: 100 + 200 = 300. The
  // room is not scrolled down, so y stays 61.
  EXPECT_EQ(placed.x, 300);
  EXPECT_EQ(placed.y, 61);
  EXPECT_EQ(placed.state, 1);
  EXPECT_EQ(placed.layer, 2);
  // y 61 lies in the fourth row of 20 pixels, which covers 60 to 79.
  EXPECT_EQ(placed.baseline, 4);
  EXPECT_FALSE(placed.locked);
  EXPECT_TRUE(p.CompletionLists[quendrel::kRoomObjectWords].Contains("door1"));
  EXPECT_EQ(e.panel().instlabel->text(), "door1");
  // The panel already names the new instance, but dropping it does not select it.
  EXPECT_EQ(e.window->state().RoomSelection, "free");
  EXPECT_TRUE(p.ProjectModified);

  // The game pool's drags are refused in walkmap mode.
  p.WalkmapMode = true;
  QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, {});
  QCoreApplication::sendEvent(&e.view(), &move);
  EXPECT_FALSE(move.isAccepted());
}

TEST(RoomEditing, AnImageFromTheMediaPoolBecomesTheBackground) {
  RoomEditor e;
  quendrel::Project& p = e.project();
  quendrel::TreeNode* images = e.editor.program().trees().media.Root(0);
  // Adds a node for the name, drags it onto the view and leaves the menu addbg open. The caller
  // then has to choose an entry, which decides how the picture is used.
  auto dropImage = [&](const std::string& name) {
    std::unique_ptr<QMimeData> data(e.editor.form().mediapool()->DragData(images->AddChild(name, quendrel::kImageNode)));
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QCoreApplication::sendEvent(&e.view(), &enter);
    QDropEvent drop(QPoint(10, 10), Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QCoreApplication::sendEvent(&e.view(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(e.window->OpenedMenu(), e.window->Menu("addbg"));
  };

  // A picture that cannot be loaded leaves the room as it was.
  dropImage("nowhere");
  // No entry in Images has this name, so there is no file to load and the background stays empty.
  e.Choose("AlsHintergrundeinfgen1");
  EXPECT_EQ(e.hall().background, "");

  testsupport::TempDir media;
  QImage picture(8, 8, QImage::Format_RGB32);
  picture.fill(Qt::blue);
  // Stops the test when the file cannot be written, since the checks below need a picture that
  // loads.
  ASSERT_TRUE(picture.save(QString::fromStdString((media.path() / "sky.png").string())));
  *p.Images.Edit(1) = {"sky", (media.path() / "sky.png").string()};
  dropImage("sky");
  e.Choose("AlsParalaxhintergrundeinfgen1");
  // This entry sets only the parallax picture; the background stays empty.
  EXPECT_EQ(e.hall().parallax, "sky");
  EXPECT_EQ(e.hall().background, "");
}

TEST(RoomEditing, LeftAndMiddleClicksOnOverlappingObjectsRequestTheirScripts) {
  RoomEditor e;
  quendrel::Project& p = e.project();
  // Objects 3 and 5 go to (103, 100) and (105, 100) and overlap at (150, 150). The other three
  // share (500, 380), away from each point clicked below.
  for (int i = 1; i <= 5; ++i) e.Place(i == 3 || i == 5 ? 100 + i : 500, i == 3 || i == 5 ? 100 : 380);
  e.Click({150, 150});
  // The request is 6000 plus the slot, followed by the room's name. Where objects overlap, the
  // higher slot is hit first.
  EXPECT_EQ(p.ScriptRequest, "6005hall");
  EXPECT_EQ(e.window->state().RoomSelection, "obj5");
  EXPECT_EQ(e.panel().instlabel->text(), "box5");
  // The label changes with the click itself, but the group boxes are enabled later, so their state
  // is checked only after this wait.
  e.WaitForPanels();
  EXPECT_TRUE(e.panel().objbox->isEnabled());
  EXPECT_FALSE(e.panel().charbox->isEnabled());
  EXPECT_TRUE(e.view().hasFocus());

  e.Click({150, 150}, Qt::MiddleButton);
  // The middle button passes over object 5 and takes the one below it, slot 3.
  EXPECT_EQ(p.ScriptRequest, "6003hall");
  EXPECT_EQ(e.window->state().RoomSelection, "obj3");
  EXPECT_EQ(e.panel().instlabel->text(), "box3");

  // No instance lies here, so the request turns to the room itself and the object box is disabled
  // again.
  e.Click({300, 300});
  EXPECT_EQ(p.ScriptRequest, "8hall");
  e.WaitForPanels();
  EXPECT_FALSE(e.panel().objbox->isEnabled());
  // Selecting and asking for scripts does not count as editing.
  EXPECT_FALSE(p.ProjectModified);
}

TEST(RoomEditing, DraggingMovesWithinTheLimitsAndLockedObjectsStay) {
  RoomEditor e;
  quendrel::Rroomobj& o = e.Place(100, 100);
  e.Hover({150, 150});
  QTest::mousePress(&e.view(), Qt::LeftButton, {}, {150, 150});
  QTest::mouseMove(&e.view(), {170, 140});
  // The object follows the pointer's movement of (20, -10), from (100, 100) to (120, 90).
  EXPECT_EQ(o.x, 120);
  EXPECT_EQ(o.y, 90);
  QTest::mouseMove(&e.view(), {639, 140});
  // 120 + 469 = 589, still below the limit of 640 - 10 = 630.
  EXPECT_EQ(o.x, 589);
  QTest::mouseMove(&e.view(), {700, 140});  // x' = 650 is past width - 10: it stops
  EXPECT_EQ(o.x, 589);
  QTest::mouseMove(&e.view(), {690, 140});  // and moves again as the pointer turns back
  // The refused move still advanced the drag origin to 700, so going back to 690 counts as -10 and
  // not as the way from 639.
  EXPECT_EQ(o.x, 579);
  QTest::mouseMove(&e.view(), {580, 140});
  EXPECT_EQ(o.x, 469);
  QTest::mouseMove(&e.view(), {0, 140});  // x' = -111 is not above 10 - w
  EXPECT_EQ(o.x, 469);
  QTest::mouseMove(&e.view(), {-449, 140});
  // The refused move took the origin to 0, so this step is -449: 469 - 449 = 20.
  EXPECT_EQ(o.x, 20);
  QTest::mouseRelease(&e.view(), Qt::LeftButton, {}, {-449, 140});
  EXPECT_TRUE(e.project().ProjectModified);

  // The lock box of the object panel locks it: no drag, no arrow key.
  o.x = o.y = 100;
  e.Click({150, 150});
  // The lock box can be clicked only once the object panel has been enabled, which happens some
  // time after the selection.
  e.WaitForPanels();
  ASSERT_EQ(e.window->state().RoomSelection, "obj1");
  ASSERT_TRUE(e.panel().objlocked->isEnabled());
  QTest::mouseClick(e.panel().objlocked, Qt::LeftButton);
  ASSERT_TRUE(o.locked);
  e.Hover({150, 150});
  QTest::mousePress(&e.view(), Qt::LeftButton, {}, {150, 150});
  QTest::mouseMove(&e.view(), {200, 200});
  QTest::mouseRelease(&e.view(), Qt::LeftButton, {}, {200, 200});
  EXPECT_EQ(o.x, 100);
  // The drag and the lock box have set the flag already, so it is cleared to show that the refused
  // key leaves it alone.
  e.project().ProjectModified = false;
  QTest::keyClick(&e.view(), Qt::Key_Right);
  EXPECT_EQ(o.x, 100);
  EXPECT_FALSE(e.project().ProjectModified);
  // A second click unlocks the object, and each arrow key then moves it by one pixel.
  QTest::mouseClick(e.panel().objlocked, Qt::LeftButton);
  QTest::keyClick(&e.view(), Qt::Key_Right);
  QTest::keyClick(&e.view(), Qt::Key_Down);
  EXPECT_EQ(o.x, 101);
  EXPECT_EQ(o.y, 101);
}

TEST(RoomEditing, PageDownRingsThroughTheRoomAndFillsThePanels) {
  RoomEditor e;
  quendrel::Project& p = e.project();
  e.Place(0, 0);
  e.Place(200, 0);
  quendrel::Rroomchar& hero = *p.RoomChars.Edit(1);
  // The entry starts out facing direction 3, not movable and locked, so that each of the panel's
  // controls has something to show.
  hero = {"hero", "hero", "hall", 300, 200, 3, false, true, {}};
  // Selects the first object as the starting point of the ring.
  e.Click({50, 50});
  QTest::keyClick(&e.view(), Qt::Key_PageDown);
  EXPECT_EQ(e.window->state().RoomSelection, "obj2");
  QTest::keyClick(&e.view(), Qt::Key_PageDown);
  // The ring goes through the objects by slot and then the characters. After the last character it
  // returns to obj1, and Page Up takes the same way back.
  EXPECT_EQ(e.window->state().RoomSelection, "chr1");
  // A character's request is 7000 plus its entry, without a room name.
  EXPECT_EQ(p.ScriptRequest, "7001");
  EXPECT_EQ(e.panel().charinst->text(), "hero");
  EXPECT_TRUE(e.panel().charlocked->isChecked());
  // This box shows the opposite of movable: it is checked while the character cannot move, and
  // unchecking it below makes movable true.
  EXPECT_TRUE(e.panel().CheckBox2->isChecked());
  // RadioButton11 stands for direction 3 and RadioButton10 for direction 2.
  EXPECT_TRUE(e.panel().RadioButton11->isChecked());
  e.WaitForPanels();
  EXPECT_TRUE(e.panel().charbox->isEnabled());
  QTest::keyClick(&e.view(), Qt::Key_PageDown);
  EXPECT_EQ(e.window->state().RoomSelection, "obj1");
  QTest::keyClick(&e.view(), Qt::Key_PageUp);
  EXPECT_EQ(e.window->state().RoomSelection, "chr1");
  EXPECT_FALSE(p.ProjectModified);

  // The character panel writes the entry.
  e.WaitForPanels();
  QTest::mouseClick(e.panel().RadioButton10, Qt::LeftButton);
  EXPECT_EQ(hero.direction, 2);
  QTest::mouseClick(e.panel().CheckBox2, Qt::LeftButton);
  EXPECT_TRUE(hero.movable);
  EXPECT_TRUE(p.ProjectModified);
}

TEST(RoomEditing, DeletingObjectTwoOfFiveCompactsTheSlotsAndTheList) {
  RoomEditor e;
  quendrel::Project& p = e.project();
  for (int i = 0; i < 5; ++i) e.Place(i * 120, 0);
  // The script marks the third instance, so that the check after the deletion can tell whether the
  // whole entry moved or just its name.
  e.hall().objects.Edit(3)->script = {"third"};
  // The second box starts at x 120, so this point is 50 pixels inside it.
  e.Click({170, 50});
  ASSERT_EQ(e.window->state().RoomSelection, "obj2");
  // The answer has to be queued before the key press, because the question is asked while the key
  // is being handled. No leaves all five objects in place.
  e.editor.messages.answers.push_back(quendrel::Answer::No);
  QTest::keyClick(&e.view(), Qt::Key_Delete);
  EXPECT_EQ(e.hall().objects.UsedCount(), 5);
  EXPECT_EQ(e.editor.messages.questions.back(), "Delete the Object \"box2\" from your room?");

  e.editor.messages.answers.push_back(quendrel::Answer::Yes);
  QTest::keyClick(&e.view(), Qt::Key_Delete);
  std::vector<std::string> names;
  for (int s = 1; s <= 5; ++s) names.push_back(e.hall().objects[s].name);
  // Slots 3 to 5 each move down by one and slot 5 becomes empty. The names stay as they were, so
  // box3 now sits in slot 2.
  EXPECT_EQ(names, (std::vector<std::string>{"box1", "box3", "box4", "box5", ""}));
  EXPECT_EQ(e.hall().objects[2].script, (quendrel::Lines{"third"}));
  EXPECT_EQ(p.CompletionLists[quendrel::kRoomObjectWords].Items(),
            (std::vector<std::string>{"box1", "box3", "box4", "box5"}));
  // Slot 2 now holds another instance, so keeping the old selection would point the panel and the
  // script at box3.
  EXPECT_EQ(p.ScriptRequest, "free");
  EXPECT_EQ(e.window->state().RoomSelection, "free");

  // With SilentDelete no question is asked.
  p.SilentDelete = true;
  // Earlier deletions have left questions in the list, so the count is compared with its value
  // from before this one.
  const qsizetype asked = e.editor.messages.questions.size();
  e.Click({50, 50});
  QTest::keyClick(&e.view(), Qt::Key_Delete);
  EXPECT_EQ(e.hall().objects.UsedCount(), 3);
  EXPECT_EQ(e.editor.messages.questions.size(), asked);
}

TEST(RoomEditing, SetToBackKeepsTheSelectionOnTheMovedInstance) {
  RoomEditor e;
  quendrel::Project& p = e.project();
  for (int i = 0; i < 3; ++i) e.Place(i * 120, 0);
  // State 4 tells this instance apart from the others, which keep state 1, once the slots have
  // changed.
  e.hall().objects.Edit(3)->state = 4;
  // The third box starts at x 240. The right button selects it and opens its menu.
  e.Click({290, 50}, Qt::RightButton);
  ASSERT_EQ(e.window->OpenedMenu(), e.window->Menu("roommenu"));
  EXPECT_EQ(p.ScriptRequest, "6003hall");
  e.Choose("NachHintensetzen1");
  // The back is slot 1, so the instance changes its slot, and the selection and script request
  // have to change from 3 to 1 with it.
  EXPECT_EQ(e.hall().objects[1].name, "box3");
  EXPECT_EQ(e.window->state().RoomSelection, "obj1");
  EXPECT_EQ(p.ScriptRequest, "6001hall");
  EXPECT_EQ(e.panel().instlabel->text(), "box3");
  EXPECT_EQ(e.panel().ComboBox1->currentIndex(), 4);
  // If the panel still held the old slot, this would change slot 3, which now belongs to another
  // instance and must keep state 1.
  e.panel().ComboBox1->setCurrentIndex(6);  // the panel now writes the moved instance
  EXPECT_EQ(e.hall().objects[1].state, 6);
  EXPECT_EQ(e.hall().objects[3].state, 1);

  // The background menu opens where no instance is, when the room has a background.
  e.hall().background = "bg";
  e.Click({500, 400}, Qt::RightButton);
  EXPECT_EQ(e.window->OpenedMenu(), e.window->Menu("bgpopup"));
  // Removing the background asks first, so the answer is queued before the entry is chosen.
  e.editor.messages.answers.push_back(quendrel::Answer::Yes);
  e.Choose("Hintergrundentfernen1");
  EXPECT_EQ(e.hall().background, "");
}

TEST(RoomEditing, EditScriptAndShowInItsWindowOpenThoseWindows) {
  RoomEditor e;
  quendrel::Project& p = e.project();
  quendrel::MainWindow& form = e.editor.form();
  // Both windows are closed first; otherwise finding them at the end would not show that the
  // button and the menu entry opened them.
  for (const char* name : {"skriptwindow", "objbox"})
    if (form.MdiChildByName(name)) form.CloseMdiChildByName(name);
  // Lets pending events run, so that the closing is finished before the test goes on.
  QTest::qWait(0);
  e.Place(100, 100);
  e.Click({150, 150});
  e.WaitForPanels();
  QTest::mouseClick(e.panel().Button1, Qt::LeftButton);
  EXPECT_EQ(p.ScriptRequest, "6001hall");
  EXPECT_NE(form.MdiChildByName("skriptwindow"), nullptr);

  e.Click({150, 150}, Qt::RightButton);
  e.Choose("ImObjektfensterffnen1");
  // The request names the object's definition, not the instance box1 that was clicked.
  EXPECT_EQ(p.ObjectRequest, "box");
  EXPECT_NE(form.MdiChildByName("objbox"), nullptr);
}

TEST(RoomEditing, TheMiniMapScrollsTheRoom) {
  RoomEditor e;
  e.hall().width = 1920;
  e.hall().height = 960;
  // The size was changed directly in the project, so the room is opened again to bring the
  // mini-map up to date.
  e.Open("hall");
  quendrel::MiniMapFrame* frame = e.panel().Panel2->viewFrame();
  // The points are relative to the view frame, so only their difference of 3 pixels matters.
  QTest::mousePress(frame, Qt::LeftButton, {}, {10, 10});
  QTest::mouseMove(frame, {13, 10});
  // 3 mini-map pixels * 16 = 48 room pixels, and the frame itself moves from 1 to 4.
  EXPECT_EQ(e.hall().scrollX, 48);
  EXPECT_EQ(frame->pos(), QPoint(4, 1));
  QTest::mouseRelease(frame, Qt::LeftButton, {}, {13, 10});
  EXPECT_TRUE(e.project().ProjectModified);
}

TEST(RoomEditing, InA320WideGameThePointerIsHalved) {
  RoomEditor e(320, 200);
  quendrel::Rroomobj& o = e.Place(40, 20);
  quendrel::Robj& box = *e.project().Objects.Edit(1);
  // The box is made small enough to cover just x 40 to 59 and y 20 to 39 in game pixels, which
  // includes the clicked point (50, 30).
  box.width = box.height = 20;
  e.Click({101, 61});  // game point (50, 30)
  EXPECT_EQ(e.window->state().RoomSelection, "obj1");
  QTest::mousePress(&e.view(), Qt::LeftButton, {}, {101, 61});
  QTest::mouseMove(&e.view(), {111, 71});
  // The pointer moves 10 view pixels each way, which is 5 game pixels: 40 + 5 = 45 and 20 + 5 =
  // 25.
  EXPECT_EQ(o.x, 45);
  EXPECT_EQ(o.y, 25);
}

}  // namespace
