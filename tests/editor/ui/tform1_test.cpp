/*
 * Runs the editor's main window from start to close against a temporary configuration. A test
 * builds an EditorHarness, starts and activates it, triggers actions by name, and reads the result
 * from captions, the project, config.ini or the recorded messages. Tests that prepare files do so
 * before the start, and hooks on the form are set before the step that calls them. Requests and
 * flags in the project are picked up later by the windows, so those checks let the event loop run
 * instead of looking at once. The text table outlives a harness, so tests that switch to German
 * set English again.
 */
#include "editor/ui/tform1.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

#include "editor/checker/commandtable.h"
#include "editor/model/wordorder.h"
#include "editor/texts/uitexts.h"
#include "editor/ui/languagetoolstandin.h"
#include "editor/ui/mdistandin.h"
#include "editor/ui/tform12.h"
#include "editor/ui/tform13.h"
#include "editor/ui/uitext.h"
#include "platform/instance/instancelock.h"
#include "tests/editor/ui/editorharness.h"

namespace {

using quendrel::Answer;
using quendrel::UiText;
using testsupport::EditorHarness;

// Keeps the order of the menu bar, so a comparison with a list also checks the order of the menus.
QStringList MenuTitles(quendrel::TForm1& form) {
  QStringList titles;
  for (QAction* a : form.menuBar()->actions()) titles.append(a->text());
  return titles;
}

// Toggles carry their state in their caption, which makes this the usual way to check what an
// action would do next.
QString Caption(quendrel::TForm1& form, const char* action) { return form.Action(action)->text(); }

// The first two rows expect the same defaults, once without a fixture and once with startup_empty.
// The German row differs in each setting, so a value that is not read from the configuration shows
// up there.
TEST(TForm1Start, CaptionsWindowSizeAndWindowSetFromConfig) {
  struct Case {
    const char* fixture;
    const char* language;
    // Empty title and menus mean that the expected texts are looked up after the start. The table
    // is built before any editor has loaded German, so UiText could not supply them here.
    QString title;
    QStringList menus;
    QSize size;
    bool toolbar;
    // Form names of the windows expected to be open; the loop below requires the other entries of
    // kMdiWindows to be closed.
    std::vector<QString> openWindows;
    bool fit, backup;
    std::string openPath;
  };
  const Case cases[] = {
      {"", "EN", "Quendrel (New Project)", {"Project", "Insert", "Setup", "Window", "Help", "Language"},
       QSize(1024, 768), true, {}, true, true, ""},
      {"startup_empty", "EN", "Quendrel (New Project)", {"Project", "Insert", "Setup", "Window", "Help", "Language"},
       QSize(1024, 768), true, {}, true, true, ""},
      {"startup_german", "DE", "", {}, QSize(1100, 800), false, {"skriptwindow", "room"}, false, false,
       "/home/anna/Games"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    EditorHarness editor(c.fixture);
    editor.StartAndActivate();
    quendrel::TForm1& form = editor.form();
    EXPECT_EQ(editor.ConfigValue("Lang"), c.language);
    const QString title = c.title.isEmpty() ? "Quendrel (" + UiText(100) + ")" : c.title;
    EXPECT_EQ(form.windowTitle(), title);
    QStringList menus = c.menus;
    if (menus.isEmpty())
      for (int n : {10, 11, 12, 13, 14, 15}) menus.append(UiText(n));
    EXPECT_EQ(MenuTitles(form), menus);
    EXPECT_EQ(Caption(form, "projectOpen"), UiText(17));
    EXPECT_EQ(form.size(), c.size);
    EXPECT_EQ(!form.actions().ToolBar()->isHidden(), c.toolbar);
    EXPECT_EQ(Caption(form, "windowtoolbar"), UiText(c.toolbar ? 50 : 51));
    // An open window's toggle offers to hide it and a closed one's offers to show it, so existence
    // and caption are checked as a pair.
    for (const quendrel::MdiWindowSpec& w : quendrel::kMdiWindows) {
      const bool open = std::find(c.openWindows.begin(), c.openWindows.end(), w.formName) != c.openWindows.end();
      EXPECT_EQ(form.FindMdiChildByName(w.formName) >= 0, open) << w.formName;
      EXPECT_EQ(Caption(form, w.action), UiText(open ? w.hideText : w.showText)) << w.formName;
    }
    EXPECT_EQ(editor.project().gamesetup.fitimage, c.fit);
    EXPECT_EQ(editor.project().gamesetup.makebackup, c.backup);
    EXPECT_EQ(editor.project().LastOpenDir, c.openPath);
    // Taking settings over from the configuration writes into the project but must not count as an
    // edit, or a fresh start would already offer to save.
    EXPECT_FALSE(editor.project().ProjectModified);
    EXPECT_FALSE(form.Action("toolbarsave")->isEnabled());
    EXPECT_EQ(form.StatusText(0), UiText(6) + ": 0 |" + UiText(8) + ": 0 |" + UiText(7) + ": 0 |" + UiText(9) + ": 0");
    EXPECT_TRUE(editor.messages.errors.isEmpty());
    // The completion list must hold one word for each entry of the command table, sorted without
    // regard to letter case.
    const quendrel::CompletionList& commands = editor.project().CompletionLists[quendrel::kCommandWords];
    EXPECT_EQ(commands.Count(), static_cast<int>(quendrel::CommandTable().size()));
    EXPECT_TRUE(std::is_sorted(commands.Items().begin(), commands.Items().end(), quendrel::LessIgnoringCase));
  }
  // The last row switched the table to German and no harness is left to undo it, so English is put
  // back for the tests that follow.
  quendrel::AppUiTexts().SetLanguage("EN");
}

TEST(TForm1Start, RestoresAWindowAtItsStoredPositionAndMaximises) {
  EditorHarness editor("startup_german");
  editor.StartAndActivate();
  QWidget* room = editor.form().MdiChildByName("room");
  ASSERT_NE(room, nullptr);
  // The room form sits inside an MDI subwindow. Its own position is relative to that frame, so the
  // stored position is compared with the parent's.
  EXPECT_EQ(room->parentWidget()->pos(), QPoint(30, 40));
  quendrel::AppUiTexts().SetLanguage("EN");

  EditorHarness maxed;
  // Must be written before the start, which reads it. "max" has to win although a height is given
  // as well.
  testsupport::WriteFileBytes(maxed.configDir() / "config.ini", "Mainform = max\r\nMainform Height = 900\r\n");
  maxed.StartAndActivate();
  EXPECT_TRUE(maxed.form().isMaximized());
}

TEST(TForm1Start, ASecondEditorEndsAtOnceWithoutAWindow) {
  EditorHarness editor;
  platform::InstanceLock running;
  // The test plays the first editor by holding the lock in the harness's own runtime folder, so an
  // editor really running on the machine does not matter.
  ASSERT_EQ(running.Acquire("quendrel", editor.runtimeDir()), platform::InstanceLock::Result::Acquired);
  const auto before = QApplication::topLevelWidgets().size();
  EXPECT_FALSE(editor.Start());
  // An unchanged widget count shows that the refused start left no window behind, hidden ones
  // included.
  EXPECT_EQ(QApplication::topLevelWidgets().size(), before);
  EXPECT_TRUE(editor.messages.errors.isEmpty());
  EXPECT_FALSE(std::filesystem::exists(editor.configDir() / "config.ini"));

  // A running editor holds the lock until it ends.
  running.Release();
  {
    // The inner scope ends this editor before the test does. The lock object released above now
    // tries the new editor's runtime folder and must be turned away.
    EditorHarness first;
    ASSERT_TRUE(first.Start());
    EXPECT_EQ(running.Acquire("quendrel", first.runtimeDir()), platform::InstanceLock::Result::AlreadyRunning);
  }
}

// A path with a space arrives as two arguments when it is not quoted. With folder ending in "/My",
// the arguments folder and "Games/x.adv" are joined by a space to ".../My Games/x.adv", and the
// leading switch is skipped.
TEST(TForm1Start, CommandLineProject) {
  struct Case {
    std::vector<std::string> args;
    QString error;  // empty: opened
  };
  testsupport::TempDir games;
  // Two bytes are enough, because the hook set below replaces the real opening and nothing reads
  // the content.
  testsupport::WriteFileBytes(games / "My Games" / "x.adv", "PK");
  const std::string folder = (games / "My").string();
  const Case cases[] = {
      {{"-16bit"}, ""},
      {{"-16bit", folder, "Games/x.adv"}, ""},
      {{"bare.adv"}, ""},
      {{folder + " Games/x.ADV"}, QString::fromStdString(folder) + " Games/x.ADV " + UiText(151)},
      {{"-16bit", "nowhere.adv"}, "nowhere.adv " + UiText(116)},
  };
  for (const Case& c : cases) {
    EditorHarness editor("", c.args);
    // A name without a folder is expected to be found in the editor's folder, so the file has to
    // exist there before the start.
    testsupport::WriteFileBytes(editor.editorDir() / "bare.adv", "PK");
    editor.Start();
    std::vector<std::filesystem::path> opened;
    // Set between Start and activation: the form exists by now, and the project from the command
    // line has not been opened yet.
    editor.form().openProjectFile = [&](const std::filesystem::path& file) { opened.push_back(file); };
    editor.program().Show();
    QCoreApplication::processEvents();
    // Called by hand, since a window system may not activate a test window. If the event arrives
    // as well, the size check below still wants a single opening.
    editor.form().FormActivate();
    if (!c.error.isEmpty()) {
      EXPECT_EQ(editor.messages.errors, QStringList{c.error});
      EXPECT_TRUE(opened.empty());
      continue;
    }
    EXPECT_TRUE(editor.messages.errors.isEmpty());
    // A switch alone names no project, so neither an opening nor an error is expected.
    if (c.args.size() == 1 && c.args[0] == "-16bit") {
      EXPECT_TRUE(opened.empty());
      continue;
    }
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].filename(), c.args.back() == "bare.adv" ? "bare.adv" : "x.adv");
    // The project folder is the folder of the opened file, here ".../My Games" or the editor's
    // folder.
    EXPECT_EQ(editor.project().ProjectDir, opened[0].parent_path().string());
    EXPECT_TRUE(editor.project().OpenWithoutDialog);
  }
}

TEST(TForm1Windows, TogglesOpenAndCloseByFormName) {
  EditorHarness editor;
  editor.StartAndActivate();
  quendrel::TForm1& form = editor.form();
  for (const quendrel::MdiWindowSpec& w : quendrel::kMdiWindows) {
    SCOPED_TRACE(w.formName);
    form.Action(w.action)->trigger();
    ASSERT_GE(form.FindMdiChildByName(w.formName), 0);
    EXPECT_EQ(Caption(form, w.action), UiText(w.hideText));
    // The subwindow is moved to an unusual place so that the 7 and 9 read back from config.ini
    // come from this move, saved when the window closes.
    form.MdiChildByName(w.formName)->parentWidget()->move(7, 9);
    form.Action(w.action)->trigger();
    EXPECT_EQ(form.FindMdiChildByName(w.formName), -1);
    EXPECT_EQ(Caption(form, w.action), UiText(w.showText));
    EXPECT_EQ(editor.ConfigValue(std::string(w.configWord) + " Left"), "7");
    EXPECT_EQ(editor.ConfigValue(std::string(w.configWord) + " Top"), "9");
  }
  // A window closing by itself gives its toggle the "show" caption back.
  form.Action("windowitem")->trigger();
  form.MdiChildByName("itembox")->parentWidget()->close();
  EXPECT_EQ(Caption(form, "windowitem"), UiText(42));
  // The window is already gone, and closing it by name reports that with false.
  EXPECT_FALSE(form.CloseMdiChildByName("itembox"));
}

TEST(TForm1Windows, TheWindowsOpenAtExitOpenAtTheNextStart) {
  EditorHarness editor;
  editor.StartAndActivate();
  editor.form().Action("windowobject")->trigger();
  editor.form().Action("windowpreview")->trigger();
  // Closing the main window records which windows are open: "an" for an open one, "aus" for a
  // closed one.
  ASSERT_TRUE(editor.CloseMainForm());
  EXPECT_EQ(editor.ConfigValue("Objekt"), "an");
  EXPECT_EQ(editor.ConfigValue("Vorschau"), "an");
  EXPECT_EQ(editor.ConfigValue("Raum"), "aus");
  EXPECT_EQ(editor.ConfigValue("Mainform"), "normal");
  EXPECT_EQ(editor.ConfigValue("Mainform Width"), "1024");

  EditorHarness next;
  // Each harness has its own configuration folder, so the file is carried over by hand, before the
  // second editor starts and reads it.
  std::filesystem::copy_file(editor.configDir() / "config.ini", next.configDir() / "config.ini");
  next.StartAndActivate();
  for (const quendrel::MdiWindowSpec& w : quendrel::kMdiWindows) {
    // These are the form names behind windowobject and windowpreview; a name and its action need
    // not resemble each other.
    const bool open = std::string(w.formName) == "objbox" || std::string(w.formName) == "Form2";
    EXPECT_EQ(next.form().FindMdiChildByName(w.formName) >= 0, open) << w.formName;
  }
}

// A mailbox is a string in the project. The window that owns it takes the request and empties the
// string, which is the sign the test waits for before it asks what the window shows.
TEST(TForm1Windows, EachWindowTakesItsOwnMailbox) {
  EditorHarness editor;
  editor.StartAndActivate();
  quendrel::Project& p = editor.project();
  p.Objects.Edit(1)->name = "door";
  p.Rooms.Edit(1)->name = "hall";
  p.Cutscenes.Edit(1)->name = "intro";
  for (const char* action : {"windowobject", "windowroom", "windowskript", "windowitem"})
    editor.form().Action(action)->trigger();
  auto shown = [&](const char* form) {
    // The cast is unchecked and holds as long as these child windows are MdiStandIn objects. A
    // window of another class needs its own way of telling what it shows.
    return static_cast<quendrel::MdiStandIn*>(editor.form().MdiChildByName(form))->Shown();
  };
  p.ObjectRequest = "door";
  p.RoomRequest = "hall";
  p.ScriptRequest = "0intro";
  p.ItemRequest = "nothing";  // unknown: the window resets
  // qWaitFor runs the event loop while it waits, without which no window would get to look at its
  // mailbox.
  ASSERT_TRUE(QTest::qWaitFor([&] { return p.ObjectRequest.empty() && p.RoomRequest.empty(); }, 2000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return p.ScriptRequest.empty() && p.ItemRequest.empty(); }, 2000));
  EXPECT_EQ(shown("objbox"), "door");
  EXPECT_EQ(shown("room"), "hall");
  EXPECT_EQ(shown("skriptwindow"), "0intro");
  EXPECT_EQ(shown("itembox"), "");
  // "free" is a request of its own that clears the window, unlike an empty string, which means
  // that nothing is waiting.
  p.ObjectRequest = "free";
  ASSERT_TRUE(QTest::qWaitFor([&] { return p.ObjectRequest.empty(); }, 2000));
  EXPECT_EQ(shown("objbox"), "");

  // The room editor does nothing while the editor is busy.
  p.EditorBusy = true;
  p.RoomRequest = "free";
  // Nothing happening cannot be waited for with a condition, so a fixed time has to pass. It must
  // stay longer than the interval at which the window looks, or the check would prove nothing.
  QTest::qWait(450);
  EXPECT_EQ(p.RoomRequest, "free");
  EXPECT_EQ(shown("room"), "hall");
  p.EditorBusy = false;
  // The request was kept, not dropped, and is carried out once the editor is free.
  ASSERT_TRUE(QTest::qWaitFor([&] { return p.RoomRequest.empty(); }, 2000));
  EXPECT_EQ(shown("room"), "");
}

// The steps run on one form and build on each other. toolbardeep replaces the walk map mode left
// by the first step, then setupdeep, the menu item of the same mode, switches it off. The last two
// rows press one button twice: the first press finds the mode off, the second ends it.
TEST(TForm1RoomModes, AtMostOneModeWithCaptionsAndToolChecks) {
  EditorHarness editor;
  editor.StartAndActivate();
  quendrel::TForm1& form = editor.form();
  form.Action("windowroom")->trigger();
  auto* room = static_cast<quendrel::MdiStandIn*>(form.MdiChildByName("room"));
  struct Step {
    const char* action;  // menu item or tool button
    QStringList captions;  // togglewalkmap, setupdeep, setupitem, FXShapesein1
    std::vector<bool> checks;
  };
  const Step steps[] = {
      {"togglewalkmap", {UiText(56), UiText(57), UiText(59), UiText(473)}, {true, false, false, false}},
      {"toolbardeep", {UiText(55), UiText(58), UiText(59), UiText(473)}, {false, true, false, false}},
      {"setupdeep", {UiText(55), UiText(57), UiText(59), UiText(473)}, {false, false, false, false}},
      {"FXShapesein1", {UiText(55), UiText(57), UiText(59), UiText(474)}, {false, false, false, true}},
      {"setupitem", {UiText(55), UiText(57), UiText(60), UiText(473)}, {false, false, true, false}},
      {"toolbarfx", {UiText(55), UiText(57), UiText(59), UiText(474)}, {false, false, false, true}},
      {"toolbarfx", {UiText(55), UiText(57), UiText(59), UiText(473)}, {false, false, false, false}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.action);
    // Set again before each step, so "free" afterwards shows that this very step, switching on or
    // off, dropped the selection and asked for a refresh.
    room->RoomSelection = "obj3";
    room->PanelRefresh = "chr";
    form.Action(s.action)->trigger();
    EXPECT_EQ(room->RoomSelection, "free");
    EXPECT_EQ(room->PanelRefresh, "free");
    QStringList captions;
    for (const char* m : {"togglewalkmap", "setupdeep", "setupitem", "FXShapesein1"}) captions.append(Caption(form, m));
    EXPECT_EQ(captions, s.captions);
    std::vector<bool> checks;
    // Same mode order as the captions above, so column n of both lists describes the same mode.
    for (const char* t : {"toolbarwalkmap", "toolbardeep", "toolbaritemmap", "toolbarfx"})
      checks.push_back(form.Action(t)->isChecked());
    EXPECT_EQ(checks, s.checks);
  }
}

TEST(TForm1Language, SwitchingWritesTheSettingAndAsksForARestart) {
  EditorHarness editor;
  editor.StartAndActivate();
  quendrel::TForm1& form = editor.form();
  EXPECT_TRUE(form.Action("Action4")->isChecked());
  EXPECT_FALSE(form.Action("Action3")->isChecked());
  form.Action("Action4")->trigger();  // already English: nothing happens
  // Triggering a checkable action can flip its tick, so choosing the current language again must
  // leave it ticked.
  EXPECT_TRUE(form.Action("Action4")->isChecked());
  EXPECT_TRUE(editor.messages.notices.isEmpty());

  form.Action("Action3")->trigger();
  EXPECT_EQ(editor.ConfigValue("Lang"), "DE");
  EXPECT_TRUE(form.Action("Action3")->isChecked());
  EXPECT_FALSE(form.Action("Action4")->isChecked());
  ASSERT_EQ(editor.messages.notices.size(), 1);
  // The message comes from the new table at once; the captions change at the next start.
  EXPECT_EQ(editor.messages.notices[0], UiText(181));
  // The English sentence here would mean that the message was fetched before the table changed.
  EXPECT_NE(editor.messages.notices[0], "Please restart Quendrel!");
  EXPECT_EQ(Caption(form, "projectOpen"), "Open...");
  quendrel::AppUiTexts().SetLanguage("EN");
}

TEST(TForm1, SaveButtonFollowsTheModifiedFlag) {
  EditorHarness editor;
  editor.StartAndActivate();
  QAction* save = editor.form().Action("toolbarsave");
  EXPECT_FALSE(save->isEnabled());
  editor.project().ProjectModified = true;
  // The test sets the flag and tells the form nothing; the button follows while the event loop
  // runs, hence the wait.
  EXPECT_TRUE(QTest::qWaitFor([&] { return save->isEnabled(); }, 1000));
  editor.project().ProjectModified = false;
  EXPECT_TRUE(QTest::qWaitFor([&] { return !save->isEnabled(); }, 1000));
}

TEST(TForm1, StatusBarCountsAfterAClick) {
  EditorHarness editor;
  editor.StartAndActivate();
  editor.project().Rooms.Edit(1)->name = "hall";
  editor.project().Images.Edit(1)->name = "bg";
  // Planted so that the empty text at the end proves that the mouse move cleared it.
  editor.form().SetStatusHint("hint");
  // The names were written straight into the project, and the click is what brings the counts up
  // to date: one image and one room.
  QTest::mouseClick(editor.form().statusBar(), Qt::LeftButton);
  EXPECT_EQ(editor.form().StatusText(0), "IMAGES: 1 |SOUNDS: 0 |MUSIC: 0 |VIDEO: 0");
  EXPECT_EQ(editor.form().StatusText(1), "Item: 0 |Object: 0 |Character: 0 |Script: 0 |Room: 1");
  // The MDI area is a scroll area, so mouse events go to its viewport and not to the area itself.
  QTest::mouseMove(editor.form().findChild<QMdiArea*>("mdiArea")->viewport(), QPoint(50, 50));
  EXPECT_EQ(editor.form().StatusText(2), "");
}

TEST(TForm1, BusyPopupAndAboutBox) {
  EditorHarness editor;
  editor.StartAndActivate();
  quendrel::TForm1& form = editor.form();
  form.ShowBusyPopup("Building...");
  EXPECT_TRUE(editor.program().busyPopup().isVisible());
  EXPECT_EQ(editor.program().busyPopup().Text(), "Building...");
  EXPECT_EQ(editor.program().busyPopup().size(), QSize(248, 55));
  form.HideBusyPopup();
  EXPECT_FALSE(editor.program().busyPopup().isVisible());

  form.Action("helpabout")->trigger();
  EXPECT_TRUE(editor.program().about().isVisible());
  EXPECT_FALSE(form.isEnabled());
  QTest::mouseClick(editor.program().about().findChild<QPushButton*>("OK"), Qt::LeftButton);
  EXPECT_FALSE(editor.program().about().isVisible());
  EXPECT_TRUE(form.isEnabled());

  // The dialog-like windows disable the main window while they are shown.
  const std::pair<const char*, QWidget*> companions[] = {
      {"setupcommands", &editor.program().commandlist()},
      {"openfonts", &editor.program().fontwindow()},
      {"Sprachtool1", &editor.program().languagetool()},
      {"toolbarlanguage", &editor.program().languagetool()},
  };
  // Two of the actions open the same language tool. Each window is closed again within its turn,
  // so the main window is seen both disabled and enabled for each action.
  for (const auto& [action, window] : companions) {
    form.Action(action)->trigger();
    EXPECT_TRUE(window->isVisible()) << action;
    EXPECT_FALSE(form.isEnabled()) << action;
    window->close();
    EXPECT_TRUE(form.isEnabled()) << action;
  }
}

// Closing goes ahead after No, or after Yes with a save that succeeded. Cancel does not try to
// save, and a failed save counts as a wish to stay.
TEST(TForm1Close, UnsavedChangesQuestion) {
  struct Case {
    Answer answer;
    bool saveSucceeds;
    bool closed;
    int saves;
  };
  const Case cases[] = {
      {Answer::Yes, true, true, 1},
      {Answer::No, true, true, 0},
      {Answer::Cancel, true, false, 0},
      {Answer::Yes, false, false, 1},  // Save as cancelled: the editor stays open, nothing lost
  };
  for (const Case& c : cases) {
    EditorHarness editor;
    editor.StartAndActivate();
    int saves = 0;
    editor.form().saveProject = [&] {
      ++saves;
      return c.saveSucceeds;
    };
    editor.project().gamesetup.projectname = "Castle";
    editor.project().ProjectModified = true;
    // Queued before closing, because the question is asked and answered inside CloseMainForm.
    editor.messages.answers = {c.answer};
    EXPECT_EQ(editor.CloseMainForm(), c.closed);
    EXPECT_EQ(saves, c.saves);
    EXPECT_EQ(editor.messages.questions, QStringList{"Save changes for Castle ?"});
    // The file may exist from the start already, so the test also looks at Mainform, where "-1"
    // counts as not stored. Only a close that goes through may store the window state.
    EXPECT_EQ(std::filesystem::exists(editor.configDir() / "config.ini") &&
                  editor.ConfigValue("Mainform") != "-1",
              c.closed);
  }
}

TEST(TForm1, ScreenshotOfTheMainWindow) {
  EditorHarness editor;
  editor.StartAndActivate();
  editor.form().Action("windowroom")->trigger();
  editor.form().Action("windowskript")->trigger();
  const QPixmap shot = editor.form().grab();
  EXPECT_EQ(shot.size(), editor.form().size());
  // Without the variable the test just compares sizes and writes no file.
  if (const QByteArray dir = qgetenv("QUENDREL_SCREENSHOT_DIR"); !dir.isEmpty())
    shot.save(QString::fromLocal8Bit(dir) + "/quendrel-main.png");
}

}  // namespace
