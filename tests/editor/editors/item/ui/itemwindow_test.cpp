/*
 * Drives the item window with mouse, key and drop events and checks the outcome in the project's
 * item, the window's titles and grabbed pixels. Each test builds its own ItemEditor, which fills
 * item slot 1, opens the window and names the item in the ItemRequest mailbox. The window takes
 * the item from there, so a test starts once that mailbox is empty. Later mailbox requests need
 * the same wait before the window is checked, whereas drops and presses take effect at once.
 */
#include "editor/editors/item/ui/itemwindow.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "editor/editors/frames/framebars.h"
#include "editor/editors/frames/ui/animationbar.h"
#include "editor/editors/frames/ui/framepreview.h"
#include "editor/ui/framescriptdialog.h"
#include "editor/ui/mainwindow.h"
#include "tests/editor/editors/frames/ui/frameeditorharness.h"

namespace {

using quendrel::ItemWindow;
using testsupport::DragOver;
using testsupport::Drop;
using testsupport::GrabbedPixel;

// An editor with the item "key" shown in the item window and the pictures "gold" and "rust".
struct ItemEditor : testsupport::FrameEditorHarness {
  ItemEditor() {
    AddImage("gold", 20, 10, QColor(250, 200, 0));
    AddImage("rust", 8, 8, QColor(120, 60, 0));
    // The item gets its name and speeds before the request goes out, so the name can be found when
    // the window reads the mailbox.
    quendrel::RItem& key = item();
    key.name = "key";
    key.speed.Fill(20);
    window = qobject_cast<ItemWindow*>(Open("windowitem", "itembox"));
    project().ItemRequest = "key";
    WaitFor(project().ItemRequest);
  }
  quendrel::RItem& item() { return *project().Items.Edit(1); }
  QImage Preview() { return window->preview().view()->grab().toImage(); }

  ItemWindow* window = nullptr;
};

TEST(ItemWindow, RequestsAndThePicturePreview) {
  ItemEditor e;
  // The cast in ItemEditor gives null if no window of that class opened, so this stops the test
  // before the pointer is used.
  ASSERT_NE(e.window, nullptr);
  ItemWindow& w = *e.window;
  EXPECT_EQ(w.StartPosition(), QPoint(30, 30));
  EXPECT_EQ(w.windowTitle(), "Item (key)");
  EXPECT_EQ(w.frameBar().geometry().cells, 25);
  EXPECT_EQ(w.stateBar().geometry().cellWidth, 25);
  EXPECT_TRUE(w.editScript().isEnabled());
  EXPECT_EQ(w.preview().view()->size(), QSize(50, 50));

  // An image dropped on the preview replaces the frame's image without a question, stretched
  // over the 50 x 50 view.
  e.item().frames.Edit(1, 1)->image = "rust";
  // The window starts on frame 1 of state 1, so the drop lands there. The picture is only 20 x 10,
  // so gold at (45, 45) proves the stretching.
  ASSERT_TRUE(Drop(w.preview(), *e.ImageDrag("gold"), QPoint(20, 20)));
  EXPECT_EQ(e.item().frames(1, 1).image, "gold");
  EXPECT_TRUE(e.editor.messages.questions.empty());
  EXPECT_EQ(w.groupBox().title(), "<gold>");
  EXPECT_EQ(e.Preview().pixelColor(45, 45), QColor(250, 200, 0));
  EXPECT_FALSE(DragOver(w.preview(), *e.SoundDrag("jingle"), QPoint(20, 20)));

  // The frame bar: an image only onto a frame without one, a sound only onto one without a line.
  EXPECT_FALSE(DragOver(w.frameBar(), *e.ImageDrag("rust"), QPoint(5, 10)));
  ASSERT_TRUE(Drop(w.frameBar(), *e.ImageDrag("rust"), QPoint(247, 10)));  // the last cell
  EXPECT_EQ(e.item().frames(1, 25).image, "rust");
  ASSERT_TRUE(Drop(w.frameBar(), *e.SoundDrag("jingle"), QPoint(25, 10)));
  EXPECT_EQ(e.item().frames(1, 3).script, "playsound (jingle)");
  EXPECT_FALSE(DragOver(w.frameBar(), *e.SoundDrag("jingle"), QPoint(25, 10)));
  EXPECT_EQ(GrabbedPixel(w.frameBar(), 24, 16), quendrel::kBarCurrent);
  EXPECT_EQ(w.groupBox().title(), "<none>");

  e.project().ItemRequest = "free";
  e.WaitFor(e.project().ItemRequest);
  EXPECT_EQ(w.windowTitle(), "Item (none)");
  EXPECT_FALSE(w.editScript().isEnabled());
  EXPECT_TRUE(w.preview().view()->picture().isNull());
}

TEST(ItemWindow, DeleteKeepsTheLineAndTheTestShowsEveryFrame) {
  ItemEditor e;
  ItemWindow& w = *e.window;
  *e.item().frames.Edit(2, 1) = {"gold", "line"};
  *e.item().frames.Edit(2, 3) = {"rust", ""};
  // The frames above were written straight into the item. State cells are 25 pixels wide, so x 30
  // picks state 2 and brings them into the window.
  QTest::mousePress(&w.stateBar(), Qt::LeftButton, {}, QPoint(30, 10));
  ASSERT_EQ(w.editor().state(), 2);

  // Frames 1 and 3 have images, frame 2 none: the test shows 1, nothing, 3 and again 1.
  w.PlayStopClick();
  ASSERT_TRUE(w.Testing());
  // Speed 20 at 20 ms a step gives 400 ms.
  EXPECT_EQ(w.animationTimer().interval(), 400);
  std::vector<QColor> shown;
  for (int i = 0; i < 4; ++i) {
    // The ticks are called directly and no events are processed in the loop, so the real timer
    // cannot add one. An invalid QColor marks a tick without a picture, since a null image has no
    // pixel to read.
    w.AnimationTick();
    shown.push_back(w.preview().view()->picture().isNull() ? QColor() : w.preview().view()->picture().pixelColor(0, 0));
  }
  EXPECT_EQ(shown, (std::vector<QColor>{QColor(250, 200, 0), QColor(), QColor(120, 60, 0), QColor(250, 200, 0)}));
  w.PlayStopClick();
  EXPECT_FALSE(w.Testing());

  // Delete on the frame bar (and its menu's "Delete") clears the image, keeps the line.
  QTest::mousePress(&w.frameBar(), Qt::LeftButton, {}, QPoint(5, 10));
  QTest::keyClick(&w.frameBar(), Qt::Key_Delete);
  EXPECT_EQ(e.item().frames(2, 1), (quendrel::ItemFrame{"", "line"}));
  EXPECT_EQ(w.groupBox().title(), "<none>");
  QTest::mousePress(&w.frameBar(), Qt::RightButton, {}, QPoint(25, 10));
  QTest::mouseRelease(&w.frameBar(), Qt::RightButton, {}, QPoint(25, 10));
  ASSERT_EQ(w.OpenedMenu(), w.Menu("popup"));
  EXPECT_TRUE(w.OpenedMenu()->findChild<QAction*>("Delete1")->isEnabled());
  // OpenedMenu still returns the menu once it is closed, so its action can be triggered directly
  // instead of clicked.
  w.OpenedMenu()->close();
  w.OpenedMenu()->findChild<QAction*>("Delete1")->trigger();
  EXPECT_EQ(e.item().frames(2, 3).image, "");
}

TEST(ItemWindow, FrameScriptLineOfTheItemsFrame) {
  ItemEditor e;
  QTest::mousePress(&e.window->stateBar(), Qt::LeftButton, {}, QPoint(55, 10));
  // The state press at x 55 picks state 3 and the double click at x 15 picks frame 2, hence 3/2 in
  // the label.
  QTest::mouseDClick(&e.window->frameBar(), Qt::LeftButton, {}, QPoint(15, 10));
  quendrel::FrameScriptDialog& dialog = e.editor.program().skriptzeile();
  ASSERT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.Label1->text(), "Scriptline for Frame 3/2  (key)");
  QTest::keyClicks(dialog.Edit1, "setnum(turns;+1)");
  QTest::keyClick(dialog.Edit1, Qt::Key_Return);
  EXPECT_EQ(e.item().frames(3, 2).script, "setnum(turns;+1)");
  EXPECT_TRUE(e.editor.form().isEnabled());
  // The frame bar shows the script dot at once.
  EXPECT_EQ(GrabbedPixel(e.window->frameBar(), 2 + 10 + 5, 2 + 5), QColor(Qt::black));
}

TEST(ItemWindow, EditScriptAlwaysAsksForTheItemsScript) {
  ItemEditor e;
  quendrel::MainWindow& form = e.editor.form();
  ASSERT_EQ(form.MdiChildByName("skriptwindow"), nullptr);
  e.window->Button1Click();
  // No events have run since the click, so the request is still in the mailbox and can be read
  // before the script window takes it.
  EXPECT_EQ(e.project().ScriptRequest, "1key");
  EXPECT_NE(form.MdiChildByName("skriptwindow"), nullptr);
  e.WaitFor(e.project().ScriptRequest);
  // With the script window open (showing something else) the request goes out as well.
  e.project().Cutscenes.Edit(1)->name = "intro";
  e.project().ScriptRequest = "0intro";
  // The box must be empty before the second click, so that "1key" can only come from that click.
  e.WaitFor(e.project().ScriptRequest);
  e.window->Button1Click();
  EXPECT_EQ(e.project().ScriptRequest, "1key");
}

}  // namespace
