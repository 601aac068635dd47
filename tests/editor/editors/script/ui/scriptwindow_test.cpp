/*
 * Drives the script window inside a running editor with simulated keys, clicks and clipboard text,
 * and checks mostly what the project holds afterwards. A request id goes into the project's
 * ScriptRequest; when the window polls that mailbox it loads the named script, and from then on
 * edits in the text go straight into the project without a save step. Moving to another script or
 * closing the window ends the work on the open one and records it among the recent scripts or
 * settings. Closing deletes the window later through the event loop, so tests that reopen it first
 * flush the deferred deletions and then fetch a new pointer.
 */
#include "editor/editors/script/ui/scriptwindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>

#include "editor/editors/script/ui/scripteditor.h"
#include "editor/editors/script/ui/scriptlexer.h"
#include "editor/pools/ui/gamepoolview.h"
#include "editor/ui/mainwindow.h"
#include "editor/ui/uitext.h"
#include "platform/fs/diskname.h"
#include "tests/editor/ui/editorharness.h"

namespace {

using quendrel::Lines;
using quendrel::ScriptWindow;
using quendrel::UiText;
using testsupport::EditorHarness;

// An editor with a few scripts, its script window open.
struct ScriptEditorFixture {
  explicit ScriptEditorFixture(const std::string& config = "") : editor(config) {
    editor.StartAndActivate();
    quendrel::Project& p = project();
    *p.Cutscenes.Edit(1) = {"intro", {"loadroom(hall)", "speech(hero; \"Hi\")"}};
    *p.Cutscenes.Edit(2) = {"main", {"setnum(a; 1)"}};
    p.Rooms.Edit(1)->name = "kitchen";
    p.Rooms.Edit(1)->script = {"on (enter)"};
    p.Rooms.Edit(1)->objects.Edit(3)->name = "pot";
    p.Rooms.Edit(1)->objects.Edit(3)->script = {"on (click)"};
    p.Items.Edit(1)->name = "key";
    // Cleared after the scripts are filled in but before the window opens, so a later true comes
    // from the window and not from this setup.
    p.ProjectModified = false;
    window = Open();
  }
  // The menu action toggles: with the window already open it would close it. Call this only while
  // it is closed. The result is null when no child of that name and type exists.
  ScriptWindow* Open() {
    editor.form().Action("windowskript")->trigger();
    auto* w = qobject_cast<ScriptWindow*>(editor.form().MdiChildByName("skriptwindow"));
    if (w) w->editor().setFocus();
    return w;
  }
  quendrel::Project& project() { return editor.project(); }
  // Polls at once instead of waiting for the window's own polling, so the script is loaded on
  // return. The leading digit of an id selects the kind: 0 a cutscene, 1 an item, 5 a walkmap
  // cell, 6 an object, 8 a room. Numbers may follow before the name, as in "6003kitchen" for
  // object 3 of the room "kitchen". The window must be open.
  void Request(const std::string& id) {
    project().ScriptRequest = id;
    window->PollMailbox();
  }
  quendrel::ScriptEditor& text() { return window->editor(); }

  EditorHarness editor;
  // Not owned here. It dangles once the window is closed and its deferred deletion has run, so a
  // test that reopens the window must assign it again.
  ScriptWindow* window = nullptr;
};

TEST(ScriptWindow, OpensARequestWithoutWritingAndWritesEveryChangeBack) {
  ScriptEditorFixture f;
  ASSERT_TRUE(f.window);
  quendrel::Project& p = f.project();
  // With no script open the title is the plain caption, and both the text and its buttons are
  // disabled.
  EXPECT_EQ(f.window->windowTitle(), UiText(185));
  EXPECT_FALSE(f.text().isEnabled());
  EXPECT_FALSE(f.window->Button3->isEnabled());

  f.Request("0intro");
  // Taking a request empties the mailbox, otherwise the next poll would see it again.
  EXPECT_TRUE(p.ScriptRequest.empty());
  EXPECT_EQ(f.window->CurrentScriptId(), "0intro");
  EXPECT_EQ(f.window->windowTitle(), "Script (intro / Script)");
  EXPECT_EQ(f.text().ReadLines(), p.Cutscenes[1].script);
  EXPECT_FALSE(p.ProjectModified);  // showing is not editing
  // Loading leaves no step in the history; if it did, the first undo would wipe the script just
  // shown.
  EXPECT_FALSE(f.text().isUndoAvailable());
  EXPECT_TRUE(f.window->Button1->isEnabled() && f.window->Button3->isEnabled() && f.window->Button4->isEnabled());
  // The list of recent scripts counts from 1, with the newest first.
  EXPECT_EQ(p.RecentScripts[1].id, "0intro");
  EXPECT_EQ(p.RecentScripts[1].title, "intro / Script");

  f.text().SetCaret(2, 1);
  QTest::keyClicks(&f.text(), "wait(2)");
  QTest::keyClick(&f.text(), Qt::Key_Return);
  EXPECT_TRUE(p.ProjectModified);
  EXPECT_EQ(p.Cutscenes[1].script, (Lines{"loadroom(hall)", "wait(2)", "speech(hero; \"Hi\")"}));

  // Undo takes back the group of typing and is disabled until the next change.
  f.window->Button1->click();
  EXPECT_FALSE(f.window->Button1->isEnabled());
  EXPECT_EQ(p.Cutscenes[1].script, (Lines{"loadroom(hall)", "speech(hero; \"Hi\")"}));

  // Another script: the open one is kept, the new one shown; "free" empties and disables.
  f.Request("6003kitchen");
  EXPECT_EQ(f.window->windowTitle(), "Script (pot / Object)");
  QTest::keyClicks(&f.text(), "x");
  // A freshly loaded script has its caret at the very start, so the "x" lands before "on".
  EXPECT_EQ(p.Rooms[1].objects[3].script, Lines{"xon (click)"});
  f.Request("free");
  EXPECT_EQ(f.window->CurrentScriptId(), "");
  EXPECT_EQ(f.window->windowTitle(), UiText(185));
  EXPECT_FALSE(f.text().isEnabled());
  // An empty text still has one line in the editor, yet it reads back as no lines at all, so an
  // empty script stays an empty list in the project.
  EXPECT_EQ(f.text().LineCount(), 1);
  EXPECT_TRUE(f.text().ReadLines().empty());
  EXPECT_FALSE(f.window->Button5->isEnabled());
  // Emptying the view for "free" must not count as an edit: the object keeps the script that was
  // open before.
  EXPECT_EQ(p.Rooms[1].objects[3].script, Lines{"xon (click)"});
}

TEST(ScriptWindow, EnterTrimsTheBlanksAtTheEndOfTheLineItLeaves) {
  ScriptEditorFixture f;
  // The item has no script yet, so the typed text is all there is.
  f.Request("1key");
  // Two blanks in front and three behind: Return removes the three and repeats the two on the next
  // line.
  QTest::keyClicks(&f.text(), "  wait(1)   ");
  QTest::keyClick(&f.text(), Qt::Key_Return);
  QTest::keyClicks(&f.text(), "x");
  EXPECT_EQ(f.project().Items[1].script, (Lines{"  wait(1)", "  x"}));  // the new line keeps its indent
}

TEST(ScriptWindow, TheSameRequestKeepsCaretScrollAndUndo) {
  ScriptEditorFixture f;
  f.Request("0intro");
  f.text().SetCaret(1, 5);
  QTest::keyClicks(&f.text(), "ab");
  // Asking for the script that is already open does not reload it. A reload would put the caret
  // back at the start and drop the history.
  f.Request("0intro");
  EXPECT_EQ(f.text().CaretLine(), 1);
  // Column 5 lies behind "load"; the two typed letters move the caret to 7.
  EXPECT_EQ(f.text().CaretColumn(), 7);
  EXPECT_TRUE(f.text().isUndoAvailable());
  EXPECT_EQ(f.text().LineText(1), "loadabroom(hall)");
}

TEST(ScriptWindow, APasteHoldingATabIsRefused) {
  ScriptEditorFixture f;
  quendrel::Project& p = f.project();
  f.Request("8kitchen");
  f.text().SetCaret(1, 1);
  QApplication::clipboard()->setText("walkto(\tself)");
  p.ProjectModified = false;
  // The window's insert command and the keyboard's Ctrl+V are tried in turn; each must be refused
  // with its own message, hence two equal errors below.
  f.window->insertClick();
  QTest::keyClick(&f.text(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(f.editor.messages.errors, (QStringList{"TABs not allowed!!", "TABs not allowed!!"}));
  EXPECT_EQ(p.Rooms[1].script, Lines{"on (enter)"});
  EXPECT_FALSE(f.text().isUndoAvailable());
  EXPECT_FALSE(f.window->Button1->isEnabled());
  // The flag was cleared just before, so the refused pastes set it even though the script's text
  // stays the same.
  EXPECT_TRUE(p.ProjectModified);
  // Text without a tab is pasted, also from the keyboard.
  QApplication::clipboard()->setText("wait(1) ");
  f.window->insertClick();
  QTest::keyClick(&f.text(), Qt::Key_V, Qt::ControlModifier);
  // The second paste starts where the first one left the caret, so both copies stand before "on
  // (enter)".
  EXPECT_EQ(p.Rooms[1].script, Lines{"wait(1) wait(1) on (enter)"});
  // The edit menu offers Paste once the window cut or copied.
  EXPECT_FALSE(f.editor.program().scriptWindowState().ClipboardFilled);
  // setSelection counts lines and columns from 0, unlike SetCaret: this selects the first four
  // characters, "wait".
  f.text().setSelection(0, 0, 0, 4);
  f.window->Kopieren1Click();
  EXPECT_TRUE(f.editor.program().scriptWindowState().ClipboardFilled);
  EXPECT_EQ(QApplication::clipboard()->text(), "wait");
}

TEST(ScriptWindow, TabInsertsTheFirstSuggestionAndNeverReachesTheText) {
  ScriptEditorFixture f;
  quendrel::Project& p = f.project();
  f.Request("1key");
  // The first two lines give the third a place inside an event block, where commands are
  // suggested.
  QTest::keyClicks(&f.text(), "on (click)");
  QTest::keyClick(&f.text(), Qt::Key_Return);
  QTest::keyClicks(&f.text(), "{");
  QTest::keyClick(&f.text(), Qt::Key_Return);
  QTest::keyClicks(&f.text(), "  WAL");
  EXPECT_EQ(f.window->hintlabel->text(), UiText(265));
  ASSERT_GE(f.window->helplist1->count(), 1);
  // The typed "WAL" finds "walkto", so the match ignores case.
  EXPECT_EQ(f.window->helplist1->item(0)->text(), "walkto");
  // Tab replaces the typed beginning instead of adding to it: "  WAL" becomes "  walkto", and the
  // caret ends behind two blanks and six letters, in column 9.
  QTest::keyClick(&f.text(), Qt::Key_Tab);
  EXPECT_EQ(f.text().LineText(3), "  walkto");
  EXPECT_EQ(f.text().CaretColumn(), 9);
  EXPECT_EQ(f.window->helplist1->count(), 0);  // the Tab's release brings no new suggestions
  EXPECT_EQ(p.Items[1].script, (Lines{"on (click)", "{", "  walkto"}));

  // An argument's list: after "(" of walkto, the placed characters; a click inserts.
  QTest::keyClicks(&f.text(), " (");
  EXPECT_EQ(f.window->hintlabel->text(), UiText(31));
  ASSERT_GE(f.window->helplist1->count(), 1);
  EXPECT_EQ(f.window->helplist1->item(0)->text(), "self");
  // Emits the list's signal directly, which stands for a mouse click on the first entry. Nothing
  // of the argument was typed yet, so the whole word is added.
  f.window->helplist1->itemClicked(f.window->helplist1->item(0));
  EXPECT_EQ(f.text().LineText(3), "  walkto (self");
  // No suggestion: Tab does nothing at all.
  QTest::keyClicks(&f.text(), ";");
  // The semicolon moves on to the next argument. It has a hint but no list, so Tab has nothing to
  // insert and must not leave a tab character either.
  EXPECT_EQ(f.window->hintlabel->text(), "X (walkmap)");
  QTest::keyClick(&f.text(), Qt::Key_Tab);
  EXPECT_EQ(f.text().LineText(3), "  walkto (self;");

  // With the hint panel hidden, releases compute nothing.
  f.window->Button6Click();
  QTest::keyClicks(&f.text(), "12;");
  // The typed text went on past another semicolon, so an unchanged label shows that the hint was
  // not worked out again.
  EXPECT_EQ(f.window->hintlabel->text(), "X (walkmap)");
}

TEST(ScriptWindow, InstantUpdateWritesTheOpenScriptWhileTheGameRuns) {
  ScriptEditorFixture f;
  quendrel::Project& p = f.project();
  testsupport::TempDir game;
  // The update file is written to this directory, and the running game's marker is looked for
  // there too.
  p.LastGameDir = platform::FromDiskName(game.path());
  f.Request("6003kitchen");
  EXPECT_FALSE(f.window->Button5->isEnabled());
  // The marker counts by its existence; it is empty here. The button follows it at the next poll,
  // not at the moment the file appears.
  ASSERT_TRUE(testsupport::WriteFileBytes(game / "ichlaufe.txt", ""));
  f.window->PollMailbox();
  EXPECT_TRUE(f.window->Button5->isEnabled());
  // "on (click)" has ten characters, so column 11 is the end of the line.
  f.text().SetCaret(1, 11);
  QTest::keyClick(&f.text(), Qt::Key_Return);
  f.text().insert(QString::fromUtf8("speech(self; \"Sch\xC3\xB6n\")"));
  f.window->Button5->click();
  // The file starts with the script's id, then holds its lines, each ended by CR LF. The text is
  // written in a single-byte encoding: the two UTF-8 bytes C3 B6 become the one byte F6.
  EXPECT_EQ(testsupport::ReadFileBytes(game / "updatescript.txt"),
            "6003kitchen\r\non (click)\r\nspeech(self; \"Sch\xF6n\")\r\n");
  // The game ends: the button goes with its marker.
  std::filesystem::remove(game / "ichlaufe.txt");
  f.window->PollMailbox();
  EXPECT_FALSE(f.window->Button5->isEnabled());
}

TEST(ScriptWindow, AnEmptiedWalkmapCellLosesItsScriptWhenTheWindowMovesOn) {
  ScriptEditorFixture f;
  quendrel::Project& p = f.project();
  *p.Rooms.Edit(1)->walkmap.EditScript(12, 34) = {"wait(1)"};
  // The digits after the 5 are two groups of three, 012 and 034, for the cell (12, 34). The title
  // shows them with the same leading zeros.
  f.Request("5012034kitchen");
  EXPECT_EQ(f.window->windowTitle(), "Script (kitchen [012-034] / Walkmap)");
  f.text().selectAll();
  QTest::keyClick(&f.text(), Qt::Key_Delete);
  // While its script is open the emptied cell still counts as having one, so typing can go on. It
  // is dropped only when another script takes its place.
  EXPECT_EQ(p.Rooms[1].walkmap.hasScript(12, 34), 1);
  f.Request("8kitchen");
  EXPECT_EQ(p.Rooms[1].walkmap.hasScript(12, 34), 0);
}

TEST(ScriptWindow, RecentMenuRestoresTitlesAndDropsStaleEntries) {
  ScriptEditorFixture f;
  quendrel::Project& p = f.project();
  f.Request("0intro");
  f.Request("0main");
  f.Request("8kitchen");
  p.Cutscenes.Free(2);  // "main" is gone
  // Building the menu checks the entries against the project. Of kitchen, main and intro, the
  // freed "main" drops out and "intro" moves up to second place.
  f.window->recentClick();
  // The entries stay readable after the popup is hidden, as an action's visibility is its own and
  // does not depend on the menu being on screen.
  f.window->recentpopup->hide();
  EXPECT_EQ(f.window->recentItems[0]->text(), "kitchen / Room");
  EXPECT_EQ(f.window->recentItems[1]->text(), "intro / Script");
  EXPECT_TRUE(f.window->recentItems[1]->isVisible());
  EXPECT_FALSE(f.window->recentItems[2]->isVisible());
  // Choosing an entry only fills the mailbox; the script opens at the next poll.
  f.window->recentItems[1]->trigger();
  EXPECT_EQ(p.ScriptRequest, "0intro");
  f.window->PollMailbox();
  EXPECT_EQ(f.window->windowTitle(), "Script (intro / Script)");
  // A reopened script moves to the front and is not listed twice.
  EXPECT_EQ(p.RecentScripts[1].id, "0intro");
  EXPECT_EQ(p.RecentScripts[2].id, "8kitchen");
}

TEST(ScriptWindow, ReopeningFromTheRecentMenuScrollsToTheLineItWasLeftAt) {
  ScriptEditorFixture f;
  quendrel::Project& p = f.project();
  Lines longScript;
  for (int i = 1; i <= 300; ++i) longScript.push_back("wait(" + std::to_string(i) + ")");
  p.Cutscenes.Edit(1)->script = longScript;
  f.Request("0intro");
  f.text().SetFirstVisibleLine(120);
  f.Request("8kitchen");
  // The line is stored as text, at the moment the window leaves the script. By then the room has
  // taken first place and "intro" is second.
  EXPECT_EQ(p.RecentScripts[2].topLine, "120");
  f.Request("0intro");
  EXPECT_EQ(f.text().FirstVisibleLine(), 120);
}

// Searches depth first and compares the whole text of each entry, so it also finds entries in
// submenus. It returns null when nothing matches; callers that trigger the result directly need a
// text that exists.
QAction* MenuItem(QMenu* menu, const QString& text) {
  for (QAction* a : menu->actions()) {
    if (a->text() == text) return a;
    if (a->menu())
      if (QAction* found = MenuItem(a->menu(), text)) return found;
  }
  return nullptr;
}

TEST(ScriptWindow, CommandTemplatesBracesAndPresetsGoInAtTheCaret) {
  ScriptEditorFixture f;
  quendrel::Project& p = f.project();
  f.Request("8kitchen");
  // The caret's column sets the indent of the inserted template: column 5 gives four blanks. The
  // template becomes a line of its own above, so "on (enter)" is not split.
  f.text().SetCaret(1, 5);  // in "on (enter)"
  QAction* setbool = MenuItem(f.window->commands, "setbool (bool ; true/false)");
  ASSERT_TRUE(setbool);
  setbool->trigger();
  EXPECT_EQ(p.Rooms[1].script, (Lines{"    setbool ( ; )", "on (enter)"}));
  EXPECT_EQ(f.text().CaretLine(), 1);
  // Four blanks, "setbool", a blank and the parenthesis make 13 characters, so the first argument
  // starts at column 14.
  EXPECT_EQ(f.text().CaretColumn(), 14);  // after "("
  f.text().undo();
  EXPECT_EQ(p.Rooms[1].script, Lines{"on (enter)"});  // one step of the history

  f.text().SetCaret(1, 1);
  // From column 1 the braces come in with one blank of indent and the caret lands on the line
  // between them, ready for a command.
  f.window->Button4->click();
  EXPECT_EQ(p.Rooms[1].script, (Lines{" {", " ", " }", "on (enter)"}));
  EXPECT_EQ(f.text().CaretLine(), 2);
  EXPECT_EQ(f.text().CaretColumn(), 2);
  MenuItem(f.window->commands, "On (click)")->trigger();  // the middle line holds a blank only
  // A line of blanks is filled in place and keeps its blank, so no fourth line appears. The result
  // has eleven characters, which puts the caret in column 12.
  EXPECT_EQ(p.Rooms[1].script[1], " on (click)");
  EXPECT_EQ(f.text().CaretColumn(), 12);

  f.text().SetCaret(4, 3);
  MenuItem(f.window->commands, "Textscene Level, 1 Row")->trigger();
  EXPECT_EQ(p.Rooms[1].script.size(), 11u);
  EXPECT_EQ(p.Rooms[1].script[3], "level ( )");
  EXPECT_EQ(p.Rooms[1].script[10], "on (enter)");
  // The caret goes to the last inserted line, 4 + 7 - 1 = 10, and keeps its column 3.
  EXPECT_EQ(f.text().CaretLine(), 10);
  EXPECT_EQ(f.text().CaretColumn(), 3);
}

TEST(ScriptWindow, AuthorsPresetsComeFromPresetsTxtReadAtEachChoice) {
  ScriptEditorFixture f;
  const std::filesystem::path presets = f.editor.editorDir() / "data" / "presets.txt";
  // Text before the first heading belongs to no preset. The heading word counts in either case,
  // and "Lamp" has no lines but still gets its entry.
  ASSERT_TRUE(testsupport::WriteFileBytes(presets, "ignored\r\npreset Door\r\non (click)\r\n wait(1)\r\nPreset Lamp\r\n"));
  // The menu is built when the window is made.
  EXPECT_FALSE(f.window->EigeneVorlagen1->isEnabled());
  f.editor.form().Action("windowskript")->trigger();
  // Runs the pending deletion of the closed window now, before the new one is made.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  f.window = f.Open();
  ASSERT_TRUE(f.window);
  EXPECT_TRUE(f.window->EigeneVorlagen1->isEnabled());
  ASSERT_EQ(f.window->EigeneVorlagen1->actions().size(), 2);
  EXPECT_EQ(f.window->EigeneVorlagen1->actions()[1]->text(), "Lamp");
  f.Request("8kitchen");
  f.text().SetCaret(1, 1);
  f.window->EigeneVorlagen1->actions()[0]->trigger();
  EXPECT_EQ(f.project().Rooms[1].script, (Lines{"on (click)", " wait(1)", "on (enter)"}));
  // The caret stands on the last line of the two that were inserted.
  EXPECT_EQ(f.text().CaretLine(), 2);

  std::filesystem::remove(presets);
  // The entry is still in the menu but its file is gone: one error is shown and the script keeps
  // its three lines.
  f.window->EigeneVorlagen1->actions()[0]->trigger();
  EXPECT_EQ(f.editor.messages.errors.size(), 1);
  EXPECT_EQ(f.project().Rooms[1].script.size(), 3u);
}

TEST(ScriptWindow, ClosingWritesBackAndKeepsSizeFontAndHintPanel) {
  ScriptEditorFixture f;
  quendrel::Project& p = f.project();
  f.Request("0main");
  QTest::keyClicks(&f.text(), "x");
  // Replaces the font dialog, so the test needs no modal window.
  f.window->chooseFont = [](const QFont& current) {
    QFont chosen = current;
    chosen.setPointSize(15);
    chosen.setBold(true);  // the style is not taken
    return std::optional<QFont>(chosen);
  };
  f.window->Button2Click();
  EXPECT_EQ(f.window->lexer().ScriptFont().pointSize(), 15);
  EXPECT_FALSE(f.window->lexer().ScriptFont().bold());
  f.window->Button6Click();
  // The saved size is that of the surrounding MDI frame, so it is read from the parent and must be
  // taken before the window closes.
  const QSize frame = f.window->parentWidget()->size();
  EXPECT_GE(frame.width(), ScriptWindow::kMinWidth);
  EXPECT_GE(frame.height(), ScriptWindow::kMinHeight);
  f.editor.form().Action("windowskript")->trigger();  // closes it
  EXPECT_EQ(f.editor.form().MdiChildByName("skriptwindow"), nullptr);
  EXPECT_EQ(p.Cutscenes[2].script, Lines{"xsetnum(a; 1)"});
  // Closing stores the settings, the hidden hint panel as "0".
  EXPECT_EQ(f.editor.ConfigValue("Skript Size"), "15");
  EXPECT_EQ(f.editor.ConfigValue("Hint Panel"), "0");
  EXPECT_EQ(f.editor.ConfigValue("Skript Width"), std::to_string(frame.width()));
  EXPECT_EQ(f.editor.ConfigValue("Skript Height"), std::to_string(frame.height()));
  EXPECT_NE(f.editor.ConfigValue("Skript Font"), "-1");
  EXPECT_NE(f.editor.ConfigValue("Skript Char"), "-1");

  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  f.window = f.Open();
  EXPECT_EQ(f.window->CurrentScriptId(), "");  // empty until the next request
  EXPECT_EQ(f.window->lexer().ScriptFont().pointSize(), 15);
  // isHidden asks for the panel's own state, whether or not the windows around it are shown.
  EXPECT_TRUE(f.window->hintpanel->isHidden());
}

TEST(ScriptWindow, OtherWindowsOpenScriptsThroughTheMainWindow) {
  ScriptEditorFixture f;
  f.editor.form().Action("windowskript")->trigger();  // closed
  // From here on the fixture's pointer is stale, which is why this test keeps its own.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  f.editor.form().OpenScript("6003kitchen");
  auto* window = qobject_cast<ScriptWindow*>(f.editor.form().MdiChildByName("skriptwindow"));
  ASSERT_TRUE(window);
  // Nothing polls by hand here: the window has to notice the request through its own polling,
  // which takes some turns of the event loop.
  ASSERT_TRUE(QTest::qWaitFor([&] { return window->CurrentScriptId() == "6003kitchen"; }, 2000));
  EXPECT_EQ(window->windowTitle(), "Script (pot / Object)");
  // With the window open, a new request reaches it too.
  f.editor.form().OpenScript("1key");
  ASSERT_TRUE(QTest::qWaitFor([&] { return window->CurrentScriptId() == "1key"; }, 2000));
  EXPECT_EQ(window->windowTitle(), "Script (key / Item)");

  // The game pool: a double click on a script opens the closed window with it; a click on a
  // room hands its script to the open window.
  f.editor.form().Action("windowskript")->trigger();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  quendrel::PoolTrees& trees = f.editor.program().trees();
  // The fixture fills the project but not the tree, so the node is added here. Its kind and name
  // give the id "0intro".
  quendrel::TreeNode* intro = trees.game.Root(quendrel::kScriptCategory)->AddChild("intro", quendrel::kScriptNode);
  trees.game.Select(intro);
  f.editor.form().gamepool()->pool().DoubleClick();
  window = qobject_cast<ScriptWindow*>(f.editor.form().MdiChildByName("skriptwindow"));
  ASSERT_TRUE(window);
  ASSERT_TRUE(QTest::qWaitFor([&] { return window->CurrentScriptId() == "0intro"; }, 2000));
  trees.game.Select(trees.game.Root(quendrel::kRoomCategory)->AddChild("kitchen", quendrel::kRoomNode));
  f.editor.form().gamepool()->pool().Click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return window->CurrentScriptId() == "8kitchen"; }, 2000));
  EXPECT_EQ(window->windowTitle(), "Script (kitchen / Room)");
}

}  // namespace
