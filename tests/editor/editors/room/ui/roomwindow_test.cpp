/*
 * Drives the room window through the main window's "windowroom" action and through the project's
 * RoomRequest, which the window polls on a timer instead of being called. A test puts a room name
 * or "free" there, waits for the window to take it, then reads the title, the state flags, the
 * picture cache and the drawn pixels. Game size and rooms are set up before the window opens or
 * the request is made. Each test starts its own editor, so no project or window carries over to
 * the next.
 */
#include "editor/editors/room/ui/roomwindow.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include "editor/editors/room/ui/roomview.h"
#include "editor/pools/ui/gamepoolview.h"
#include "editor/ui/mainwindow.h"
#include "editor/ui/uitext.h"
#include "platform/image/pngcodec.h"
#include "tests/editor/ui/editorharness.h"

namespace {

using quendrel::RoomWindow;
using quendrel::UiText;
using testsupport::EditorHarness;

// The action is a toggle: triggered while the window is open, it closes it. Callers therefore need
// the window closed beforehand, and check the result for null.
RoomWindow* OpenRoomWindow(EditorHarness& editor) {
  editor.form().Action("windowroom")->trigger();
  return qobject_cast<RoomWindow*>(editor.form().MdiChildByName("room"));
}

// repaint() draws at once, without waiting for the event loop, so the back buffer holds the
// current state when the pixel is read. The coordinates are those of the view, not of the game.
QColor ViewPixel(RoomWindow& window, int x, int y) {
  window.view().repaint();
  return window.view().backBuffer().pixelColor(x, y);
}

// A room "hall" whose background is one colour, written as a picture file.
void AddHall(EditorHarness& editor, const std::filesystem::path& folder, QColor colour) {
  quendrel::Project& p = editor.project();
  platform::Image picture = platform::MakeImage(p.GameWidth, p.GameHeight);
  // Four bytes make a pixel. The fourth keeps the value MakeImage gave it.
  for (size_t i = 0; i < picture.pixels.size(); i += 4) {
    picture.pixels[i] = static_cast<uint8_t>(colour.red());
    picture.pixels[i + 1] = static_cast<uint8_t>(colour.green());
    picture.pixels[i + 2] = static_cast<uint8_t>(colour.blue());
  }
  std::string png;
  // A failed ASSERT leaves only this helper; the calling test runs on without the room.
  ASSERT_TRUE(platform::EncodePng(picture, png));
  ASSERT_TRUE(testsupport::WriteFileBytes(folder / "hallbg.png", png));
  *p.Images.Edit(1) = {"hallbg", (folder / "hallbg.png").string()};
  quendrel::Rroom& room = *p.Rooms.Edit(1);
  room.name = "hall";
  room.width = p.GameWidth;
  room.height = p.GameHeight;
  room.background = "hallbg";
}

TEST(RoomWindow, SizePerGameResolution) {
  // The client height is the view's height plus 115, and 320-wide games are shown doubled: 320 x
  // 200 gives 640 x (400 + 115) = 640 x 515, while 1024 x 768 gives 1024 x 883.
  const struct {
    int width, height;
    QSize client;
  } cases[] = {
      {320, 200, {640, 515}}, {320, 240, {640, 595}}, {640, 480, {640, 595}}, {800, 600, {800, 715}}, {1024, 768, {1024, 883}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    EXPECT_EQ(RoomWindow::ClientSize(c.width, c.height), c.client);
    // A new editor for each case, with the resolution set before the window opens, as the sizes
    // are checked right after opening.
    EditorHarness editor;
    editor.StartAndActivate();
    editor.project().GameWidth = c.width;
    editor.project().GameHeight = c.height;
    RoomWindow* window = OpenRoomWindow(editor);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->size(), c.client);
    EXPECT_EQ(window->view().size(), QSize(c.width * (c.width == 320 ? 2 : 1), c.height * (c.width == 320 ? 2 : 1)));
    EXPECT_EQ(window->findChild<QWidget*>("reslabel")->property("text").toString(),
              QString("%1x%2").arg(c.width).arg(c.height));
    // Cell sizes stay in game pixels even where the view is doubled: 320 / 32 = 10, not 20. They
    // can be fractions, as 800 / 64 = 12.5, hence the doubles.
    EXPECT_DOUBLE_EQ(window->state().WalkCellSize, c.width / 32.0);
    EXPECT_DOUBLE_EQ(window->state().FineWalkCellSize, c.width / 64.0);
    EXPECT_EQ(window->windowTitle(), UiText(210));
    EXPECT_EQ(window->mailboxTimer().interval(), 200);
    EXPECT_EQ(window->renderTimer().interval(), 15);
  }
}

TEST(RoomWindow, PositionKeysAndToggle) {
  EditorHarness editor("startup_german");  // stores "Raum Top" 40 and "Raum Left" 30
  editor.StartAndActivate();
  quendrel::MainWindow& form = editor.form();
  // The stored settings may already have opened the window, and the toggle below would then close
  // it.
  if (form.MdiChildByName("room")) form.Action("windowroom")->trigger();
  ASSERT_EQ(form.MdiChildByName("room"), nullptr);
  RoomWindow* window = OpenRoomWindow(editor);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->StartPosition(), QPoint(30, 40));
  EXPECT_EQ(form.Action("windowroom")->text(), UiText(37));
  // The parent widget is the MDI sub window, which carries the position; x is stored as "Raum
  // Left" and y as "Raum Top" on closing.
  window->parentWidget()->move(55, 66);
  form.Action("windowroom")->trigger();
  // Lets the pending events run, so that the closed window is gone before it is looked up.
  QTest::qWait(0);
  EXPECT_EQ(form.MdiChildByName("room"), nullptr);
  EXPECT_EQ(form.Action("windowroom")->text(), UiText(36));
  EXPECT_EQ(editor.ConfigValue("Raum Top"), "66");
  EXPECT_EQ(editor.ConfigValue("Raum Left"), "55");
}

TEST(RoomWindow, NoStoredPositionOpensAtOneOne) {
  EditorHarness editor;
  editor.StartAndActivate();
  RoomWindow* window = OpenRoomWindow(editor);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->StartPosition(), QPoint(1, 1));
  EXPECT_EQ(window->parentWidget()->pos(), QPoint(1, 1));
}

TEST(RoomWindow, MailboxOpensTheRoomAndFreeResetsIt) {
  testsupport::TempDir media;
  EditorHarness editor;
  editor.StartAndActivate();
  AddHall(editor, media.path(), QColor(30, 120, 200));
  quendrel::Project& p = editor.project();
  RoomWindow* window = OpenRoomWindow(editor);
  ASSERT_NE(window, nullptr);

  p.RoomRequest = "hall";
  // The window empties the request when it takes it, so an empty request is the signal that the
  // room has been handled.
  ASSERT_TRUE(QTest::qWaitFor([&] { return p.RoomRequest.empty(); }, 2000));
  EXPECT_EQ(window->windowTitle(), "Room (hall)");
  EXPECT_TRUE(window->state().RoomReady);
  EXPECT_EQ(window->cache().FindCachedImage("hallbg"), 1);
  EXPECT_EQ(ViewPixel(*window, 320, 300), QColor(30, 120, 200));
  // Opening a room only shows it and must not count as a change to the project.
  EXPECT_FALSE(p.ProjectModified);

  // While the editor is busy the mailbox waits and the view is black.
  p.EditorBusy = true;
  p.RoomRequest = "free";
  // 450 ms spans two of the 200 ms mailbox ticks, so a request still there was held back and not
  // merely unseen.
  QTest::qWait(450);
  EXPECT_EQ(p.RoomRequest, "free");
  EXPECT_EQ(ViewPixel(*window, 320, 300), QColor(0, 0, 0));
  p.EditorBusy = false;
  ASSERT_TRUE(QTest::qWaitFor([&] { return p.RoomRequest.empty(); }, 2000));
  EXPECT_EQ(window->windowTitle(), UiText(210));
  EXPECT_FALSE(window->state().RoomReady);
  EXPECT_EQ(window->cache().UsedCount(), 0);
  // Black again, this time because no room is shown: the editor is no longer busy.
  EXPECT_EQ(ViewPixel(*window, 320, 300), QColor(0, 0, 0));

  // An unknown room resets the window as "free" does.
  p.RoomRequest = "hall";
  ASSERT_TRUE(QTest::qWaitFor([&] { return window->state().RoomReady; }, 2000));
  p.RoomRequest = "nowhere";
  ASSERT_TRUE(QTest::qWaitFor([&] { return p.RoomRequest.empty(); }, 2000));
  EXPECT_FALSE(window->state().RoomReady);
}

TEST(RoomWindow, TheEditedRoomOutlivesTheWindowWhichStartsWithNoRoom) {
  testsupport::TempDir media;
  EditorHarness editor;
  editor.StartAndActivate();
  AddHall(editor, media.path(), QColor(1, 2, 3));
  quendrel::Rroom& second = *editor.project().Rooms.Edit(2);
  // The copy shares the background and differs only in its slot and name.
  second = editor.project().Rooms[1];
  second.name = "cellar";
  RoomWindow* window = OpenRoomWindow(editor);
  editor.project().RoomRequest = "cellar";
  ASSERT_TRUE(QTest::qWaitFor([&] { return window->state().RoomReady; }, 2000));
  editor.form().Action("windowroom")->trigger();
  QTest::qWait(0);
  window = OpenRoomWindow(editor);
  ASSERT_NE(window, nullptr);
  // The number of the edited room survives the closed window, but readiness and the cached
  // pictures do not: the new window shows nothing until a room is requested.
  EXPECT_EQ(window->state().EditedRoom, 2);
  EXPECT_FALSE(window->state().RoomReady);
  EXPECT_EQ(window->cache().UsedCount(), 0);
}

TEST(RoomWindow, AMissingPictureIsReportedOnceAfterTheDrawing) {
  testsupport::TempDir media;
  EditorHarness editor;
  editor.StartAndActivate();
  AddHall(editor, media.path(), QColor(1, 2, 3));
  quendrel::Project& p = editor.project();
  *p.Images.Edit(2) = {"gone", (media.path() / "gone.png").string()};
  quendrel::Robj& def = *p.Objects.Edit(1);
  // This definition names the missing picture too but is not placed in the hall; the character
  // below is.
  def.name = "ghost";
  def.width = def.height = 10;
  def.frames.Edit(1, 1)->image1 = "gone";
  quendrel::Rroomchar& hero = *p.RoomChars.Edit(1);
  quendrel::Rcharacter& c = *p.Characters.Edit(1);
  c.name = "hero";
  c.startZoom = 100;
  c.frames.Edit(1, 1)->image1 = "gone";
  hero.charName = "hero";
  hero.name = "hero1";
  hero.room = "hall";
  hero.x = hero.y = 10;
  hero.direction = 1;
  RoomWindow* window = OpenRoomWindow(editor);
  p.RoomRequest = "hall";
  ASSERT_TRUE(QTest::qWaitFor([&] { return window->state().RoomReady; }, 2000));
  // At 15 ms a frame this is about 13 drawings, each needing the missing picture, yet one message
  // is expected.
  QTest::qWait(200);  // many frames
  ASSERT_EQ(editor.messages.errors.size(), 1) << editor.messages.errors.join("\n").toStdString();
  EXPECT_EQ(editor.messages.errors[0], QString::fromStdString((media.path() / "gone.png").string()) + " is not existent.");
  // The definitions keep the picture's name, so reporting it loses no project data.
  EXPECT_EQ(p.Objects[1].frames(1, 1).image1, "gone");
  EXPECT_EQ(p.Characters[1].frames(1, 1).image1, "gone");
  EXPECT_FALSE(p.ProjectModified);
}

TEST(RoomWindow, RoomModesDropTheSelection) {
  EditorHarness editor;
  editor.StartAndActivate();
  RoomWindow* window = OpenRoomWindow(editor);
  window->state().RoomSelection = "obj3";
  window->state().PanelRefresh = "chr";
  editor.form().Action("togglewalkmap")->trigger();
  // Checked without a wait, because the window's tick takes the panel request and would empty it.
  EXPECT_EQ(window->state().RoomSelection, "free");
  EXPECT_EQ(window->state().PanelRefresh, "free");
}

TEST(RoomWindow, ADoubleClickOnARoomOfTheDemoShowsItDrawn) {
  testsupport::TempDir dir;
  EditorHarness editor("", {testsupport::WriteDemoProject(dir.path()).string()});
  editor.StartAndActivate();
  quendrel::MainWindow& form = editor.form();
  if (form.MdiChildByName("room")) form.Action("windowroom")->trigger();
  quendrel::GamePoolView& pool = *form.gamepool();
  quendrel::TreeNode* hall = nullptr;
  quendrel::TreeNode* rooms = editor.program().trees().game.Root(quendrel::kRoomCategory);
  for (int i = 0; i < rooms->ChildCount(); ++i)
    if (rooms->Child(i)->text == "hall") hall = rooms->Child(i);
  ASSERT_NE(hall, nullptr);
  // The node has to be revealed first: a tree gives no usable rectangle for an item inside a
  // collapsed branch.
  pool.Reveal(hall);
  const QPoint at = pool.tree()->visualRect(pool.itemModel()->IndexOf(hall)).center();
  QTest::mouseClick(pool.tree()->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(pool.tree()->viewport(), Qt::LeftButton, {}, at);
  RoomWindow* window = nullptr;
  ASSERT_TRUE(QTest::qWaitFor([&] {
    // Looked up anew on each pass, since the window exists only once the double click has taken
    // effect.
    window = qobject_cast<RoomWindow*>(form.MdiChildByName("room"));
    return window && window->state().RoomReady;
  }, 3000));
  EXPECT_EQ(window->windowTitle(), "Room (hall)");
  EXPECT_TRUE(editor.messages.errors.isEmpty()) << editor.messages.errors.join("\n").toStdString();
  // The demo's hall: its background, the door at (500, 200) and the hero standing at (200, 330).
  const QColor background = ViewPixel(*window, 100, 450);
  EXPECT_NE(background, QColor(0, 0, 0));
  // Both points lie inside the figures, 40 right and 80 below the door's corner and 24 right and
  // 50 below the hero's, so a colour unlike the background shows that they were drawn.
  EXPECT_NE(ViewPixel(*window, 540, 280), background);
  EXPECT_NE(ViewPixel(*window, 224, 380), background);
  // The picture is saved only when the variable is set; the test's result does not depend on it.
  if (const QByteArray out = qgetenv("QUENDREL_SCREENSHOT_DIR"); !out.isEmpty())
    form.grab().save(QString::fromLocal8Bit(out) + "/quendrel-room.png");
}

TEST(RoomWindow, TheProjectResetReopensAWindowOfAnotherResolutionAtTheNewSize) {
  EditorHarness editor;
  editor.StartAndActivate();
  editor.project().GameWidth = 800;
  editor.project().GameHeight = 600;
  // A QPointer turns null when its window is deleted, which tells a new window from a resized old
  // one.
  QPointer<RoomWindow> before = OpenRoomWindow(editor);
  ASSERT_EQ(before->size(), QSize(800, 715));
  editor.form().Action("projectNew")->trigger();
  QTest::qWait(0);
  EXPECT_TRUE(before.isNull());
  auto* after = qobject_cast<RoomWindow*>(editor.form().MdiChildByName("room"));
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(after->size(), QSize(640, 595));
  // The action still carries the text of an open window, as the reset closed one and opened
  // another.
  EXPECT_EQ(editor.form().Action("windowroom")->text(), UiText(37));
}

}  // namespace
