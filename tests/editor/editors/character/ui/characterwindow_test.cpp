/*
 * Runs the character window inside a whole editor and works it as a user would, with keys, mouse
 * events, menu entries and drops. The fixture fills the project, opens the window and asks for a
 * character through a request string that the window picks up on a timer, so tests wait after each
 * request. Edits are checked twice, in the project's records and in what the widgets show. Answers
 * to questions have to be queued before the menu entry that asks them. Colours come from a
 * replaced chooser, so no system dialog opens.
 */
#include "editor/editors/character/ui/characterwindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "common/config/configfile.h"
#include "editor/editors/character/ui/previewmarker.h"
#include "editor/editors/frames/ui/animationbar.h"
#include "editor/editors/frames/ui/framepreview.h"
#include "editor/pools/newentities.h"
#include "editor/ui/framescriptdialog.h"
#include "editor/ui/mainwindow.h"
#include "editor/ui/nameentrydialog.h"
#include "tests/editor/editors/frames/ui/frameeditorharness.h"

namespace {

using quendrel::CharacterWindow;
using quendrel::Point;
using testsupport::Drop;

// An editor of a 640 x 480 game with the new characters "ann" (slot 1) and "bob" (slot 2,
// other extra names), one game font, the picture "walk" (30 x 60), and the character window
// showing "ann".
struct CharacterEditor : testsupport::FrameEditorHarness {
  CharacterEditor() {
    AddImage("walk", 30, 60, QColor(200, 0, 0));
    for (int slot : {1, 2}) {
      quendrel::SetNewCharacter(*project().Characters.Edit(slot), 640, 480);
      project().Characters.Edit(slot)->name = slot == 1 ? "ann" : "bob";
    }
    // Extra names 1 and 20 belong to actions 17 and 36, the first and last rows of the extra part
    // of the list.
    bob().extraNames[1] = "wave";
    bob().extraNames[20] = "sulk left";
    *project().Fonts.Edit(1) = {"Arial", false, false, 12};
    // Cleared after the setup and before the window opens, so the tests can tell whether merely
    // showing a character modifies the project.
    project().ProjectModified = false;
    Reopen();
  }
  // Also used after a window was closed. It replaces the window pointer, so references taken from
  // the earlier window must not be used afterwards.
  void Reopen() {
    window = qobject_cast<CharacterWindow*>(Open("Windowchar", "charbox"));
    ASSERT_NE(window, nullptr);
    // The lambda reads the member when called, so a test can change the colour between clicks. A
    // default QColor is invalid and plays the part of Cancel.
    window->chooseColour = [this](const QColor&) { return chosen; };
    Show("ann");
  }
  quendrel::Rcharacter& ann() { return *project().Characters.Edit(1); }
  quendrel::Rcharacter& bob() { return *project().Characters.Edit(2); }
  void Show(const std::string& name) {
    project().CharacterRequest = name;
    WaitFor(project().CharacterRequest);
  }
  // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so the
  // signal is sent by hand. Actions count from 1 and rows from 0.
  void ChooseAction(int action) {
    window->actionList().setCurrentIndex(action - 1);
    emit window->actionList().activated(action - 1);
  }
  // The popup is closed before its entry is triggered, so it is not still open when the entry
  // brings up a question or a dialog.
  void MenuEntry(const char* name) {
    window->CustomizeClick();
    QMenu* menu = window->OpenedMenu();
    ASSERT_EQ(menu, window->Menu("optionpopup"));
    menu->close();
    menu->findChild<QAction*>(name)->trigger();
  }
  void Answer(quendrel::Answer a) { editor.messages.answers.push_back(a); }

  CharacterWindow* window = nullptr;
  QColor chosen;
};

TEST(CharacterWindow, RequestsShowTheCharacterWithoutEditingIt) {
  CharacterEditor e;
  CharacterWindow& w = *e.window;
  EXPECT_EQ(w.mailboxTimer().interval(), 250);
  EXPECT_EQ(w.StartPosition(), QPoint(45, 45));
  EXPECT_EQ(w.windowTitle(), "Character (ann)");
  // 16 fixed actions and 20 extra ones.
  EXPECT_EQ(w.actionList().count(), 36);
  EXPECT_EQ(w.actionList().currentIndex(), 0);
  EXPECT_EQ(w.actionList().itemText(3), "Walk front");
  EXPECT_EQ(w.actionList().itemText(16), "Extra 1");
  EXPECT_EQ(w.widthField().text(), "120");
  EXPECT_EQ(w.heightField().text(), "200");
  EXPECT_EQ(w.speedBar().value(), 20);
  EXPECT_EQ(w.walkSpeed().currentText(), "5");
  EXPECT_EQ(w.zoomField().text(), "100");
  EXPECT_EQ(w.colourSwatch().colour(), QColor(0, 128, 0));
  EXPECT_EQ(w.fontList().count(), 2);
  EXPECT_EQ(w.fontList().itemText(1), "1 - Arial (12)");
  // The box at 1:1, the cross's middle on the footpoint (60, 199).
  EXPECT_EQ(w.preview().size(), QSize(120, 200));
  // The cross's corner is 11 pixels before the footpoint on both axes: 60 - 11 = 49 and 199 - 11 =
  // 188.
  EXPECT_EQ(w.footpointCross().pos(), QPoint(49, 188));
  EXPECT_EQ(w.footpointCross().toolTip(), "Footpoint of the character : 60 / 199");
  // The box is narrow enough for the minimum width of 312. The height is 200 + 281 with the extra
  // panel open.
  EXPECT_EQ(w.size(), QSize(312, 481));
  EXPECT_TRUE(w.actionList().isEnabled());
  EXPECT_FALSE(e.project().ProjectModified);

  // Another character with other extra names, and a font that no longer exists: "Default"
  // shows and the character keeps its font number.
  e.bob().font = 3;
  // Font 3 has no entry in a list of Default and one font. Showing the character must not write
  // that fallback into its record.
  e.Show("bob");
  EXPECT_EQ(w.windowTitle(), "Character (bob)");
  EXPECT_EQ(w.actionList().itemText(16), "wave");
  EXPECT_EQ(w.actionList().itemText(35), "sulk left");
  EXPECT_EQ(w.fontList().currentIndex(), 0);
  EXPECT_EQ(e.bob().font, 3);
  EXPECT_FALSE(e.project().ProjectModified);
  e.Show("ann");
  // The action list is filled anew for the shown character, so bob's names must not linger in it.
  EXPECT_EQ(w.actionList().itemText(16), "Extra 1");

  // An unknown name empties the window as "free" does.
  e.Show("nobody");
  EXPECT_EQ(w.windowTitle(), "Character (none)");
  EXPECT_FALSE(w.actionList().isEnabled());
  EXPECT_FALSE(w.widthField().isEnabled());
  EXPECT_FALSE(w.fontList().isEnabled());
  // Without a character the cross is moved far outside the preview.
  EXPECT_LT(w.footpointCross().x(), -100);
  EXPECT_FALSE(w.character().Shown());
  EXPECT_FALSE(e.project().ProjectModified);
}

TEST(CharacterWindow, FootpointCrossAndAlignmentMark) {
  CharacterEditor e;
  CharacterWindow& w = *e.window;
  e.ChooseAction(5);
  quendrel::PreviewMarker& cross = w.footpointCross();
  QTest::mousePress(&cross, Qt::LeftButton, {}, QPoint(10, 10));
  // The positions are relative to the cross, which was gripped at (10, 10). Moving to -300 shifts
  // it by -310 from 49, far past the edge, so it stops at -11 and the footpoint's x becomes 0.
  QMouseEvent far(QEvent::MouseMove, QPointF(-300, 10), QPointF(), Qt::NoButton, Qt::LeftButton, {});
  QCoreApplication::sendEvent(&cross, &far);
  EXPECT_EQ(e.ann().footpoint[5], (Point{0, 199}));
  // The cross has moved meanwhile, so this event is relative to its new place. x equals the grip
  // point and stays, while y overshoots and stops at 189, giving 200.
  QMouseEvent down(QEvent::MouseMove, QPointF(10, 500), QPointF(), Qt::NoButton, Qt::LeftButton, {});
  QCoreApplication::sendEvent(&cross, &down);
  EXPECT_EQ(e.ann().footpoint[5], (Point{0, 200}));
  EXPECT_EQ(cross.pos(), QPoint(-11, 189));
  EXPECT_EQ(cross.toolTip(), "Footpoint of the character : 0 / 200");
  EXPECT_EQ(e.ann().footpoint[4], (Point{60, 199}));
  EXPECT_TRUE(e.project().ProjectModified);

  // The mark: hidden until "+", dragged within the box, pulled into a smaller one.
  quendrel::PreviewMarker& mark = w.alignmentMark();
  EXPECT_FALSE(mark.isVisible());
  w.markToggle().click();
  EXPECT_TRUE(mark.isVisible());
  EXPECT_EQ(mark.pos(), QPoint(20, 20));
  QTest::mousePress(&mark, Qt::LeftButton, {}, QPoint(1, 1));
  // Gripped at (1, 1), the mark moves by (79, 149) from (20, 20) to (99, 169), still inside the
  // limits of 110 and 190 for this box.
  QMouseEvent drag(QEvent::MouseMove, QPointF(80, 150), QPointF(), Qt::NoButton, Qt::LeftButton, {});
  QCoreApplication::sendEvent(&mark, &drag);
  EXPECT_EQ(mark.pos(), QPoint(99, 169));
  // Written straight into the record, so the window first sees the smaller box when action 6 is
  // chosen. The mark then stops at 50 - 10 = 40.
  e.ann().width[6] = 50;
  e.ann().height[6] = 50;
  e.ChooseAction(6);
  EXPECT_EQ(mark.pos(), QPoint(40, 40));

  // The test animation hides the cross; stopping shows it again.
  e.ann().frames.Edit(6, 1)->image1 = "walk";
  w.PlayStopClick();
  ASSERT_TRUE(w.Testing());
  EXPECT_FALSE(cross.isVisible());
  w.PlayStopClick();
  EXPECT_TRUE(cross.isVisible());
}

TEST(CharacterWindow, SizeAndZoomFields) {
  CharacterEditor e;
  CharacterWindow& w = *e.window;
  *e.ann().frames.Edit(1, 2) = {"walk", "", "", 110, 150, 0, 0};
  w.widthField().selectAll();
  // The field drops the letter as it is typed, and the selection makes the new digits replace the
  // old 120.
  QTest::keyClicks(&w.widthField(), "9x9");
  EXPECT_EQ(w.widthField().text(), "99");
  EXPECT_TRUE(e.project().ProjectModified);
  w.heightField().setText("5");
  // Return in one field applies both, so the 5 put into the height field is corrected to 10 as
  // well.
  QTest::keyClick(&w.widthField(), Qt::Key_Return);
  EXPECT_EQ(w.heightField().text(), "10");
  EXPECT_EQ(e.ann().width[1], 99);
  EXPECT_EQ(e.ann().height[1], 10);
  // Offsets are held to the side minus 10: 110 becomes 99 - 10 = 89, and 150 becomes 10 - 10 = 0.
  // The footpoint keeps its x of 60 and drops to the lower edge at 10.
  EXPECT_EQ(e.ann().frames(1, 2).x1, 89);
  EXPECT_EQ(e.ann().frames(1, 2).y1, 0);
  EXPECT_EQ(e.ann().footpoint[1], (Point{60, 10}));
  // For the window a height of 10 counts as 110, hence 110 + 281 = 391.
  EXPECT_EQ(w.size(), QSize(312, 391));
  EXPECT_EQ(e.ann().width[2], 120) << "other actions keep their box";

  w.zoomField().selectAll();
  // The first key gives 1, which is below 10 and is not stored; the second makes it 15, which is.
  QTest::keyClicks(&w.zoomField(), "15");
  EXPECT_EQ(e.ann().startZoom, 15) << "stored as typed";
  w.zoomField().setText("5");
  w.CompleteZoomField();
  EXPECT_EQ(w.zoomField().text(), "10");
  EXPECT_EQ(e.ann().startZoom, 10);
}

TEST(CharacterWindow, OptionsAndTheExtraPanel) {
  CharacterEditor e;
  CharacterWindow& w = *e.window;
  // Row 8 is speed 9, since the speeds start at 1.
  w.walkSpeed().setCurrentIndex(8);
  EXPECT_EQ(e.ann().walkSpeed, 9);
  w.fontList().setCurrentIndex(1);
  EXPECT_EQ(e.ann().font, 1);
  // Rebuilt on activation: the chosen entry stays while the list still has it, else
  // "Default" shows; the character's font number is not touched.
  *e.project().Fonts.Edit(2) = {"Mono", false, false, 9};
  w.RebuildFontList();
  EXPECT_EQ(w.fontList().count(), 3);
  EXPECT_EQ(w.fontList().currentText(), "1 - Arial (12)");
  // The entry is found again by its whole text. The new size turns "1 - Arial (12)" into "1 -
  // Arial (14)", so the old choice is missing and Default shows, while font 1 remains in the
  // record.
  e.project().Fonts.Edit(1)->size = 14;
  w.RebuildFontList();
  EXPECT_EQ(w.fontList().currentIndex(), 0);
  EXPECT_EQ(e.ann().font, 1);
  QTest::keyClicks(&w.walkSound(), "step");
  EXPECT_EQ(e.ann().walkSound, "step");
  w.flagBox(quendrel::CharacterEditor::Flag::Ghost).click();
  w.flagBox(quendrel::CharacterEditor::Flag::RealLeft).click();
  EXPECT_TRUE(e.ann().ghost);
  EXPECT_TRUE(e.ann().realLeft);
  EXPECT_FALSE(e.ann().noZoom);
  e.chosen = QColor(10, 20, 30);
  QTest::mousePress(&w.colourSwatch(), Qt::LeftButton);
  // Red sits in the lowest byte, then green, then blue: 10 + 20 * 256 + 30 * 65536.
  EXPECT_EQ(e.ann().textColor, 10 | 20 << 8 | 30 << 16);
  e.chosen = QColor();  // Cancel
  QTest::mousePress(&w.colourSwatch(), Qt::LeftButton);
  EXPECT_EQ(e.ann().textColor, 10 | 20 << 8 | 30 << 16);

  // Hiding the panel takes 111 pixels off; the next window opens with it hidden.
  EXPECT_EQ(w.extraToggle().text(), "x");
  w.extraToggle().click();
  EXPECT_EQ(w.extraToggle().text(), "v");
  // 481 - 111 = 370, with the width unchanged.
  EXPECT_EQ(w.size(), QSize(312, 370));
  e.editor.form().Action("Windowchar")->trigger();  // closes it
  // The panel's state is written to the configuration by the time the window has closed, and the
  // reopened window reads it from there.
  EXPECT_EQ(common::ReadConfigValue("config.ini", e.editor.configDir(), "Extramenu"), "no");
  e.Reopen();
  // From here on the checks go through the fixture's pointer, because w still names the closed
  // window.
  EXPECT_FALSE(e.window->ExtraPanelShown());
  EXPECT_EQ(e.window->extraToggle().text(), "v");
}

TEST(CharacterWindow, ActionMenuCopyPasteResetAndRename) {
  CharacterEditor e;
  CharacterWindow& w = *e.window;
  e.ann().speed[4] = 7;
  e.ann().width[4] = 90;
  e.ann().footpoint[4] = {45, 100};
  *e.ann().frames.Edit(4, 1) = {"walk", "", "x()", 3, 4, 0, 0};
  e.ChooseAction(4);
  w.CustomizeClick();
  // Paste is off because nothing has been copied yet, rename because action 4 has a fixed name.
  EXPECT_FALSE(w.OpenedMenu()->findChild<QAction*>("pasteaction")->isEnabled());
  EXPECT_FALSE(w.OpenedMenu()->findChild<QAction*>("renameaction")->isEnabled());
  w.OpenedMenu()->close();
  e.MenuEntry("copyaction");

  // Into another character, opened by request: the clipboard stays.
  e.Show("bob");
  e.ChooseAction(7);
  // A refused paste must leave the target action without the copied image.
  e.Answer(quendrel::Answer::No);
  e.MenuEntry("pasteaction");
  EXPECT_EQ(e.bob().frames(7, 1).image1, "");
  e.Answer(quendrel::Answer::Yes);
  e.MenuEntry("pasteaction");
  EXPECT_EQ(e.editor.messages.questions.back(), "Talk, Stand Front : Do you want to replace this action?");
  EXPECT_EQ(e.bob().frames(7, 1), e.ann().frames(4, 1));
  EXPECT_EQ(e.bob().speed[7], 7);
  // The widgets have to follow the paste at once, without the action being chosen again.
  EXPECT_EQ(w.speedBar().value(), 7);
  EXPECT_EQ(w.widthField().text(), "90");
  EXPECT_EQ(w.preview().width(), 90);
  EXPECT_EQ(w.groupBox().title(), "<walk>/<none>");

  // Reset: the game's size, speed 20, no images.
  e.Answer(quendrel::Answer::Yes);
  // The values pasted just before differ from the defaults, so the reset shows in both the record
  // and the fields.
  e.MenuEntry("deleteaction");
  EXPECT_EQ(e.bob().width[7], 120);
  EXPECT_EQ(e.bob().frames(7, 1).image1, "");
  EXPECT_EQ(w.widthField().text(), "120");
  EXPECT_EQ(w.speedBar().value(), 20);

  // Rename action 20 through the name entry: its name comes back on the next tick.
  e.ChooseAction(20);
  e.MenuEntry("renameaction");
  quendrel::NameEntryDialog& entry = e.editor.program().texteingabe();
  ASSERT_TRUE(entry.isVisible());
  EXPECT_FALSE(e.editor.form().isEnabled());
  // The old name comes up selected, so typing replaces it instead of adding to it. The main window
  // is disabled until the entry is confirmed.
  EXPECT_EQ(entry.Edit1->selectedText(), "Extra 4");
  QTest::keyClicks(entry.Edit1, "jump");
  entry.Button1Click();
  EXPECT_TRUE(e.editor.form().isEnabled());
  // The dialog only leaves the name in the project; the window applies it when its timer next
  // looks, so the record is checked after waiting.
  e.WaitFor(e.project().ActionNameReply);
  EXPECT_EQ(e.bob().extraNames[4], "jump");
  EXPECT_EQ(w.actionList().itemText(19), "jump");
  EXPECT_EQ(w.actionList().currentIndex(), 19);

  // The frame script line's label names the action.
  QTest::mouseDClick(&w.frameBar(), Qt::LeftButton, {}, QPoint(25, 10));
  quendrel::FrameScriptDialog& dialog = e.editor.program().skriptzeile();
  ASSERT_TRUE(dialog.isVisible());
  // The double click at x = 25 landed on frame 3, and the label already uses the new action name.
  EXPECT_EQ(dialog.Label1->text(), "Scriptline for Frame jump/3  (bob)");
  QTest::keyClicks(dialog.Edit1, "setnum(n; 1)");
  QTest::keyClick(dialog.Edit1, Qt::Key_Return);
  EXPECT_EQ(e.bob().frames(20, 3).script, "setnum(n; 1)");

  // "free" empties the clipboard.
  e.Show("free");
  // Going by way of "free" makes the difference: the direct change from ann to bob above kept the
  // clipboard.
  e.Show("ann");
  EXPECT_FALSE(w.character().CanPaste());
}

TEST(CharacterWindow, ImagesDroppedOnThePreviewKeepTheDropPoint) {
  CharacterEditor e;
  CharacterWindow& w = *e.window;
  e.project().gamesetup.fitimage = true;  // plays no part for characters
  e.ChooseAction(6);
  ASSERT_TRUE(Drop(w.preview(), *e.ImageDrag("walk"), QPoint(30, 40)));
  EXPECT_EQ(e.ann().frames(6, 1).image1, "walk");
  // The image's top left corner goes exactly where it was dropped, without centring.
  EXPECT_EQ((Point{e.ann().frames(6, 1).x1, e.ann().frames(6, 1).y1}), (Point{30, 40}));
  // The 30 x 60 picture does not resize the action's box.
  EXPECT_EQ(e.ann().width[6], 120);
  // The preview shows the box at 1:1, so the view's place and size are the stored offset and the
  // picture's own size.
  EXPECT_EQ(w.preview().view(1)->geometry(), QRect(30, 40, 30, 60));
}

}  // namespace
