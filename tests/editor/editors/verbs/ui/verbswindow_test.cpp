// The verbs-and-booleans window in the editor over the demo project: it shows the project's
// settings without editing them, its edits write them, OK checks, compacts and leaves (closing
// runs OK), and the boolean list's buttons and keys.
#include "editor/editors/verbs/ui/verbswindow.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "editor/ui/mainwindow.h"
#include "editor/ui/nameentrydialog.h"
#include "editor/ui/uitext.h"
#include "tests/editor/ui/editorharness.h"

namespace {

using quendrel::UiText;
using quendrel::VerbsWindow;

struct DemoVerbs {
  // The editor gets the demo project's path as its argument and loads it on start, so the path
  // must be ready first.
  DemoVerbs() : adv(testsupport::WriteDemoProject(dir / "demo")), editor("", {adv.string()}) {
    editor.StartAndActivate();
    window = &editor.program().commandlist();
    // Takes the place of the name entry: it records what was asked and keeps the callback. A test
    // then decides when the entry closes and with which index. It must be set before a button asks
    // for a name.
    window->askBoolName = [this](bool add, int index, std::function<void(int)> closed) {
      asked.push_back((add ? "add " : "rename ") + std::to_string(index));
      this->closed = std::move(closed);
    };
    editor.form().Action("setupcommands")->trigger();
  }
  quendrel::Project& p() { return editor.project(); }
  // Rows count from 1, as in the project's grid, while the table widget counts from 0.
  QString Cell(int row, int col) const { return window->StringGrid1->item(row - 1, col)->text(); }
  // Setting an item's text raises the table's change signal, so it takes the same way into the
  // project as an edit by the user.
  void Type(int row, int col, const QString& text) { window->StringGrid1->item(row - 1, col)->setText(text); }
  // One string for each flag in the order shown, with "+" behind the checked ones.
  QStringList Flags() const {
    QStringList out;
    for (int i = 0; i < window->CheckListBox1->count(); ++i) {
      const QListWidgetItem* item = window->CheckListBox1->item(i);
      out << item->text() + (item->checkState() == Qt::Checked ? "+" : "");
    }
    return out;
  }

  // The order matters: the path is built from the directory and the editor from the path.
  // Destruction runs the other way, so the editor is gone before its directory is removed.
  testsupport::TempDir dir;
  std::filesystem::path adv;
  testsupport::EditorHarness editor;
  VerbsWindow* window = nullptr;
  std::vector<std::string> asked;
  std::function<void(int)> closed;
};

TEST(VerbsWindow, ShowsTheProjectsSettingsWithoutEditingThem) {
  DemoVerbs d;
  VerbsWindow& w = *d.window;
  EXPECT_TRUE(w.isVisible());
  // The main window is disabled as long as this one is open, which makes it modal in effect.
  EXPECT_FALSE(d.editor.form().isEnabled());
  EXPECT_EQ(w.windowTitle(), UiText(328));
  EXPECT_EQ(w.StringGrid1->horizontalHeaderItem(0)->text(), UiText(320));
  EXPECT_EQ(w.StringGrid1->rowCount(), 19);
  EXPECT_EQ(d.Cell(1, 0), "look");
  EXPECT_EQ(d.Cell(4, 1), "Talk to");
  // The demo has four verbs; the fifth row is the first empty one.
  EXPECT_EQ(d.Cell(5, 0), "");
  EXPECT_EQ(d.Flags(), (QStringList{"doorOpen", "lampLit+"}));
  EXPECT_EQ(w.linktext->text(), "with");
  EXPECT_EQ(w.givelink->text(), "to");
  EXPECT_EQ(w.walktext->text(), "Walk to");
  // Filling the widgets raises the same change signals as an edit, so the window must not take
  // them for one.
  EXPECT_FALSE(d.p().ProjectModified);
}

TEST(VerbsWindow, EditsWriteTheProject) {
  DemoVerbs d;
  VerbsWindow& w = *d.window;
  d.Type(6, 0, "push");
  // Cells takes the column first and then the row, the other way round from Type. The row is
  // written at once, even though it has no shown text yet; that is checked by OK.
  EXPECT_EQ(d.p().commandlist.StringGrid1.Cells(0, 6), "push");
  EXPECT_TRUE(d.p().ProjectModified);
  w.CheckListBox1->item(0)->setCheckState(Qt::Checked);
  EXPECT_TRUE(d.p().commandlist.CheckListBox1[0].checked);
  QTest::keyClicks(w.givelink, "!");
  EXPECT_EQ(d.p().commandlist.givelink, "to!");
}

TEST(VerbsWindow, OkCompactsTheVerbsWithTheirCursorsAndLeaves) {
  DemoVerbs d;
  VerbsWindow& w = *d.window;
  // The demo's cursors 2..5 stand for the verb rows 1..4; rows 1 and 2 go.
  for (int row : {1, 2})
    for (int col : {0, 1}) d.Type(row, col, "");
  QTest::mouseClick(w.Button1, Qt::LeftButton);
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(d.editor.form().isEnabled());
  const quendrel::VerbGrid& grid = d.p().commandlist.StringGrid1;
  // The verbs of rows 3 and 4 close up to rows 1 and 2, and the rows behind them are emptied.
  EXPECT_EQ(grid.Cells(0, 1), "take");
  EXPECT_EQ(grid.Cells(0, 2), "talk");
  EXPECT_EQ(grid.Cells(0, 3), "");
  const quendrel::Rmouse& m = d.p().MouseCursors;
  // Cursors 2 and 3 lost their verbs and fall back to command 1. Cursors 4 and 5 follow theirs to
  // rows 1 and 2, which are the commands 3 and 4, as a verb's command is its row plus 2.
  EXPECT_EQ((std::vector<int>{m.command[2], m.command[3], m.command[4], m.command[5]}),
            (std::vector<int>{1, 1, 3, 4}));
  EXPECT_EQ(d.p().CompletionLists[quendrel::kVerbWords].Items(), (std::vector<std::string>{"take", "talk"}));
  // Thirteen fixed event words and the two verbs left.
  EXPECT_EQ(d.p().CompletionLists[quendrel::kEventWords].Count(), 15);

  d.editor.form().Action("setupcommands")->trigger();
  EXPECT_EQ(d.Cell(1, 0), "take");  // the window shows the compacted rows
}

TEST(VerbsWindow, AFailedCheckKeepsTheWindowOpenAndClosingRunsOk) {
  DemoVerbs d;
  VerbsWindow& w = *d.window;
  // Row 4 keeps its name "talk" but loses its shown text, which OK refuses.
  d.Type(4, 1, "");
  QTest::mouseClick(w.Button1, Qt::LeftButton);
  EXPECT_EQ(d.editor.messages.notices, QStringList{UiText(322)});
  EXPECT_TRUE(w.isVisible());
  EXPECT_FALSE(d.editor.form().isEnabled());
  // Closing takes the same way as OK, so the failed check stops it and shows the notice a second
  // time.
  w.close();
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(d.editor.messages.notices.size(), 2);

  // A parenthesis fails a different check, and this one is reported as an error instead of a
  // notice.
  d.Type(4, 1, "Talk (to)");
  w.close();
  EXPECT_EQ(d.editor.messages.errors, QStringList{UiText(325)});
  EXPECT_TRUE(w.isVisible());
  d.Type(4, 1, "Talk to");
  w.close();
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(d.editor.form().isEnabled());
}

TEST(VerbsWindow, BooleanButtonsAndKeys) {
  DemoVerbs d;
  VerbsWindow& w = *d.window;
  QTest::mouseClick(w.Button2, Qt::LeftButton);
  // A new flag has no index yet, so -1 is passed.
  EXPECT_EQ(d.asked, std::vector<std::string>{"add -1"});
  EXPECT_FALSE(w.isEnabled());  // while the name entry is open
  // The real entry would store the name before it closes, so the test does that itself. The
  // callback then makes the window read the list again and select the given row.
  d.p().commandlist.CheckListBox1.Add("cellarSeen");
  d.closed(0);
  EXPECT_TRUE(w.isEnabled());
  EXPECT_EQ(d.Flags(), (QStringList{"cellarSeen", "doorOpen", "lampLit+"}));
  EXPECT_EQ(w.CheckListBox1->currentRow(), 0);

  w.CheckListBox1->setCurrentRow(2);
  // Insert asks for a new flag even when a row is selected, so it passes -1 again.
  QTest::keyClick(w.CheckListBox1, Qt::Key_Insert);
  // Each question must be closed before the next, because the window stays disabled until then.
  d.closed(2);
  w.CheckListBox1->setCurrentRow(1);
  emit w.CheckListBox1->itemDoubleClicked(w.CheckListBox1->item(1));
  EXPECT_EQ(d.asked, (std::vector<std::string>{"add -1", "add -1", "rename 1"}));
  d.closed(1);

  // Deletes the current row, "doorOpen", which the callback has just selected. The word also
  // leaves the completion list.
  QTest::keyClick(w.CheckListBox1, Qt::Key_Delete);
  EXPECT_EQ(d.Flags(), (QStringList{"cellarSeen", "lampLit+"}));
  EXPECT_FALSE(d.p().CompletionLists[quendrel::kBoolWords].Contains("doorOpen"));
  EXPECT_TRUE(d.p().ProjectModified);
  w.CheckListBox1->setCurrentRow(1);
  QTest::mouseClick(w.Button3, Qt::LeftButton);
  EXPECT_EQ(d.Flags(), QStringList{"cellarSeen"});
}

// The real name entry behind "+" and the double click.
TEST(VerbsWindow, BooleanNamesComeFromTheNameEntry) {
  testsupport::TempDir dir;
  testsupport::EditorHarness editor("", {testsupport::WriteDemoProject(dir / "demo").string()});
  editor.StartAndActivate();
  editor.form().Action("setupcommands")->trigger();
  VerbsWindow& w = editor.program().commandlist();
  quendrel::NameEntryDialog& entry = editor.program().texteingabe();
  auto flags = [&] {
    QStringList out;
    for (int i = 0; i < w.CheckListBox1->count(); ++i) out << w.CheckListBox1->item(i)->text();
    return out;
  };

  QTest::mouseClick(w.Button2, Qt::LeftButton);
  ASSERT_TRUE(entry.isVisible());
  EXPECT_EQ(entry.Label1->text(), UiText(553));
  EXPECT_FALSE(w.isEnabled());
  QTest::keyClicks(entry.Edit1, "lampLit");  // taken already
  QTest::keyClick(entry.Edit1, Qt::Key_Return);
  // The notice alone is not enough: the entry must also be visible again before the test types on.
  ASSERT_TRUE(QTest::qWaitFor([&] { return entry.isVisible() && !editor.messages.notices.isEmpty(); }, 2000));
  EXPECT_EQ(editor.messages.notices, QStringList{"lampLit " + UiText(147)});
  // Replaces the refused name, which would otherwise stay in front of the new text.
  entry.Edit1->setText("cellarSeen");
  QTest::keyClick(entry.Edit1, Qt::Key_Return);
  // The window is enabled again only after the entry has closed, so this also waits for the name
  // to be stored.
  ASSERT_TRUE(QTest::qWaitFor([&] { return w.isEnabled(); }, 2000));
  EXPECT_FALSE(entry.isVisible());
  EXPECT_EQ(flags(), (QStringList{"cellarSeen", "doorOpen", "lampLit"}));
  EXPECT_EQ(w.CheckListBox1->currentRow(), 0);
  EXPECT_TRUE(editor.project().CompletionLists[quendrel::kBoolWords].Contains("cellarSeen"));

  w.CheckListBox1->setCurrentRow(2);
  emit w.CheckListBox1->itemDoubleClicked(w.CheckListBox1->item(2));
  ASSERT_TRUE(entry.isVisible());
  // For a rename the old name is filled in and selected, so typing replaces it.
  EXPECT_EQ(entry.Edit1->selectedText(), "lampLit");
  entry.Edit1->setText("beaconLit");
  QTest::keyClick(entry.Edit1, Qt::Key_Return);
  ASSERT_TRUE(QTest::qWaitFor([&] { return w.isEnabled(); }, 2000));
  // The list stays sorted: the flag moves from the last row to the first.
  EXPECT_EQ(flags(), (QStringList{"beaconLit", "cellarSeen", "doorOpen"}));
  EXPECT_EQ(w.CheckListBox1->item(0)->checkState(), Qt::Checked);  // the renamed flag keeps its value

  // Escape stores nothing and gives the window back.
  QTest::mouseClick(w.Button2, Qt::LeftButton);
  QTest::keyClicks(entry.Edit1, "ghost");
  QTest::keyClick(entry.Edit1, Qt::Key_Escape);
  // Cancelling also has to end the wait, or the window would stay disabled.
  ASSERT_TRUE(QTest::qWaitFor([&] { return w.isEnabled(); }, 2000));
  EXPECT_EQ(flags().size(), 3);
}

}  // namespace
