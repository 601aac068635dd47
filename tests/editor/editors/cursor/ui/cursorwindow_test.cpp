/*
 * Drives the cursor window with mouse presses, drops and menu actions inside a running editor, and
 * checks both what it shows and what it writes into the project. The harness struct prepares a
 * project and opens the window; its helpers translate state and frame numbers into pixel positions
 * on the bars. Pressing a state makes it current, and the command box, click cross, frame view and
 * preview animation then follow that state. Message boxes are answered from a queue that a test
 * fills before the action that asks.
 */
#include "editor/editors/cursor/ui/cursorwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "editor/editors/cursor/ui/clickcross.h"
#include "editor/editors/frames/framebars.h"
#include "editor/editors/frames/ui/animationbar.h"
#include "editor/editors/frames/ui/framepreview.h"
#include "editor/ui/mainwindow.h"
#include "tests/editor/editors/frames/ui/frameeditorharness.h"

namespace {

using quendrel::CursorWindow;
using testsupport::DragOver;
using testsupport::Drop;
using testsupport::GrabbedPixel;

// An editor with the verbs "look" (row 1) and "take" (row 3, row 2 empty), the pictures "red"
// and "blue", and the cursor window open.
struct CursorEditorWindow : testsupport::FrameEditorHarness {
  // State 2 gets two pictures, a verb and a click point of its own; state 3 gets a command whose
  // verb row is empty. Tests rely on the other states still having their defaults.
  CursorEditorWindow() {
    AddImage("red", 32, 32, QColor(200, 0, 0));
    AddImage("blue", 32, 32, QColor(0, 0, 200));
    quendrel::VerbGrid& verbs = project().commandlist.StringGrid1;
    verbs.Cells(0, 1) = "look";
    verbs.Cells(0, 3) = "take";
    cursors().frames[2][1] = "red";
    cursors().frames[2][2] = "blue";
    cursors().command[2] = 5;
    cursors().command[3] = 4;  // the empty row
    cursors().clickPoint[2] = {4, 30};
    // Cleared before the window opens, so a test can tell whether opening alone modifies the
    // project.
    project().ProjectModified = false;
    window = qobject_cast<CursorWindow*>(Open("windowmaus", "mausbox"));
  }
  quendrel::Rmouse& cursors() { return project().MouseCursors; }
  // Looks the window up again, because a new project replaces it and the old pointer must not be
  // used. The window has to be open: the lookup gives null otherwise.
  void PressState(int state) {
    window = qobject_cast<CursorWindow*>(editor.form().MdiChildByName("mausbox"));
    // State cells are 25 pixels wide, so this hits the inside of the cell: state 2 at x = 40,
    // state 10 at x = 240. The drop positions in the tests follow the same formula.
    QTest::mousePress(&window->stateBar(), Qt::LeftButton, {}, QPoint(25 * state - 10, 10));
  }
  // Frame cells are 10 pixels wide: frame 2 is pressed at x = 17.
  void PressFrame(int frame) { QTest::mousePress(&window->frameBar(), Qt::LeftButton, {}, QPoint(10 * frame - 3, 10)); }
  // A move of the pointer over the cross with the left button held.
  void DragCross(QPoint from, QPoint to) {
    quendrel::ClickCross& cross = window->cross();
    QTest::mousePress(&cross, Qt::LeftButton, {}, from);
    // Built by hand so that the event reports the left button as held. A move has no button of its
    // own, hence NoButton as the one that caused it.
    QMouseEvent move(QEvent::MouseMove, QPointF(to), cross.mapToGlobal(QPointF(to)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&cross, &move);
  }
  // The test pictures have one colour throughout, so a single pixel tells which one is shown. An
  // invalid colour stands for no picture.
  QColor Shown(quendrel::PicturePreview& view) {
    const QImage& picture = view.view()->picture();
    return picture.isNull() ? QColor() : picture.pixelColor(0, 0);
  }

  // Set when the constructor opens the window and renewed by PressState; after a new project it is
  // out of date until then.
  CursorWindow* window = nullptr;
};

TEST(CursorWindow, OpensOnTheStandardCursorWithoutEditing) {
  CursorEditorWindow e;
  ASSERT_NE(e.window, nullptr);
  CursorWindow& w = *e.window;
  EXPECT_EQ(w.StartPosition(), QPoint(5, 305));
  EXPECT_EQ(w.windowTitle(), "Mouseicons");
  EXPECT_EQ(e.editor.form().Action("windowmaus")->text(), "Hide Mousewindow");
  EXPECT_EQ(w.editor().state(), 1);
  // The play button is hidden here because the preview runs by itself whenever the state has
  // images.
  EXPECT_FALSE(w.playstop().isVisible());
  EXPECT_EQ(w.frameView().view()->size(), QSize(94, 96));
  EXPECT_EQ(w.animationView().view()->size(), QSize(32, 32));
  // State 1 has a fixed command, so neither the box nor its label can be used.
  EXPECT_FALSE(w.commandBox().isEnabled());
  EXPECT_FALSE(w.commandLabel().isEnabled());
  QStringList items;
  for (int i = 0; i < w.commandBox().count(); ++i) items << w.commandBox().itemText(i);
  EXPECT_EQ(items, (QStringList{"Walkto (standard)", "Loading Icon", "look", "take"}));
  EXPECT_EQ(w.cross().toolTip(), "Click Point : 1 / 1");
  EXPECT_FALSE(w.previewTimer().isActive()) << "state 1 has no image";
  EXPECT_FALSE(e.project().ProjectModified);
  // The point lies in the first cell, which has to be painted as the current one.
  EXPECT_EQ(GrabbedPixel(w.stateBar(), 2 + 10, 2 + 16), quendrel::kBarCurrent);

  // The setup command brings the open window up, and does not make a second one.
  e.editor.form().Action("setupmouse")->trigger();
  EXPECT_EQ(e.editor.form().MdiChildByName("mausbox"), &w);
}

TEST(CursorWindow, StatesShowTheirCommandByVerbRowAndTheirClickPoint) {
  CursorEditorWindow e;
  CursorWindow& w = *e.window;
  e.PressState(2);
  EXPECT_TRUE(w.commandBox().isEnabled());
  EXPECT_EQ(w.commandBox().currentText(), "take") << "command 5 is the verb of row 3";
  // The cross is placed at 3 * click - 9 plus a margin of 12: 4 gives 3 and 30 gives 81.
  EXPECT_EQ(w.cross().pos(), QPoint(12 + 3, 12 + 81));
  EXPECT_EQ(w.cross().toolTip(), "Click Point : 4 / 30");

  // State 3 stands for the empty row 2: it shows walking, and keeps its command until chosen.
  e.PressState(3);
  EXPECT_EQ(w.commandBox().currentIndex(), 0);
  EXPECT_EQ(e.cursors().command[3], 4);
  EXPECT_FALSE(e.project().ProjectModified);
  // Entry 2 is "look" in row 1, so the stored command becomes 1 + 2 = 3.
  w.commandBox().setCurrentIndex(2);
  EXPECT_EQ(e.cursors().command[3], 3);
  EXPECT_TRUE(e.project().ProjectModified);

  // The verbs change while the window is open: the list follows them and keeps each state's verb.
  e.project().commandlist.StringGrid1.Cells(0, 2) = "open";
  // Nothing here tells the window about the changed verb, so events are processed until it has
  // noticed by itself, for at most two seconds. Five entries are the two fixed ones and three
  // verbs.
  ASSERT_TRUE(QTest::qWaitFor([&] { return w.commandBox().count() == 5; }, 2000));
  // State 3 is still current with command 3; rebuilding the list must not move its selection.
  EXPECT_EQ(w.commandBox().currentText(), "look");
  e.PressState(10);
  EXPECT_FALSE(w.commandBox().isEnabled());
  EXPECT_EQ(w.commandBox().currentText(), "Loading Icon");
}

TEST(CursorWindow, TheCrossSnapsToThreePixelStepsWithin0To31) {
  CursorEditorWindow e;
  CursorWindow& w = *e.window;
  e.PressState(2);
  // Pressed and moved by less than a step: nothing changes.
  e.DragCross({10, 10}, {12, 11});
  EXPECT_EQ(e.cursors().clickPoint[2], (quendrel::Point{4, 30}));
  EXPECT_FALSE(e.project().ProjectModified);
  // 7 right and 9 down: two steps right, three down (then held at 31).
  e.DragCross({10, 10}, {17, 19});
  // The cross goes from (3, 81) to (10, 90). That gives x = 19 / 3 = 6, while y = 99 / 3 = 33 is
  // held at 31.
  EXPECT_EQ(e.cursors().clickPoint[2], (quendrel::Point{6, 31}));
  EXPECT_EQ(w.cross().pos(), QPoint(12 + 9, 12 + 84));
  EXPECT_EQ(w.cross().toolTip(), "Click Point : 6 / 31");
  EXPECT_TRUE(e.project().ProjectModified);
  // 100 pixels to the left, far past the edge: x stops at 0, and y keeps its 31.
  e.DragCross({10, 10}, {-90, 10});
  EXPECT_EQ(e.cursors().clickPoint[2], (quendrel::Point{0, 31}));
  EXPECT_EQ(w.cross().pos(), QPoint(12 - 9, 12 + 84));
  // Another state keeps its own point.
  e.PressState(4);
  EXPECT_EQ(w.cross().toolTip(), "Click Point : 1 / 1");
}

TEST(CursorWindow, StateCopyKeepsTheCommandsOfSAndL) {
  CursorEditorWindow e;
  CursorWindow& w = *e.window;
  e.PressState(2);
  // The drag data stands for the current state, here 2, and serves both drops below.
  std::unique_ptr<QMimeData> drag(w.stateBar().DragData());
  EXPECT_FALSE(DragOver(w.stateBar(), *drag, QPoint(40, 10)));  // onto itself
  // Queued before the drop, since the question is asked and answered while the drop is handled.
  e.editor.messages.answers.push_back(quendrel::Answer::No);
  // x = 240 is state 10. The drop counts as accepted even when the answer is No; only the copying
  // is left out.
  ASSERT_TRUE(Drop(w.stateBar(), *drag, QPoint(240, 10)));
  EXPECT_EQ(e.editor.messages.questions.back(), "Copy the Mouseicon \"1\" to \"L\" ?");
  EXPECT_EQ(e.cursors().frames[10][1], "");

  e.editor.messages.answers.push_back(quendrel::Answer::Yes);
  ASSERT_TRUE(Drop(w.stateBar(), *drag, QPoint(240, 10)));
  EXPECT_EQ(e.cursors().frames[10][2], "blue");
  EXPECT_EQ(e.cursors().clickPoint[10], (quendrel::Point{4, 30}));
  EXPECT_EQ(e.cursors().command[10], 2) << "the loading cursor keeps its command";
  // The target of a copy becomes the current state, so the command box and the cross now show
  // state 10.
  EXPECT_EQ(w.editor().state(), 10);
  EXPECT_FALSE(w.commandBox().isEnabled());
  EXPECT_EQ(w.cross().toolTip(), "Click Point : 4 / 30");

  // Onto a verb cursor the command goes along: state 10 onto "4" (state 5).
  e.editor.messages.answers.push_back(quendrel::Answer::Yes);
  // Taken anew, because the current state is now 10 and the earlier data still means state 2.
  std::unique_ptr<QMimeData> fromL(w.stateBar().DragData());
  ASSERT_TRUE(Drop(w.stateBar(), *fromL, QPoint(115, 10)));
  EXPECT_EQ(e.editor.messages.questions.back(), "Copy the Mouseicon \"L\" to \"4\" ?");
  // Command 2 is copied like a verb's command would be; only the targets "S" and "L" keep their
  // own.
  EXPECT_EQ(e.cursors().command[5], 2);
  EXPECT_EQ(w.commandBox().currentText(), "Loading Icon");
}

TEST(CursorWindow, ThePreviewAlwaysRunsTheCurrentState) {
  CursorEditorWindow e;
  CursorWindow& w = *e.window;
  e.PressState(2);
  ASSERT_TRUE(w.previewTimer().isActive());
  EXPECT_EQ(w.previewTimer().interval(), 400);
  std::vector<QColor> shown;
  for (int i = 0; i < 3; ++i) {
    // Called directly, so the test need not wait for the timer.
    w.PreviewTick();
    shown.push_back(e.Shown(w.animationView()));
  }
  // The animation starts on frame 1, so the first tick shows frame 2, blue, and the next one wraps
  // back to red.
  EXPECT_EQ(shown, (std::vector<QColor>{QColor(0, 0, 200), QColor(200, 0, 0), QColor(0, 0, 200)}));

  // A frame press keeps it running; the speed restarts it with its interval.
  e.PressFrame(2);
  EXPECT_TRUE(w.previewTimer().isActive());
  EXPECT_EQ(e.Shown(w.frameView()), QColor(0, 0, 200));
  w.speedBar().setValue(10);
  EXPECT_EQ(e.cursors().speed[2], 10);
  EXPECT_EQ(w.previewTimer().interval(), 200);

  // "Remove" through the frame bar's menu: the animation runs over what is left.
  QTest::mousePress(&w.frameBar(), Qt::RightButton, {}, QPoint(5, 10));
  QTest::mouseRelease(&w.frameBar(), Qt::RightButton, {}, QPoint(5, 10));
  ASSERT_EQ(w.OpenedMenu(), w.Menu("Popup"));
  // The popup is closed first and its action triggered directly, so no menu stays open over the
  // rest of the test.
  w.OpenedMenu()->close();
  w.OpenedMenu()->findChild<QAction*>("Remove1")->trigger();
  EXPECT_EQ(e.cursors().frames[2][1], "");
  EXPECT_TRUE(w.frameView().view()->picture().isNull());
  EXPECT_TRUE(w.previewTimer().isActive());
  w.PreviewTick();
  // The removal restarted the animation at frame 1, so this tick shows frame 2. The next one wraps
  // to frame 1, which still has its turn although it is empty.
  EXPECT_EQ(e.Shown(w.animationView()), QColor(0, 0, 200));
  w.PreviewTick();
  EXPECT_EQ(e.Shown(w.animationView()), QColor()) << "frame 1 has no image now";

  // An image dropped on the frame view replaces the frame's image without a question; a state
  // without images runs nothing.
  ASSERT_TRUE(Drop(w.frameView(), *e.ImageDrag("red"), QPoint(30, 30)));
  EXPECT_EQ(e.cursors().frames[2][1], "red");
  EXPECT_TRUE(e.editor.messages.questions.empty());
  e.PressState(6);
  EXPECT_FALSE(w.previewTimer().isActive());
  EXPECT_TRUE(w.animationView().view()->picture().isNull());
  // x = 45 lies in frame 5. The first image of a state also has to start the preview, which was
  // stopped for the empty state 6.
  ASSERT_TRUE(Drop(w.frameBar(), *e.ImageDrag("blue"), QPoint(45, 10)));
  EXPECT_EQ(e.cursors().frames[6][5], "blue");
  EXPECT_TRUE(w.previewTimer().isActive());
  // The frame bar takes images only, so a dragged sound is refused.
  EXPECT_FALSE(DragOver(w.frameBar(), *e.SoundDrag("bell"), QPoint(15, 10)));
}

TEST(CursorWindow, RightButtonModeAndWheel) {
  CursorEditorWindow e;
  CursorWindow& w = *e.window;
  EXPECT_TRUE(w.wheel().isEnabled());
  w.wheel().click();
  EXPECT_TRUE(e.cursors().useWheel);
  EXPECT_TRUE(e.project().ProjectModified);
  e.project().ProjectModified = false;
  // The wheel is offered only in mode 0; with modes 1 and 2 its box is disabled.
  w.rightClick().findChild<QRadioButton*>("rightklick2")->click();
  EXPECT_EQ(e.project().RightClickMode, 2);
  EXPECT_FALSE(w.wheel().isEnabled());
  EXPECT_TRUE(e.project().ProjectModified);
  w.rightClick().findChild<QRadioButton*>("rightklick0")->click();
  EXPECT_TRUE(w.wheel().isEnabled());

  // Reopened, the window shows what was set.
  e.editor.form().Action("windowmaus")->trigger();
  // The same menu action closes the window when it is open.
  ASSERT_EQ(e.editor.form().MdiChildByName("mausbox"), nullptr);
  e.project().RightClickMode = 1;
  auto* again = qobject_cast<CursorWindow*>(e.Open("windowmaus", "mausbox"));
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->rightClick().findChild<QRadioButton*>("rightklick1")->isChecked());
  // The stored wheel setting is still shown, although mode 1 keeps it from being changed.
  EXPECT_TRUE(again->wheel().isChecked());
  EXPECT_FALSE(again->wheel().isEnabled());
}

TEST(CursorWindow, ANewProjectReopensTheWindowOnItsCursors) {
  CursorEditorWindow e;
  e.PressState(2);
  ASSERT_TRUE(e.window->previewTimer().isActive());
  e.project().ProjectModified = false;
  e.editor.form().Action("projectNew")->trigger();
  // Looked up by name, since the window opened for the old project is not the one to check.
  auto* fresh = qobject_cast<CursorWindow*>(e.editor.form().MdiChildByName("mausbox"));
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->editor().state(), 1);
  EXPECT_EQ(fresh->cross().toolTip(), "Click Point : 1 / 1");
  QStringList items;
  for (int i = 0; i < fresh->commandBox().count(); ++i) items << fresh->commandBox().itemText(i);
  EXPECT_EQ(items, (QStringList{"Walkto (standard)", "Loading Icon"}));
  // This also points the harness at the new window. State 2 had images in the old project and must
  // have none here.
  e.PressState(2);
  EXPECT_FALSE(fresh->previewTimer().isActive()) << "the new project's cursors have no images";
  EXPECT_FALSE(e.project().ProjectModified);
}

TEST(CursorWindow, AFailedPictureKeepsItsNameAndIsReportedOnce) {
  CursorEditorWindow e;
  quendrel::Project& p = e.project();
  *p.Images.Edit(p.Images.FirstFree()) = {"gone", (e.media / "gone.png").string()};
  e.cursors().frames[4][1] = "gone";
  e.cursors().frames[4][2] = "nowhere";  // not in the media pool: no message
  e.project().ProjectModified = false;
  // State 4 is shown twice, with another state between, so the missing file is tried again and a
  // second message would turn up.
  e.PressState(4);
  e.PressState(1);
  e.PressState(4);
  // Lets pending events run, so that a message shown with a delay is counted too.
  QTest::qWait(20);
  EXPECT_EQ(e.editor.messages.errors, QStringList{QString::fromStdString((e.media / "gone.png").string()) + " is not existent."});
  // A picture that can't be loaded is only missing from the view; dropping its name would lose the
  // user's reference.
  EXPECT_EQ(e.cursors().frames[4][1], "gone");
  EXPECT_EQ(e.cursors().frames[4][2], "nowhere");
  EXPECT_TRUE(e.window->frameView().view()->picture().isNull());
  e.window->PreviewTick();
  EXPECT_TRUE(e.window->animationView().view()->picture().isNull());
  EXPECT_FALSE(e.project().ProjectModified);
}

}  // namespace
