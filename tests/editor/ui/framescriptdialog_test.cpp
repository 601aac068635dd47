/*
 * Opens the line dialog on a frame that already has a script, types a new line and presses Enter,
 * then checks that the frame holds the new text and that the disabled main form is usable again.
 */
#include "editor/ui/framescriptdialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "editor/ui/mainwindow.h"
#include "editor/ui/uitext.h"
#include "tests/editor/ui/editorharness.h"

namespace {

TEST(FrameScriptDialog, EditsTheCurrentFramesLineAndResumesItsEditor) {
  testsupport::EditorHarness editor;
  editor.StartAndActivate();
  quendrel::Project& p = editor.project();
  p.Objects.Edit(2)->name = "door";
  p.Objects.Edit(2)->frames.Edit(3, 4)->script = "setobj(door;1)";
  p.ProjectModified = false;
  editor.form().setEnabled(false);  // as the caller does
  quendrel::FrameScriptDialog& dialog = editor.program().skriptzeile();
  int closed = 0;
  const quendrel::FrameLineTarget target{quendrel::FrameLineTarget::Kind::Object, 2, 3, 4};
  dialog.Ask(target, quendrel::FromCp1252(quendrel::FrameLineLabel("3", 4, "door")), [&closed] { ++closed; });
  EXPECT_TRUE(dialog.isVisible());
  // The flag was cleared just before Ask, so opening the dialog marks the project as modified
  // before a key is typed.
  EXPECT_TRUE(p.ProjectModified);
  EXPECT_EQ(dialog.Label1->text(), "Scriptline for Frame 3/4  (door)");
  // The old line is selected whole, so the keys typed next replace it instead of adding to it.
  EXPECT_EQ(dialog.Edit1->selectedText(), "setobj(door;1)");
  QTest::keyClicks(dialog.Edit1, "playsound(creak;(80)");  // stored as typed, never tested here
  QTest::keyClick(dialog.Edit1, Qt::Key_Return);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(editor.form().isEnabled());
  EXPECT_EQ(p.Objects[2].frames(3, 4).script, "playsound(creak;(80)");
}

}  // namespace
