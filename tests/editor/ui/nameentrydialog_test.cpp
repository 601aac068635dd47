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
  p.Languages[0].speech = {"Hello", "Bye"};
  quendrel::LanguageTool& tool = editor.program().languagetool();
  quendrel::NameEntryDialog& entry = editor.program().texteingabe();
  tool.show();

  tool.Button3->click();
  EXPECT_TRUE(entry.isVisible());
  EXPECT_FALSE(tool.isEnabled());
  EXPECT_EQ(entry.Label1->text(), UiText(555));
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

}  // namespace
