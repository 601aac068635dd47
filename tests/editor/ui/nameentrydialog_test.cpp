/*
 * Drives the program's name entry dialog through its three uses: adding a language for the
 * language tool, adding or renaming a flag of the command list, and naming an extra action of a
 * character. Each test puts text into Edit1, confirms it or leaves with Escape, and then checks
 * the project data and how the caller is resumed. The language tool is enabled again, the flag use
 * gets a callback with a list index, and the action use gets a callback after the name was put in
 * ActionNameReply. A refused name keeps the dialog open and the caller waiting.
 */
#include "editor/ui/nameentrydialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "editor/model/allesneu.h"
#include "editor/languages/ui/languagetool.h"
#include "editor/ui/mainwindow.h"
#include "editor/ui/uitext.h"
#include "tests/editor/ui/editorharness.h"

namespace {

using quendrel::UiText;
using testsupport::EditorHarness;

TEST(NameEntryDialog, AddsALanguageForTheLanguageTool) {
  EditorHarness editor;
  editor.StartAndActivate();
  quendrel::Project& p = editor.project();
  // Two texts in language 0 let the comparison below show that a new language starts with a copy
  // of them and not with an empty list.
  p.Languages[0].speech = {"Hello", "Bye"};
  quendrel::LanguageTool& tool = editor.program().languagetool();
  quendrel::NameEntryDialog& entry = editor.program().texteingabe();
  tool.show();

  tool.Button3->click();
  EXPECT_TRUE(entry.isVisible());
  EXPECT_FALSE(tool.isEnabled());
  EXPECT_EQ(entry.Label1->text(), UiText(555));
  // Real key events are needed here because the field filters while typing. Spaces survive that
  // filter and are trimmed on confirming, so the stored name is "Francais".
  QTest::keyClicks(entry.Edit1, "  Fran(cais) ");
  EXPECT_EQ(entry.Edit1->text(), "  Francais ");  // ( ) ; { } cannot be typed
  QTest::keyClick(entry.Edit1, Qt::Key_Return);
  EXPECT_FALSE(entry.isVisible());
  EXPECT_FALSE(entry.LanguageEntryMode);
  EXPECT_TRUE(tool.isEnabled());
  EXPECT_EQ(p.Languages[1].name, "Francais");
  EXPECT_EQ(p.Languages[1].speech, p.Languages[0].speech);
  EXPECT_EQ(tool.sprache->currentText(), "Francais");
  EXPECT_EQ(tool.sprache2->count(), 2);
  EXPECT_TRUE(tool.Button4->isEnabled());

  // A name that differs only in letter case is refused and the entry stays open.
  tool.Button3->click();
  // The notice quotes exactly "FRANCAIS", so the field must be empty again on reopening; leftover
  // text would show up in the message.
  QTest::keyClicks(entry.Edit1, "FRANCAIS");
  QTest::mouseClick(entry.Button1, Qt::LeftButton);
  EXPECT_TRUE(entry.isVisible());
  EXPECT_EQ(editor.messages.notices, QStringList{"FRANCAIS " + UiText(147)});
  // Escape stores nothing and resumes the tool.
  QTest::keyClick(entry.Edit1, Qt::Key_Escape);
  EXPECT_FALSE(entry.isVisible());
  EXPECT_TRUE(tool.isEnabled());
  EXPECT_EQ(p.Languages.UsedTranslations(), 1);

  // The project reset empties the tool's choosers.
  quendrel::allesneu(p, &editor.form());
  EXPECT_EQ(tool.sprache->count(), 0);
  EXPECT_EQ(tool.sprache2->count(), 1);
  EXPECT_EQ(tool.sprache2->currentText(), UiText(464));
}

TEST(NameEntryDialog, AddsAndRenamesBooleansForTheVerbsWindow) {
  EditorHarness editor;
  editor.StartAndActivate();
  quendrel::Project& p = editor.project();
  // A flag lives in two places, the check list and the completion words, so the test fills both by
  // hand as the dialog does for a new one.
  p.commandlist.CheckListBox1.Add("doorOpen", true);
  p.CompletionLists[quendrel::kBoolWords].Add("doorOpen");
  quendrel::NameEntryDialog& entry = editor.program().texteingabe();
  std::vector<int> closed;
  auto resume = [&closed](int selected) { closed.push_back(selected); };

  entry.AskBoolName(true, -1, resume);
  EXPECT_TRUE(entry.isVisible());
  EXPECT_EQ(entry.Label1->text(), UiText(553));
  EXPECT_EQ(entry.Edit1->text(), "");
  QTest::keyClicks(entry.Edit1, "DOOROPEN");
  QTest::keyClick(entry.Edit1, Qt::Key_Return);
  EXPECT_TRUE(entry.isVisible());  // a duplicate keeps it open
  EXPECT_EQ(editor.messages.notices, QStringList{"DOOROPEN " + UiText(147)});
  entry.Edit1->setText("  lamp\"lit ");  // pasted: the characters are caught on confirming
  QTest::keyClick(entry.Edit1, Qt::Key_Return);
  EXPECT_TRUE(entry.isVisible());
  EXPECT_EQ(editor.messages.errors, QStringList{UiText(183)});
  entry.Edit1->setText("  lamp lit ");
  p.ProjectModified = false;
  QTest::keyClick(entry.Edit1, Qt::Key_Return);
  EXPECT_FALSE(entry.isVisible());
  EXPECT_TRUE(p.ProjectModified);
  // Comparing the whole list proves that neither refusal called resume. The new flag follows
  // doorOpen at 0, so its index is 1.
  ASSERT_EQ(closed, std::vector<int>{1});
  EXPECT_EQ(p.commandlist.CheckListBox1[1].name, "lamp lit");
  EXPECT_TRUE(p.CompletionLists[quendrel::kBoolWords].Contains("lamp lit"));

  // Renaming: the field shows the flag's name; the duplicate check holds here too.
  entry.AskBoolName(false, 0, resume);
  EXPECT_EQ(entry.Edit1->text(), "doorOpen");
  EXPECT_EQ(entry.Edit1->selectedText(), "doorOpen");
  entry.Edit1->setText("Lamp Lit");
  QTest::keyClick(entry.Edit1, Qt::Key_Return);
  EXPECT_TRUE(entry.isVisible());
  entry.Edit1->setText("gate");
  QTest::keyClick(entry.Edit1, Qt::Key_Return);
  EXPECT_FALSE(entry.isVisible());
  EXPECT_EQ(closed.back(), 0);
  EXPECT_EQ(p.commandlist.CheckListBox1[0].name, "gate");
  // Renaming replaces the name alone; the tick set when the flag was added stays.
  EXPECT_TRUE(p.commandlist.CheckListBox1[0].checked);
  // Escape stores nothing and resumes the caller with its old selection.
  entry.AskBoolName(false, 1, resume);
  QTest::keyClick(entry.Edit1, Qt::Key_Escape);
  EXPECT_FALSE(entry.isVisible());
  EXPECT_EQ(closed.back(), 1);
  EXPECT_EQ(p.commandlist.CheckListBox1[1].name, "lamp lit");
}

TEST(NameEntryDialog, GivesAnExtraActionANewNameThroughItsMailbox) {
  EditorHarness editor;
  editor.StartAndActivate();
  quendrel::Project& p = editor.project();
  quendrel::Rcharacter& hero = *p.Characters.Edit(1);
  hero.name = "hero";
  hero.extraNames[1] = "Extra 1";
  hero.extraNames[15] = "Wave";
  quendrel::NameEntryDialog& entry = editor.program().texteingabe();
  int closed = 0;
  entry.AskActionName(1, 17, [&closed] { ++closed; });
  EXPECT_EQ(entry.Label1->text(), UiText(554));
  // "wave" clashes with "Wave" in slot 15, again regardless of letter case.
  QTest::keyClicks(entry.Edit1, "wave");
  QTest::keyClick(entry.Edit1, Qt::Key_Return);
  EXPECT_TRUE(entry.isVisible());
  EXPECT_EQ(closed, 0);
  entry.Edit1->setText(" Bow ");
  QTest::keyClick(entry.Edit1, Qt::Key_Return);
  EXPECT_FALSE(entry.isVisible());
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(p.ActionNameReply, "Bow");
  EXPECT_FALSE(entry.ActionNameMode);
}

}  // namespace
