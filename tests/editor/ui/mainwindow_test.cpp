/*
 * Runs a whole editor inside an EditorHarness and checks its main window from the outside:
 * start-up, child windows, request mailboxes, menus, saving and the dialogs around them. The usual
 * path is to build the harness, prepare its config or project, start it, trigger actions by name
 * and compare captions, status texts, config values and project fields. Questions, errors and file
 * dialogs go to recorders and lambdas, so answers have to be in place before the action that asks.
 * Windows that read project fields on a timer are awaited with qWaitFor. The UI text table
 * outlives a harness, so tests that switch to German set it back to EN.
 */
#include "editor/ui/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include "editor/ui/gamesettingsdialog.h"
#include <gtest/gtest.h>

#include "editor/editors/fonts/ui/fontwindow.h"
#include "editor/editors/verbs/ui/verbswindow.h"
#include "editor/checker/commandtable.h"
#include "editor/model/wordorder.h"
#include "editor/texts/uitexts.h"
#include "editor/languages/ui/languagetool.h"
#include "editor/pools/ui/gamepoolview.h"
#include "editor/pools/ui/mediapoolview.h"
#include "editor/editors/item/ui/itemwindow.h"
#include "editor/editors/object/ui/objectwindow.h"
#include "editor/editors/room/ui/roomwindow.h"
#include "editor/editors/script/ui/scriptwindow.h"
#include "editor/ui/qtfileprompter.h"
#include "editor/ui/missingfilesdialog.h"
#include "editor/ui/aboutbox.h"
#include "editor/ui/busypopup.h"
#include "editor/ui/uitext.h"
#include "platform/instance/instancelock.h"
#include "tests/editor/ui/editorharness.h"

namespace {

using quendrel::Answer;
using quendrel::UiText;
using testsupport::EditorHarness;

// Titles come in menu bar order, so comparing the list checks the order of the menus as well as
// their texts.
QStringList MenuTitles(quendrel::MainWindow& form) {
  QStringList titles;
  for (QAction* a : form.menuBar()->actions()) titles.append(a->text());
  return titles;
}

QString Caption(quendrel::MainWindow& form, const char* action) { return form.Action(action)->text(); }

// Each fixture is a stored config. The empty name and "startup_empty" must give the same defaults,
// while "startup_german" changes the language, size, tool bar, open windows and project options
// together.
TEST(MainWindowStart, CaptionsWindowSizeAndWindowSetFromConfig) {
  struct Case {
    const char* fixture;
    const char* language;
    // An empty title or menu list means that the expectation is built from the UI texts once the
    // editor has started.
    QString title;
    QStringList menus;
    QSize size;
    bool toolbar;
    // Form names expected to be open; the loop over kMdiWindows expects each window not listed
    // here to be closed.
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
    quendrel::MainWindow& form = editor.form();
    EXPECT_EQ(editor.ConfigValue("Lang"), c.language);
    // Read after the start because UiText answers in the language that the start has chosen; for
    // the German case text 100 is the German name of a new project.
    const QString title = c.title.isEmpty() ? "Quendrel (" + UiText(100) + ")" : c.title;
    EXPECT_EQ(form.windowTitle(), title);
    QStringList menus = c.menus;
    if (menus.isEmpty())
      for (int n : {10, 11, 12, 13, 14, 15}) menus.append(UiText(n));
    EXPECT_EQ(MenuTitles(form), menus);
    EXPECT_EQ(Caption(form, "projectOpen"), UiText(17));
    EXPECT_EQ(form.size(), c.size);
    // isHidden reports whether the bar itself was hidden, whatever the visibility of its parents,
    // so the result doesn't depend on the main window being on screen.
    EXPECT_EQ(!form.actions().ToolBar()->isHidden(), c.toolbar);
    EXPECT_EQ(Caption(form, "windowtoolbar"), UiText(c.toolbar ? 50 : 51));
    for (const quendrel::MdiWindowInfo& w : quendrel::kMdiWindows) {
      const bool open = std::find(c.openWindows.begin(), c.openWindows.end(), w.formName) != c.openWindows.end();
      // The lookup gives an index, or -1 when no such window is open, so 0 already counts as open.
      EXPECT_EQ(form.FindMdiChildByName(w.formName) >= 0, open) << w.formName;
      // A toggle's caption names what the next click will do: an open window carries its hide
      // text, a closed one its show text.
      EXPECT_EQ(Caption(form, w.action), UiText(open ? w.hideText : w.showText)) << w.formName;
    }
    EXPECT_EQ(editor.project().gamesetup.fitimage, c.fit);
    EXPECT_EQ(editor.project().gamesetup.makebackup, c.backup);
    EXPECT_EQ(editor.project().LastOpenDir, c.openPath);
    EXPECT_FALSE(editor.project().ProjectModified);
    EXPECT_FALSE(form.Action("toolbarsave")->isEnabled());
    // The text numbers run 6, 8, 7, 9 rather than upwards; this is the order of the four counts in
    // the status bar.
    EXPECT_EQ(form.StatusText(0), UiText(6) + ": 0 |" + UiText(8) + ": 0 |" + UiText(7) + ": 0 |" + UiText(9) + ": 0");
    EXPECT_TRUE(editor.messages.errors.isEmpty());
    const quendrel::CompletionList& commands = editor.project().CompletionLists[quendrel::kCommandWords];
    EXPECT_EQ(commands.Count(), static_cast<int>(quendrel::CommandTable().size()));
    // The check uses the case-ignoring comparison on purpose: a plain comparison of bytes would
    // expect all capitals before the small letters.
    EXPECT_TRUE(std::is_sorted(commands.Items().begin(), commands.Items().end(), quendrel::LessIgnoringCase));
  }
  // The German case ran last and left its table active; later tests compare with literal English
  // captions.
  quendrel::AppUiTexts().SetLanguage("EN");
}

TEST(MainWindowStart, RestoresAWindowAtItsStoredPositionAndMaximises) {
  EditorHarness editor("startup_german");
  editor.StartAndActivate();
  QWidget* room = editor.form().MdiChildByName("room");
  ASSERT_NE(room, nullptr);
  // The stored position belongs to the MDI frame, which is the parent of the form widget; the
  // form's own position is relative to that frame.
  EXPECT_EQ(room->parentWidget()->pos(), QPoint(30, 40));
  quendrel::AppUiTexts().SetLanguage("EN");

  EditorHarness maxed;
  // Written between constructing the harness and starting it, since the start reads the file. The
  // stored height must not keep the window from being maximised.
  testsupport::WriteFileBytes(maxed.configDir() / "config.ini", "Mainform = max\r\nMainform Height = 900\r\n");
  maxed.StartAndActivate();
  EXPECT_TRUE(maxed.form().isMaximized());
}

TEST(MainWindowStart, ASecondEditorEndsAtOnceWithoutAWindow) {
  EditorHarness editor;
  platform::InstanceLock running;
  // Takes the lock under the same name and in the same runtime directory as the harness, so the
  // start below finds it held.
  ASSERT_EQ(running.Acquire("quendrel", editor.runtimeDir()), platform::InstanceLock::Result::Acquired);
  // Counted after the harness exists, so a difference can come only from the refused start.
  const auto before = QApplication::topLevelWidgets().size();
  EXPECT_FALSE(editor.Start());
  EXPECT_EQ(QApplication::topLevelWidgets().size(), before);
  EXPECT_TRUE(editor.messages.errors.isEmpty());
  // A start that is refused must not write settings either, as they belong to the editor already
  // running.
  EXPECT_FALSE(std::filesystem::exists(editor.configDir() / "config.ini"));

  // A running editor holds the lock until it ends.
  running.Release();
  {
    EditorHarness first;
    // Start alone, without showing the window, is enough to hold the lock. The block ends the
    // harness after the check.
    ASSERT_TRUE(first.Start());
    EXPECT_EQ(running.Acquire("quendrel", first.runtimeDir()), platform::InstanceLock::Result::AlreadyRunning);
  }
}

// Covers how arguments become a project path: switches are skipped, a path split at a space is
// joined again, and a bare file name is found in the editor's directory.
TEST(MainWindowStart, CommandLineProject) {
  struct Case {
    std::vector<std::string> args;
    std::string opened;  // project name after the start; empty: none opened
    QString error;
  };
  testsupport::TempDir games;
  testsupport::WriteProject(games / "My Games" / "x.adv", "x", [](quendrel::Project& p) { p.Rooms.Edit(1)->name = "hall"; });
  testsupport::WriteFileBytes(games / "broken.adv", "PK");
  // Ends in the middle of the folder name "My Games". The arguments ".../My" and "Games/x.adv"
  // have to be joined with a space to give ".../My Games/x.adv".
  const std::string folder = (games / "My").string();
  // An empty error means that no message may appear. A lone switch opens nothing and is no error;
  // the ending .ADV is answered with text 151, while the absent nowhere.adv gets text 116.
  const Case cases[] = {
      {{"-16bit"}, "", ""},
      {{"-16bit", folder, "Games/x.adv"}, "x", ""},
      {{"bare.adv"}, "bare", ""},
      {{folder + " Games/x.ADV"}, "", QString::fromStdString(folder) + " Games/x.ADV " + UiText(151)},
      {{"-16bit", "nowhere.adv"}, "", "nowhere.adv " + UiText(116)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.back());
    EditorHarness editor("", c.args);
    // Each harness has its own editor directory, so the file is written anew for each case, before
    // the start that may open it.
    testsupport::WriteProject(editor.editorDir() / "bare.adv", "bare");
    editor.StartAndActivate();
    EXPECT_EQ(editor.messages.errors, c.error.isEmpty() ? QStringList() : QStringList{c.error});
    const quendrel::Project& p = editor.project();
    // Holds for every case, so the flag has to be down again after a failed open or no open at
    // all.
    EXPECT_FALSE(p.OpenWithoutDialog);
    if (c.opened.empty()) {
      // Text 100 doubles as the name of a project that hasn't been saved; together with the empty
      // ProjectDir it shows that nothing was loaded.
      EXPECT_EQ(p.ProjectName(), quendrel::GetLangText(100));
      EXPECT_TRUE(p.ProjectDir.empty());
      continue;
    }
    EXPECT_EQ(p.ProjectName(), c.opened);
    EXPECT_EQ(editor.form().windowTitle(), QString::fromStdString("Quendrel (" + c.opened + ")"));
    EXPECT_EQ(editor.form().StatusText(2), UiText(103));
    EXPECT_FALSE(p.ProjectModified);
    EXPECT_FALSE(p.EditorBusy);
    EXPECT_EQ(p.LastOpenDir, p.ProjectDir);
    EXPECT_EQ(p.EditorDir, editor.editorDir().string());
    // Opening a project replaces its data but must leave the command words complete.
    EXPECT_EQ(p.CompletionLists[quendrel::kCommandWords].Count(), static_cast<int>(quendrel::CommandTable().size()));
  }
  // A file that is no project is reported; the editor goes on with the new project.
  EditorHarness editor("", {(games / "broken.adv").string()});
  editor.StartAndActivate();
  EXPECT_EQ(editor.messages.errors.size(), 1);
  EXPECT_EQ(editor.project().ProjectName(), quendrel::GetLangText(100));
  // The failing path has to lower the busy flag too, because windows don't serve their mailboxes
  // while it is set.
  EXPECT_FALSE(editor.project().EditorBusy);
}

TEST(MainWindowWindows, TogglesOpenAndCloseByFormName) {
  EditorHarness editor;
  editor.StartAndActivate();
  quendrel::MainWindow& form = editor.form();
  for (const quendrel::MdiWindowInfo& w : quendrel::kMdiWindows) {
    SCOPED_TRACE(w.formName);
    // The same action opens and closes: the first trigger creates the window, the second one
    // closes it and stores its position.
    form.Action(w.action)->trigger();
    ASSERT_GE(form.FindMdiChildByName(w.formName), 0);
    EXPECT_EQ(Caption(form, w.action), UiText(w.hideText));
    // Two different numbers, so that mixing up Left and Top would show: x = 7 must arrive under
    // "Left" and y = 9 under "Top".
    form.MdiChildByName(w.formName)->parentWidget()->move(7, 9);
    form.Action(w.action)->trigger();
    EXPECT_EQ(form.FindMdiChildByName(w.formName), -1);
    EXPECT_EQ(Caption(form, w.action), UiText(w.showText));
    EXPECT_EQ(editor.ConfigValue(std::string(w.configWord) + " Left"), "7");
    EXPECT_EQ(editor.ConfigValue(std::string(w.configWord) + " Top"), "9");
  }
  // A window closing by itself gives its toggle the "show" caption back.
  form.Action("windowitem")->trigger();
  // Closes the frame directly instead of going through the action, as the window's own close
  // button would.
  form.MdiChildByName("itembox")->parentWidget()->close();
  EXPECT_EQ(Caption(form, "windowitem"), UiText(42));
  // Nothing is left to close, which the call reports with false.
  EXPECT_FALSE(form.CloseMdiChildByName("itembox"));
}

TEST(MainWindowWindows, TheWindowsOpenAtExitOpenAtTheNextStart) {
  EditorHarness editor;
  editor.StartAndActivate();
  editor.form().Action("windowobject")->trigger();
  editor.form().Action("windowpreview")->trigger();
  // The window states are read from the config below, and closing the main form is what writes
  // them.
  ASSERT_TRUE(editor.CloseMainForm());
  // The config keeps its German words in either language: "an" for an open window, "aus" for a
  // closed one.
  EXPECT_EQ(editor.ConfigValue("Objekt"), "an");
  EXPECT_EQ(editor.ConfigValue("Vorschau"), "an");
  EXPECT_EQ(editor.ConfigValue("Raum"), "aus");
  EXPECT_EQ(editor.ConfigValue("Mainform"), "normal");
  EXPECT_EQ(editor.ConfigValue("Mainform Width"), "1024");

  EditorHarness next;
  // Carries the settings over to a second harness, which has a config directory of its own; the
  // copy must be there before the start.
  std::filesystem::copy_file(editor.configDir() / "config.ini", next.configDir() / "config.ini");
  next.StartAndActivate();
  for (const quendrel::MdiWindowInfo& w : quendrel::kMdiWindows) {
    // The form names behind the two actions triggered above: windowobject opens "objbox" and
    // windowpreview opens "Form2".
    const bool open = std::string(w.formName) == "objbox" || std::string(w.formName) == "Form2";
    EXPECT_EQ(next.form().FindMdiChildByName(w.formName) >= 0, open) << w.formName;
  }
}

// A request is a name put into a project field. The window responsible for that field picks it up,
// shows the entry and empties the field, so an empty field means that the request was served.
TEST(MainWindowWindows, EachWindowTakesItsOwnMailbox) {
  EditorHarness editor;
  editor.StartAndActivate();
  quendrel::Project& p = editor.project();
  p.Objects.Edit(1)->name = "door";
  p.Rooms.Edit(1)->name = "hall";
  p.Cutscenes.Edit(1)->name = "intro";
  // All four windows must be open before the requests are set, since each one polls its own field.
  for (const char* action : {"windowobject", "windowroom", "windowskript", "windowitem"})
    editor.form().Action(action)->trigger();
  // Finds out what a window shows by its real type, because each keeps its entry in a different
  // place. The result is empty when nothing is shown. Names are stored in code page 1252 and
  // converted for the comparison.
  auto shown = [&](const char* form) -> QString {
    QWidget* window = editor.form().MdiChildByName(form);
    if (auto* room = qobject_cast<quendrel::RoomWindow*>(window))
      return room->state().RoomReady ? quendrel::FromCp1252(p.Rooms[room->state().EditedRoom].name) : QString();
    if (auto* object = qobject_cast<quendrel::ObjectWindow*>(window))
      return object->editor().Shown() ? quendrel::FromCp1252(p.Objects[object->editor().entry()].name) : QString();
    if (auto* item = qobject_cast<quendrel::ItemWindow*>(window))
      return item->editor().Shown() ? quendrel::FromCp1252(p.Items[item->editor().entry()].name) : QString();
    if (auto* script = qobject_cast<quendrel::ScriptWindow*>(window))
      return quendrel::FromCp1252(script->CurrentScriptId());
    return QString();
  };
  p.ObjectRequest = "door";
  p.RoomRequest = "hall";
  // Script requests carry a digit in front of the name: the cutscene "intro" is asked for as
  // "0intro", and the script window reports the same id back.
  p.ScriptRequest = "0intro";
  p.ItemRequest = "nothing";  // unknown: the window resets
  // The windows react on timers, so the test lets the event loop run until the fields are empty,
  // for at most two seconds.
  ASSERT_TRUE(QTest::qWaitFor([&] { return p.ObjectRequest.empty() && p.RoomRequest.empty(); }, 2000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return p.ScriptRequest.empty() && p.ItemRequest.empty(); }, 2000));
  EXPECT_EQ(shown("objbox"), "door");
  EXPECT_EQ(shown("room"), "hall");
  EXPECT_EQ(shown("skriptwindow"), "0intro");
  EXPECT_EQ(shown("itembox"), "");
  // "free" is the word for showing no entry; it resets the window just as an unknown name does.
  p.ObjectRequest = "free";
  ASSERT_TRUE(QTest::qWaitFor([&] { return p.ObjectRequest.empty(); }, 2000));
  EXPECT_EQ(shown("objbox"), "");

  // The room editor does nothing while the editor is busy.
  p.EditorBusy = true;
  p.RoomRequest = "free";
  // Gives the timer time to fire. The request must then still be waiting, neither served nor
  // thrown away.
  QTest::qWait(450);
  EXPECT_EQ(p.RoomRequest, "free");
  EXPECT_EQ(shown("room"), "hall");
  p.EditorBusy = false;
  // The request isn't set a second time: the one kept back during the busy phase is served once
  // the flag falls.
  ASSERT_TRUE(QTest::qWaitFor([&] { return p.RoomRequest.empty(); }, 2000));
  EXPECT_EQ(shown("room"), "");
}

// Room modes exclude each other, and each can be switched from a menu item or a tool button. Both
// ways must leave the same captions and check marks.
TEST(MainWindowRoomModes, AtMostOneModeWithCaptionsAndToolChecks) {
  EditorHarness editor;
  editor.StartAndActivate();
  quendrel::MainWindow& form = editor.form();
  form.Action("windowroom")->trigger();
  // A reference into the open room window, so the window has to stay open for the rest of the
  // test.
  quendrel::RoomEditorState& room = static_cast<quendrel::RoomWindow*>(form.MdiChildByName("room"))->state();
  struct Step {
    const char* action;  // menu item or tool button
    QStringList captions;  // togglewalkmap, setupdeep, setupitem, FXShapesein1
    // Checked states of toolbarwalkmap, toolbardeep, toolbaritemmap and toolbarfx, in this order.
    std::vector<bool> checks;
  };
  // The steps share one window and build on each other, so their order matters. The second step
  // turns the walk map off (caption 56 back to 55) and depth on (57 to 58); the third uses the
  // menu item to turn the same depth mode off. The last two press one button twice, which leaves
  // no mode active.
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
    // Set to something other than "free" before each step, so the checks prove that switching a
    // mode off clears the selection and panel as well.
    room.RoomSelection = "obj3";
    room.PanelRefresh = "chr";
    form.Action(s.action)->trigger();
    EXPECT_EQ(room.RoomSelection, "free");
    EXPECT_EQ(room.PanelRefresh, "free");
    QStringList captions;
    for (const char* m : {"togglewalkmap", "setupdeep", "setupitem", "FXShapesein1"}) captions.append(Caption(form, m));
    EXPECT_EQ(captions, s.captions);
    std::vector<bool> checks;
    for (const char* t : {"toolbarwalkmap", "toolbardeep", "toolbaritemmap", "toolbarfx"})
      checks.push_back(form.Action(t)->isChecked());
    EXPECT_EQ(checks, s.checks);
  }
}

// Action4 is the entry for English and Action3 the one for German; exactly one of them is checked
// at a time.
TEST(MainWindowLanguage, SwitchingWritesTheSettingAndAsksForARestart) {
  EditorHarness editor;
  editor.StartAndActivate();
  quendrel::MainWindow& form = editor.form();
  EXPECT_TRUE(form.Action("Action4")->isChecked());
  EXPECT_FALSE(form.Action("Action3")->isChecked());
  form.Action("Action4")->trigger();  // already English: nothing happens
  EXPECT_TRUE(form.Action("Action4")->isChecked());
  EXPECT_TRUE(editor.messages.notices.isEmpty());

  form.Action("Action3")->trigger();
  EXPECT_EQ(editor.ConfigValue("Lang"), "DE");
  EXPECT_TRUE(form.Action("Action3")->isChecked());
  EXPECT_FALSE(form.Action("Action4")->isChecked());
  ASSERT_EQ(editor.messages.notices.size(), 1);
  // The message comes from the new table at once; the captions change at the next start.
  EXPECT_EQ(editor.messages.notices[0], UiText(181));
  // The check before would also pass if the table had stayed English, as both sides would be the
  // same text. Ruling out the English sentence shows that the table really changed.
  EXPECT_NE(editor.messages.notices[0], "Please restart Quendrel!");
  // Captions were set during the start and stay English, although UiText already answers in
  // German.
  EXPECT_EQ(Caption(form, "projectOpen"), "Open...");
  quendrel::AppUiTexts().SetLanguage("EN");
}

TEST(MainWindow, SaveButtonFollowsTheModifiedFlag) {
  EditorHarness editor;
  editor.StartAndActivate();
  QAction* save = editor.form().Action("toolbarsave");
  EXPECT_FALSE(save->isEnabled());
  // The field is set without any action or call to the window, so the button gets up to a second
  // to catch up, in both directions.
  editor.project().ProjectModified = true;
  EXPECT_TRUE(QTest::qWaitFor([&] { return save->isEnabled(); }, 1000));
  editor.project().ProjectModified = false;
  EXPECT_TRUE(QTest::qWaitFor([&] { return !save->isEnabled(); }, 1000));
}

TEST(MainWindow, StatusBarCountsAfterAClick) {
  EditorHarness editor;
  editor.StartAndActivate();
  // Entries put straight into the project don't refresh the status bar; the click on it below
  // brings the counts up to date.
  editor.project().Rooms.Edit(1)->name = "hall";
  editor.project().Images.Edit(1)->name = "bg";
  editor.form().SetStatusHint("hint");
  QTest::mouseClick(editor.form().statusBar(), Qt::LeftButton);
  EXPECT_EQ(editor.form().StatusText(0), "IMAGES: 1 |SOUNDS: 0 |MUSIC: 0 |VIDEO: 0");
  EXPECT_EQ(editor.form().StatusText(1), "Item: 0 |Object: 0 |Character: 0 |Script: 0 |Room: 1");
  // Moving the mouse over the work area clears the hint set above. The viewport is the target
  // because it receives the mouse events of a scroll area.
  QTest::mouseMove(editor.form().findChild<QMdiArea*>("mdiArea")->viewport(), QPoint(50, 50));
  EXPECT_EQ(editor.form().StatusText(2), "");
}

TEST(MainWindow, BusyPopupAndAboutBox) {
  EditorHarness editor;
  editor.StartAndActivate();
  quendrel::MainWindow& form = editor.form();
  // The popup is shown and hidden by two separate calls; the main window passes the text on to the
  // popup held by the program.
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
  for (const auto& [action, window] : companions) {
    form.Action(action)->trigger();
    EXPECT_TRUE(window->isVisible()) << action;
    EXPECT_FALSE(form.isEnabled()) << action;
    window->close();
    EXPECT_TRUE(form.isEnabled()) << action;
  }
}

// The question comes before closing, New and Open. Yes saves first, No discards, Cancel stops the
// command; a save dialog that is cancelled after Yes must stop it too, or the changes would be
// lost.
TEST(MainWindowFiles, UnsavedChangesQuestion) {
  struct Case {
    const char* command;  // a menu action, or "close" for closing the main window
    Answer answer;
    // False makes the save dialog return an empty path, which stands for cancelling it.
    bool saveAsChooses;
    bool goesOn;
  };
  // Compare the two Yes cases of "close": with a chosen path the file is written and the window
  // closes; with a cancelled dialog neither happens.
  const Case cases[] = {
      {"close", Answer::Yes, true, true},       {"close", Answer::No, true, true},
      {"close", Answer::Cancel, true, false},   {"close", Answer::Yes, false, false},
      {"projectNew", Answer::Yes, true, true},  {"projectNew", Answer::No, true, true},
      {"projectNew", Answer::Cancel, true, false}, {"projectNew", Answer::Yes, false, false},
      {"projectOpen", Answer::Yes, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " " + std::to_string(static_cast<int>(c.answer)) +
                 (c.saveAsChooses ? "" : " save as cancelled"));
    EditorHarness editor;
    editor.StartAndActivate();
    const auto saved = editor.editorDir() / "saved" / "Castle.adv";
    std::filesystem::create_directories(saved.parent_path());
    int saveDialogs = 0;
    // The project has no file yet, so answering Yes leads to this dialog. It counts its calls and
    // checks that the project's name is offered as the file name.
    editor.program().prompter().saveDialog = [&](const QString&, const QString& name) {
      ++saveDialogs;
      EXPECT_EQ(name, "Castle");
      return c.saveAsChooses ? quendrel::PathToQString(saved) : QString();
    };
    editor.program().prompter().openDialog = [](const QString&) { return QString(); };
    editor.project().gamesetup.projectname = "Castle";
    editor.project().Rooms.Edit(1)->name = "hall";
    editor.project().ProjectModified = true;
    // Queued before the command runs, because the question is answered while the command is still
    // executing.
    editor.messages.answers = {c.answer};

    bool closed = false;
    if (std::string(c.command) == "close")
      closed = editor.CloseMainForm();
    else
      editor.form().Action(c.command)->trigger();
    // Comparing the whole list also proves that the question is asked once, not again after the
    // save dialog.
    EXPECT_EQ(editor.messages.questions, QStringList{"Save changes for Castle ?"});
    EXPECT_EQ(saveDialogs, c.answer == Answer::Yes ? 1 : 0);
    const bool wrote = c.answer == Answer::Yes && c.saveAsChooses;
    EXPECT_EQ(std::filesystem::exists(saved), wrote);
    if (std::string(c.command) == "close") {
      EXPECT_EQ(closed, c.goesOn);
      EXPECT_EQ(editor.ConfigValue("Mainform") != "-1", c.goesOn);  // written only when closing
    } else {
      // New went on: the project is a new, unmodified one; otherwise nothing was lost.
      EXPECT_EQ(editor.project().Rooms.UsedCount(), c.goesOn ? 0 : 1);
      // Example: New, answered Yes with the dialog cancelled, has goesOn and wrote both false, so
      // the room is still there and the project still counts as modified.
      EXPECT_EQ(editor.project().ProjectModified, !c.goesOn && !wrote);
      EXPECT_TRUE(editor.form().isVisible());
    }
  }
}

TEST(MainWindowFiles, OpenSaveAndSaveAsThroughTheMenu) {
  EditorHarness editor;
  editor.StartAndActivate();
  testsupport::TempDir dir;
  testsupport::WriteProject(dir / "Castle.adv", "Castle", [](quendrel::Project& p) {
    p.Rooms.Edit(1)->name = "hall";
    p.Languages[1].name = "Deutsch";
  });
  editor.program().prompter().openDialog = [&](const QString&) { return quendrel::PathToQString(dir / "Castle.adv"); };
  editor.form().Action("toolbaropen")->trigger();
  quendrel::Project& p = editor.project();
  ASSERT_EQ(p.ProjectName(), "Castle");
  EXPECT_EQ(editor.form().windowTitle(), "Quendrel (Castle)");
  EXPECT_EQ(editor.form().StatusText(1), "Item: 0 |Object: 0 |Character: 0 |Script: 0 |Room: 1");
  // Opening a project also refills the language tool, although that window hasn't been shown.
  EXPECT_EQ(editor.program().languagetool().sprache->currentText(), "Deutsch");

  p.Rooms.Edit(2)->name = "cellar";
  p.ProjectModified = true;
  // The project came from a file, so Save writes back to it; the save dialog gets its answer
  // further down, for Save As.
  editor.form().Action("projectsave")->trigger();
  EXPECT_FALSE(p.ProjectModified);
  EXPECT_EQ(editor.form().StatusText(2), UiText(104));
  EXPECT_TRUE(std::filesystem::exists(editor.configDir() / "backups"));  // backups are on by default

  editor.program().prompter().saveDialog = [&](const QString&, const QString&) {
    return quendrel::PathToQString(dir / "Keep.adv");
  };
  editor.form().Action("projectsaveunder")->trigger();
  // Save As renames the project after the chosen file: Keep.adv makes it "Keep".
  EXPECT_EQ(p.ProjectName(), "Keep");
  EXPECT_EQ(editor.form().windowTitle(), "Quendrel (Keep)");

  editor.form().Action("projectNew")->trigger();
  EXPECT_EQ(p.Rooms.UsedCount(), 0);
  EXPECT_EQ(editor.program().trees().game.Count(), 5);
  editor.program().prompter().openDialog = [&](const QString&) { return quendrel::PathToQString(dir / "Keep.adv"); };
  editor.form().Action("projectOpen")->trigger();
  // Two rooms show that Save As wrote the current state: "hall" from the first file and "cellar"
  // added afterwards.
  EXPECT_EQ(p.Rooms.UsedCount(), 2);
}

// Both files are missing at their stored paths, but an image with the same name lies in another
// folder. Choosing that folder must repair the image and leave the sound alone.
TEST(MainWindowFiles, MissingFilesDialog) {
  testsupport::TempDir dir;
  testsupport::WriteProject(dir / "games" / "Castle.adv", "Castle", [](quendrel::Project& p) {
    *p.Images.Edit(1) = {"door", "/nowhere/door.png"};
    *p.Sounds.Edit(1) = {"knock", "/nowhere/knock.wav"};
  });
  testsupport::WriteFileBytes(dir / "media" / "door.png", "png");
  EditorHarness editor("", {(dir / "games" / "Castle.adv").string()});
  // Start and show are separate here so that the folder dialog's answer is set before the window
  // appears, which is when the missing files dialog comes up.
  editor.Start();
  editor.program().prompter().fileInFolderDialog = [&] { return quendrel::PathToQString(dir / "media" / "door.png"); };
  editor.ShowAndActivate();
  quendrel::MissingFilesDialog& dialog = editor.program().missingfiles();
  ASSERT_TRUE(dialog.isVisible());
  EXPECT_TRUE(editor.project().EditorBusy);
  EXPECT_FALSE(editor.form().isEnabled());
  EXPECT_EQ(dialog.missimages->count(), 2);
  EXPECT_EQ(dialog.Label3->text(), "(2)");
  EXPECT_EQ(dialog.extra, (QStringList{"I/nowhere/door.png", "S/nowhere/knock.wav"}));

  QTest::mouseClick(dialog.findChild<QPushButton*>("Button1"), Qt::LeftButton);
  // The chosen folder holds door.png but no knock.wav, so the list shrinks from two entries to
  // one.
  EXPECT_EQ(dialog.missimages->count(), 1);
  EXPECT_EQ(dialog.Label3->text(), "(1)");
  EXPECT_EQ(dialog.newfolder->count(), 1);
  EXPECT_EQ(editor.project().Images[1].path, (dir / "media" / "door.png").string());
  EXPECT_TRUE(editor.project().ProjectModified);

  dialog.close();  // closing acts as OK
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_FALSE(editor.project().EditorBusy);
  EXPECT_TRUE(editor.form().isEnabled());
  // A file that wasn't found keeps its old path; closing the dialog doesn't drop the entry.
  EXPECT_EQ(editor.project().Sounds[1].path, "/nowhere/knock.wav");
}

TEST(MainWindow, ScreenshotOfTheMainWindow) {
  testsupport::TempDir dir;
  EditorHarness editor("", {testsupport::WriteDemoProject(dir.path()).string()});
  editor.StartAndActivate();
  EXPECT_EQ(editor.form().windowTitle(), "Quendrel (Demo)");
  QTest::mouseClick(editor.form().gamepool()->showAllButton(), Qt::LeftButton);
  QTest::mouseClick(editor.form().mediapool()->showAllButton(), Qt::LeftButton);
  editor.form().Action("windowroom")->trigger();
  editor.form().Action("windowskript")->trigger();
  // grab renders the widget into a pixmap, so the size check works whether or not a picture is to
  // be kept.
  const QPixmap shot = editor.form().grab();
  EXPECT_EQ(shot.size(), editor.form().size());
  editor.form().Action("setupgame")->trigger();
  const QPixmap settings = editor.program().gamesetup().grab();
  EXPECT_FALSE(settings.isNull());
  // Pictures are written only when the environment variable names a directory; without it the test
  // still checks that both windows can be rendered.
  if (const QByteArray dir = qgetenv("QUENDREL_SCREENSHOT_DIR"); !dir.isEmpty()) {
    shot.save(QString::fromLocal8Bit(dir) + "/quendrel-main.png");
    settings.save(QString::fromLocal8Bit(dir) + "/quendrel-settings.png");
  }
}

}  // namespace
