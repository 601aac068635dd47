#include "editor/editors/object/ui/objectwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "editor/editors/frames/framebars.h"
#include "editor/editors/frames/ui/animationbar.h"
#include "editor/editors/frames/ui/framepreview.h"
#include "editor/ui/framescriptdialog.h"
#include "editor/ui/mainwindow.h"
#include "editor/ui/uitext.h"
#include "tests/editor/editors/frames/ui/frameeditorharness.h"

namespace {

using quendrel::ObjectWindow;
using testsupport::Drop;
using testsupport::DragOver;
using testsupport::GrabbedPixel;

// An editor with the object "door" (120 x 80, lightened) shown in the object window, and the
// pictures "plank" (40 x 30), "knob" (10 x 10) and "huge" (700 x 150) in the media pool.
struct ObjectEditor : testsupport::FrameEditorHarness {
  ObjectEditor() {
    AddImage("plank", 40, 30, QColor(200, 0, 0));
    AddImage("knob", 10, 10, QColor(0, 0, 200));
    AddImage("huge", 700, 150, QColor(0, 200, 0));
    quendrel::Robj& door = object();
    door.name = "door";
    door.width = 120;
    door.height = 80;
    door.lighten = true;
    door.speed.Fill(20);
    window = qobject_cast<ObjectWindow*>(Open("windowobject", "objbox"));
    Show("door");
  }
  quendrel::Robj& object() { return *project().Objects.Edit(1); }
  void Show(const std::string& name) {
    project().ObjectRequest = name;
    WaitFor(project().ObjectRequest);
  }
  quendrel::AnimationBar& frames() { return window->frameBar(); }
  quendrel::AnimationBar& states() { return window->stateBar(); }
  quendrel::BoxPreview& preview() { return window->preview(); }
  // A press on the frame bar's cell n.
  void PressFrame(int n, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(&frames(), button, {}, QPoint(10 * (n - 1) + 5, 10));
    QTest::mouseRelease(&frames(), button, {}, QPoint(10 * (n - 1) + 5, 10));
  }
  // The frame bar's pixel inside cell n (panel pixels: the bar lies 2 pixels in).
  QColor FrameCell(int n, int y = 16) { return GrabbedPixel(frames(), 10 * (n - 1) + 4, y); }

  ObjectWindow* window = nullptr;
};

TEST(ObjectWindow, RequestsShowTheObjectAndUnknownNamesReset) {
  ObjectEditor e;
  ASSERT_NE(e.window, nullptr);
  ObjectWindow& w = *e.window;
  EXPECT_EQ(w.mailboxTimer().interval(), 250);
  EXPECT_EQ(w.StartPosition(), QPoint(15, 15));
  EXPECT_EQ(w.windowTitle(), "Object (door)");
  EXPECT_EQ(w.widthField().text(), "120");
  EXPECT_EQ(w.heightField().text(), "80");
  EXPECT_TRUE(w.lighten().isChecked());
  EXPECT_EQ(w.speedBar().value(), 20);
  EXPECT_EQ(w.speedLabel().text(), "Speed 2" + QLocale::system().decimalPoint() + "5 Pics/Sec");
  for (QWidget* c : std::initializer_list<QWidget*>{&w.speedBar(), &w.widthField(), &w.lighten(), &w.playstop()})
    EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
  EXPECT_EQ(w.groupBox().title(), "<none>/<none>");
  // The preview shows the box at 1:1 and the window is laid out around it.
  EXPECT_EQ(w.preview().size(), QSize(120, 80));
  EXPECT_EQ(w.size(), QSize(312, 302));
  EXPECT_FALSE(e.project().ProjectModified);
  EXPECT_EQ(e.FrameCell(1), quendrel::kBarCurrent);

  e.Show("ghost");  // not an object: as "free"
  EXPECT_EQ(w.windowTitle(), "Object (none)");
  for (QWidget* c : std::initializer_list<QWidget*>{&w.speedBar(), &w.widthField(), &w.lighten(), &w.playstop()})
    EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
  EXPECT_EQ(e.FrameCell(1), QColor(Qt::white));
  EXPECT_EQ(GrabbedPixel(e.frames(), 3, 10), quendrel::kBarGrey);
  // Nothing can be dropped while no object is shown.
  EXPECT_FALSE(DragOver(e.preview(), *e.ImageDrag("plank"), QPoint(5, 5)));
  EXPECT_FALSE(DragOver(e.frames(), *e.ImageDrag("plank"), QPoint(5, 5)));
  EXPECT_FALSE(e.project().ProjectModified);
}

TEST(ObjectWindow, ImagesDroppedOnThePreview) {
  ObjectEditor e;
  ObjectWindow& w = *e.window;
  // "Fit Images": the first image of an empty object goes to (0, 0) and sizes the box, beyond
  // 3 x GameWidth as well.
  e.project().gamesetup.fitimage = true;
  ASSERT_TRUE(Drop(e.preview(), *e.ImageDrag("huge"), QPoint(30, 20)));
  EXPECT_EQ(e.object().frames(1, 1).image1, "huge");
  EXPECT_EQ(e.object().width, 700);
  EXPECT_EQ(w.widthField().text(), "700");
  EXPECT_EQ(w.preview().size(), QSize(700, 150));
  EXPECT_EQ(w.size(), QSize(832, 342));
  EXPECT_TRUE(e.project().ProjectModified);
  EXPECT_EQ(w.groupBox().title(), "<huge>/<none>");
  EXPECT_EQ(w.preview().view(1)->pos(), QPoint(0, 0));
  EXPECT_EQ(w.preview().view(1)->size(), QSize(700, 150));

  // On image 1 with image 2 free: image 2 at the drop point, no question.
  ASSERT_TRUE(Drop(e.preview(), *e.ImageDrag("knob"), QPoint(50, 60)));
  EXPECT_EQ(e.object().frames(1, 1).image2, "knob");
  EXPECT_EQ((quendrel::Point{e.object().frames(1, 1).x2, e.object().frames(1, 1).y2}), (quendrel::Point{50, 60}));
  EXPECT_EQ(w.preview().view(2)->geometry(), QRect(50, 60, 10, 10));
  EXPECT_EQ(w.preview().frame(2)->geometry(), QRect(49, 59, 12, 12));
  EXPECT_TRUE(e.editor.messages.questions.empty());
  // On image 2 of a full frame: "Exchange second image?"; Yes replaces it where it was.
  e.editor.messages.answers.push_back(quendrel::Answer::Yes);
  ASSERT_TRUE(Drop(e.preview(), *e.ImageDrag("plank"), QPoint(55, 65)));
  EXPECT_EQ(e.editor.messages.questions, QStringList{"Exchange second image?"});
  EXPECT_EQ(e.object().frames(1, 1).image2, "plank");
  EXPECT_EQ(e.object().frames(1, 1).x2, 50);
  EXPECT_EQ(w.preview().view(2)->size(), QSize(40, 30));

  // Sounds and folders are not taken by the preview, nor anything while the test runs.
  EXPECT_FALSE(DragOver(e.preview(), *e.SoundDrag("creak"), QPoint(5, 5)));
  EXPECT_FALSE(DragOver(e.preview(), *e.MediaDrag(0, quendrel::kFolderNode, "Folder1"), QPoint(5, 5)));
  w.PlayStopClick();
  EXPECT_TRUE(w.Testing());
  EXPECT_FALSE(DragOver(e.preview(), *e.ImageDrag("knob"), QPoint(5, 5)));
}

TEST(ObjectWindow, DropsOnTheFrameBar) {
  ObjectEditor e;
  e.project().gamesetup.fitimage = false;
  // An image onto an empty cell fills image 1 at (0, 0) and makes that frame current.
  ASSERT_TRUE(Drop(e.frames(), *e.ImageDrag("plank"), QPoint(10 * 4 + 5, 10)));
  EXPECT_EQ(e.object().frames(1, 5).image1, "plank");
  EXPECT_EQ(e.window->editor().frame(), 5);
  EXPECT_EQ(e.FrameCell(5), quendrel::kBarCurrent);
  // Onto a cell with image 1 only: image 2 at a third of the box.
  ASSERT_TRUE(Drop(e.frames(), *e.ImageDrag("knob"), QPoint(10 * 4 + 5, 10)));
  EXPECT_EQ((quendrel::Point{e.object().frames(1, 5).x2, e.object().frames(1, 5).y2}), (quendrel::Point{40, 26}));
  EXPECT_FALSE(DragOver(e.frames(), *e.ImageDrag("knob"), QPoint(10 * 4 + 5, 10)));  // both set
  // A sound becomes the frame's line; a frame with a line takes no sound.
  ASSERT_TRUE(Drop(e.frames(), *e.SoundDrag("creak"), QPoint(10 * 6 + 5, 10)));
  EXPECT_EQ(e.object().frames(1, 7).script, "playsound (creak)");
  EXPECT_FALSE(DragOver(e.frames(), *e.SoundDrag("bang"), QPoint(10 * 6 + 5, 10)));
  // A grabbed bar shows the change: frame 7 current with its script dot and black border.
  EXPECT_EQ(e.FrameCell(7), quendrel::kBarCurrent);
  EXPECT_EQ(GrabbedPixel(e.frames(), 60 + 2 + 5, 2 + 5), QColor(Qt::black));
  EXPECT_EQ(GrabbedPixel(e.frames(), 60 + 3, 10), QColor(Qt::black));
  EXPECT_EQ(e.FrameCell(5), QColor(Qt::white));
}

TEST(ObjectWindow, BarPressesAndTheirMenus) {
  ObjectEditor e;
  ObjectWindow& w = *e.window;
  *e.object().frames.Edit(1, 2) = {"plank", "", "line", 3, 4, 0, 0};
  // The rightmost border column selects frame 30, not a 31st.
  QTest::mousePress(&e.frames(), Qt::LeftButton, {}, QPoint(303, 10));
  EXPECT_EQ(w.editor().frame(), 30);
  QTest::mousePress(&e.frames(), Qt::LeftButton, {}, QPoint(13, 10));
  EXPECT_EQ(w.editor().frame(), 2);
  EXPECT_EQ(w.groupBox().title(), "<plank>/<none>");
  EXPECT_EQ(w.preview().view(1)->pos(), QPoint(3, 4));

  // Right button: "Scriptline" and "Remove", which clears the images and keeps the line.
  e.PressFrame(2, Qt::RightButton);
  QMenu* menu = w.OpenedMenu();
  ASSERT_EQ(menu, w.Menu("deletemenu"));
  EXPECT_TRUE(menu->findChild<QAction*>("Entfernen2")->isEnabled());
  menu->close();
  menu->findChild<QAction*>("Entfernen2")->trigger();
  EXPECT_EQ(e.object().frames(1, 2), (quendrel::Rframe{"", "", "line", 3, 4, 0, 0}));
  EXPECT_EQ(w.groupBox().title(), "<none>/<none>");
  e.PressFrame(2, Qt::RightButton);
  EXPECT_FALSE(w.OpenedMenu()->findChild<QAction*>("Entfernen2")->isEnabled());
  w.OpenedMenu()->close();

  // The state bar: its cells select states, frame 1 first; its press at the right border
  // selects state 10. Selecting edits nothing.
  e.project().ProjectModified = false;
  e.object().speed[10] = 50;
  QTest::mousePress(&e.states(), Qt::LeftButton, {}, QPoint(303, 10));
  EXPECT_EQ(w.editor().state(), 10);
  EXPECT_EQ(w.editor().frame(), 1);
  EXPECT_EQ(w.speedBar().value(), 50);
  EXPECT_EQ(w.speedLabel().text(), "Speed 1 Pics/Sec");
  EXPECT_EQ(GrabbedPixel(e.states(), 2 + 30 * 9 + 20, 2 + 16), quendrel::kBarCurrent);
  EXPECT_FALSE(e.project().ProjectModified);
}

TEST(ObjectWindow, FrameMoveAndStateCopyThroughTheBars) {
  ObjectEditor e;
  ObjectWindow& w = *e.window;
  *e.object().frames.Edit(1, 2) = {"plank", "knob", "a line", 3, 4, 5, 6};
  e.PressFrame(2);
  // The frame bar's own drag onto frame 7 offers Move and Copy.
  std::unique_ptr<QMimeData> drag(e.frames().DragData());
  EXPECT_FALSE(DragOver(e.frames(), *drag, QPoint(15, 10)));  // a filled frame takes none
  EXPECT_FALSE(DragOver(e.states(), *drag, QPoint(15, 10)));  // nor does the state bar
  ASSERT_TRUE(Drop(e.frames(), *drag, QPoint(65, 10)));
  ASSERT_EQ(w.OpenedMenu(), w.Menu("barmenu"));
  w.OpenedMenu()->close();
  w.OpenedMenu()->findChild<QAction*>("Verschieben1")->trigger();
  EXPECT_EQ(e.object().frames(1, 7), (quendrel::Rframe{"plank", "knob", "a line", 3, 4, 5, 6}));
  EXPECT_EQ(e.object().frames(1, 2), (quendrel::Rframe{"", "", "a line", 3, 4, 5, 6}));
  EXPECT_EQ(w.editor().frame(), 7);

  // The state bar's own drag onto state 3 asks first; No leaves state 3 as it was.
  e.object().speed[1] = 9;
  std::unique_ptr<QMimeData> state(e.states().DragData());
  EXPECT_FALSE(DragOver(e.states(), *state, QPoint(15, 10)));  // onto the current state
  EXPECT_FALSE(DragOver(e.frames(), *state, QPoint(15, 10)));
  e.editor.messages.answers.push_back(quendrel::Answer::No);
  ASSERT_TRUE(Drop(e.states(), *state, QPoint(75, 10)));
  EXPECT_EQ(e.object().frames(3, 7).image1, "");
  e.editor.messages.answers.push_back(quendrel::Answer::Yes);
  ASSERT_TRUE(Drop(e.states(), *state, QPoint(75, 10)));
  EXPECT_EQ(e.editor.messages.questions.back(), "Exchange the state 3 with the state 1 ?");
  EXPECT_EQ(e.object().frames(3, 7).image1, "plank");
  EXPECT_EQ(e.object().speed[3], 9);
  EXPECT_EQ(w.editor().state(), 3);
  EXPECT_EQ(w.speedBar().value(), 9);
}

TEST(ObjectWindow, ImagesDraggedAndKeyed) {
  ObjectEditor e;
  ObjectWindow& w = *e.window;
  *e.object().frames.Edit(1, 1) = {"plank", "", "", 20, 20, 0, 0};
  e.PressFrame(1);
  quendrel::FrameImageView& plank = *w.preview().view(1);
  ASSERT_EQ(plank.pos(), QPoint(20, 20));
  QTest::mousePress(&plank, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(w.SelectedImage(), 1);
  EXPECT_EQ(w.preview().frame(1)->colour(), QColor(Qt::yellow));
  QMouseEvent move(QEvent::MouseMove, QPointF(-45, 15), QPointF(), Qt::NoButton, Qt::LeftButton, {});
  QCoreApplication::sendEvent(&plank, &move);
  EXPECT_EQ(plank.pos(), QPoint(-10, 30));  // stops at -10
  EXPECT_EQ((quendrel::Point{e.object().frames(1, 1).x1, e.object().frames(1, 1).y1}), (quendrel::Point{-10, 30}));
  EXPECT_EQ(w.preview().frame(1)->geometry(), QRect(-11, 29, 42, 32));
  QTest::mouseRelease(&plank, Qt::LeftButton, {}, QPoint(5, 5));

  // The arrow keys stop at 0; Delete removes the selected image.
  QTest::keyClick(&w.preview(), Qt::Key_Left);
  EXPECT_EQ(e.object().frames(1, 1).x1, -10);
  QTest::keyClick(&w.preview(), Qt::Key_Right);
  QTest::keyClick(&w.preview(), Qt::Key_Down);
  EXPECT_EQ((quendrel::Point{e.object().frames(1, 1).x1, e.object().frames(1, 1).y1}), (quendrel::Point{-9, 31}));
  EXPECT_EQ(w.preview().frame(1)->colour(), QColor(Qt::yellow));
  QTest::keyClick(&w.preview(), Qt::Key_Delete);
  EXPECT_EQ(e.object().frames(1, 1).image1, "");
  EXPECT_EQ(w.preview().view(1)->pos(), QPoint(1000, 1000));
  EXPECT_FALSE(w.preview().frame(1)->isVisible());
}

TEST(ObjectWindow, SizeFieldsAndTheTest) {
  ObjectEditor e;
  ObjectWindow& w = *e.window;
  *e.object().frames.Edit(4, 1) = {"plank", "", "", 110, 70, 0, 0};
  w.widthField().selectAll();
  QTest::keyClicks(&w.widthField(), "5a0b00");
  EXPECT_EQ(w.widthField().text(), "5000");
  EXPECT_TRUE(e.project().ProjectModified);
  w.heightField().setText("");
  QTest::keyClick(&w.widthField(), Qt::Key_Return);
  EXPECT_EQ(w.widthField().text(), "1920");
  EXPECT_EQ(w.heightField().text(), "100");
  EXPECT_EQ(e.object().width, 1920);
  EXPECT_EQ(e.object().height, 100);
  w.widthField().setText("60");
  w.ApplySize();
  // Shrinking pulls the offsets of every state within the box.
  EXPECT_EQ((quendrel::Point{e.object().frames(4, 1).x1, e.object().frames(4, 1).y1}), (quendrel::Point{50, 70}));
  EXPECT_EQ(w.size(), QSize(312, 302));

  // The test button: nothing for a state of scripts only; 20 ms per step otherwise.
  e.object().frames.Edit(1, 3)->script = "line";
  w.PlayStopClick();
  EXPECT_FALSE(w.Testing());
  QTest::mousePress(&e.states(), Qt::LeftButton, {}, QPoint(95, 10));
  ASSERT_EQ(w.editor().state(), 4);
  EXPECT_TRUE(w.preview().frame(1)->isVisible());
  w.PlayStopClick();
  EXPECT_TRUE(w.Testing());
  EXPECT_EQ(w.animationTimer().interval(), 400);
  EXPECT_FALSE(w.preview().frame(1)->isVisible());
  w.speedBar().setValue(1);  // a speed change stops the test
  EXPECT_FALSE(w.Testing());
  EXPECT_EQ(e.object().speed[4], 1);
  EXPECT_EQ(w.speedLabel().text(), "Speed 50 Pics/Sec");
}

TEST(ObjectWindow, FrameScriptLineThroughTheEntry) {
  ObjectEditor e;
  *e.object().frames.Edit(3, 4) = {"plank", "", "setobj(door;1)", 0, 0, 0, 0};
  QTest::mousePress(&e.states(), Qt::LeftButton, {}, QPoint(65, 10));
  e.PressFrame(4);
  // A double click on the frame bar asks for the line of frame 4 of state 3; the editor waits.
  QTest::mouseDClick(&e.frames(), Qt::LeftButton, {}, QPoint(35, 10));
  quendrel::FrameScriptDialog& dialog = e.editor.program().skriptzeile();
  ASSERT_TRUE(dialog.isVisible());
  EXPECT_FALSE(e.editor.form().isEnabled());
  EXPECT_EQ(dialog.Label1->text(), "Scriptline for Frame 3/4  (door)");
  EXPECT_EQ(dialog.Edit1->selectedText(), "setobj(door;1)");
  QTest::keyClicks(dialog.Edit1, "playsound (creak)");
  QTest::keyClick(dialog.Edit1, Qt::Key_Return);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_TRUE(e.editor.form().isEnabled());
  EXPECT_EQ(e.object().frames(3, 4).script, "playsound (creak)");
  EXPECT_TRUE(e.project().ProjectModified);

  // "Scriptline" of the frame bar's menu opens the same entry.
  e.PressFrame(9, Qt::RightButton);
  ASSERT_EQ(e.window->OpenedMenu(), e.window->Menu("deletemenu"));
  e.window->OpenedMenu()->close();
  e.window->OpenedMenu()->findChild<QAction*>("Skriptzeile1")->trigger();
  ASSERT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.Label1->text(), "Scriptline for Frame 3/9  (door)");
  EXPECT_EQ(dialog.Edit1->text(), "");
  QTest::keyClick(dialog.Edit1, Qt::Key_Return);
  EXPECT_EQ(e.object().frames(3, 9).script, "");
}

}  // namespace
