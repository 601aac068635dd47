/*
 * Drives the language tool's window the way a user would, by clicks and key strokes, and checks
 * the project behind it. What the tool would ask or tell through a dialog goes through replaceable
 * functions, which the tests set so that nothing waits for a user. The fixture's project is shared
 * by tool and test: edits in the window show up in it at once, while languages a test adds
 * directly must be announced with LanguageAdded. Filling the grid changes the project's texts by
 * taking their marks, yet must not count as an edit.
 */
#include "editor/languages/ui/languagetool.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "editor/languages/translationslots.h"
#include "editor/languages/ui/dialogueexportpage.h"
#include "editor/languages/ui/soundlistpage.h"
#include "tests/support/tempdir.h"

namespace quendrel {
namespace {

// Holds a project with an origin and one translation, and a tool opened on it but not yet shown.
// The script contains the same texts as the origin's lists, so the update at the first showing
// finds nothing to add.
class LanguageToolWindow : public testing::Test {
protected:
  LanguageToolWindow() {
    p.Cutscenes.Edit(1)->name = "intro";
    p.Cutscenes.Edit(1)->script = {"speech(hero; Hello; hello.wav)", "speech(hero; Bye)", "showinfo(Door)"};
    RLang& o = p.Languages[0];
    o.speech = {"*NEU*Hello", "Bye"};
    o.voicespeech = {"hello.wav", " "};
    o.showinfo = {"Door"};
    std::string name = "Deutsch";
    AddTranslation(p, name);
    p.Languages[1].speech = {"*NEU*Hallo", "Tschuess"};
    // AddTranslation sets the flag, so it is cleared last; the tests can then take a set flag as
    // the tool's doing.
    p.ProjectModified = false;
    tool = std::make_unique<quendrel::LanguageTool>(p, [this] { ++closed; });
    tool->ProjectOpened();
  }

  Project p;
  int closed = 0;
  // Declared after p and closed, so it is destroyed first; the tool refers to both.
  std::unique_ptr<quendrel::LanguageTool> tool;
};

TEST_F(LanguageToolWindow, ShowingAndFillingAreNoEdits) {
  tool->show();  // the first showing brings the texts up to date and fills the grid
  EXPECT_TRUE(tool->TextsUpdated);
  EXPECT_FALSE(p.ProjectModified);
  EXPECT_EQ(tool->GridRowCount(), 20);
  // Cells takes column, then row, and row 0 is the heading. The columns are origin file, origin
  // text, mark, translated file and translated text, so entry 0 is in row 1.
  EXPECT_EQ(tool->Cells(0, 1), "hello.wav");
  EXPECT_EQ(tool->Cells(1, 1), "Hello");
  EXPECT_EQ(tool->Cells(2, 1), "X");
  EXPECT_EQ(tool->Cells(4, 1), "Hallo");
  EXPECT_EQ(tool->Cells(2, 2), "");
  EXPECT_EQ(tool->Cells(1, 3), "");
  // The marks now live in the grid alone, although the flag stayed clear.
  EXPECT_EQ(p.Languages[0].speech[0], "Hello");
  EXPECT_EQ(p.Languages[1].speech[0], "Hallo");
  EXPECT_FALSE(tool->textzeile->isEnabled());

  tool->TabControl1->setCurrentIndex(2);
  EXPECT_EQ(tool->Cells(1, 1), "Door");
  EXPECT_EQ(tool->Cells(3, 1), " ");
  tool->sprache2->setCurrentIndex(1);
  tool->FillTextGrid();
  EXPECT_FALSE(p.ProjectModified);

  // Closing also clears TextsUpdated, so the next showing reads the scripts again.
  tool->close();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(tool->TextsUpdated);
}

TEST_F(LanguageToolWindow, TypingATranslationEditsItsEntry) {
  tool->show();
  // Grid row 2 is entry 1.
  tool->xgridClick(2);
  ASSERT_TRUE(tool->textzeile->isEnabled());
  EXPECT_TRUE(tool->sprachfile->isEnabled());
  EXPECT_EQ(tool->textzeile->text(), "Tschuess");
  EXPECT_FALSE(p.ProjectModified);  // loading a row is no edit

  QTest::keyClicks(tool->textzeile, "!");
  EXPECT_TRUE(p.ProjectModified);
  EXPECT_EQ(p.Languages[1].speech[1], "Tschuess!");
  EXPECT_EQ(tool->Cells(4, 2), "Tschuess!");
  // The entry held " " for no file, and typing goes on behind that blank.
  QTest::keyClicks(tool->sprachfile, "bye.wav");
  EXPECT_EQ(p.Languages[1].voicespeech[1], " bye.wav");

  // Typing over a new entry turns its mark; Enter goes on to the next row.
  tool->xgridClick(1);
  tool->textzeile->selectAll();
  QTest::keyClick(tool->textzeile, Qt::Key_Backspace);
  QTest::keyClick(tool->textzeile, Qt::Key_Return);
  // Emptying the field stores " ", so the entry still holds something.
  EXPECT_EQ(p.Languages[1].speech[0], " ");
  EXPECT_EQ(tool->Cells(2, 1), "O");
  EXPECT_EQ(tool->EditRow(), 2);
  // Enter selects the next row's text, so typing at once replaces it.
  EXPECT_EQ(tool->textzeile->selectedText(), "Tschuess!");

  // A row beyond the entries offers nothing to edit; kinds without files offer no file edit.
  tool->xgridClick(3);
  EXPECT_FALSE(tool->textzeile->isEnabled());
  tool->TabControl1->setCurrentIndex(2);
  tool->xgridClick(1);
  EXPECT_TRUE(tool->textzeile->isEnabled());
  EXPECT_FALSE(tool->sprachfile->isEnabled());
}

TEST_F(LanguageToolWindow, AddingAndRemovingLanguages) {
  int asked = 0;
  // Stands in for the name dialog. The tool stays disabled after the click until
  // ResumeAfterLanguageEntry is called.
  tool->askLanguageName = [&] { ++asked; };
  tool->show();
  tool->Button3->click();
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(tool->isEnabled());
  tool->ResumeAfterLanguageEntry();
  EXPECT_TRUE(tool->isEnabled());
  for (int n = 2; n <= 10; ++n) {
    std::string name = "L" + std::to_string(n);
    ASSERT_EQ(AddTranslation(p, name).kind, AddTranslationResult::Kind::Added);
    tool->LanguageAdded(name);
    // Deutsch holds slot 1, so L10 takes the last free slot and the button has to go grey.
    EXPECT_EQ(tool->Button3->isEnabled(), n < 10) << n;
  }
  EXPECT_EQ(tool->sprache->count(), 10);
  EXPECT_EQ(tool->sprache->currentText(), "L10");
  EXPECT_EQ(tool->sprache2->count(), 11);  // "Origin" first
  EXPECT_EQ(tool->Cells(4, 1), "Hello");   // a copy of the origin, shown without its mark

  bool answer = false;
  // The answer is captured by reference, so changing the variable later changes what the tool is
  // told.
  tool->askQuestion = [&](const QString&, const QString&) { return answer; };
  // The list leaves out the origin, so item 0 is slot 1.
  tool->sprache->setCurrentIndex(0);
  p.ProjectModified = false;
  tool->Button4->click();
  EXPECT_EQ(p.Languages[1].name, "Deutsch");
  EXPECT_FALSE(p.ProjectModified);

  answer = true;
  tool->Button4->click();
  EXPECT_TRUE(p.ProjectModified);
  // L2 has moved down from slot 2, and both lists must follow.
  EXPECT_EQ(p.Languages[1].name, "L2");
  EXPECT_EQ(tool->sprache->count(), 9);
  EXPECT_EQ(tool->sprache->itemText(0), "L2");
  EXPECT_EQ(tool->sprache2->itemText(1), "L2");
  EXPECT_EQ(tool->sprache2->currentIndex(), 0);
  EXPECT_TRUE(tool->Button3->isEnabled());

  while (tool->sprache->count() > 0) tool->Button4->click();
  // The question is still answered with yes, so each click above removed one language until the
  // list was empty.
  EXPECT_EQ(p.Languages.UsedTranslations(), 0);
  EXPECT_FALSE(tool->sprache->isEnabled());
  EXPECT_FALSE(tool->Button4->isEnabled());
  EXPECT_EQ(tool->Cells(4, 1), "");
}

TEST_F(LanguageToolWindow, ExportPagesProposeTheProjectFolderAndCloseTheToolWhenDone) {
  testsupport::TempDir dir;
  // Has to be set before the first showing, which derives the proposed folders from it.
  p.ProjectDir = dir.path().string();
  p.Cutscenes.Edit(1)->script.push_back("playsound(creak; 80)");
  DialogueExportPage& dialogues = *tool->TabSheet1;
  SoundListPage& sounds = *tool->TabSheet3;
  QStringList notices;
  // The casts give the braced list one pointer type. The replaced function collects messages that
  // would otherwise wait for a click.
  for (ExportPage* page : {static_cast<ExportPage*>(&dialogues), static_cast<ExportPage*>(&sounds)})
    page->showInformation = [&](const QString& text) { notices.append(text); };

  // The speech-file options wait for "Include Speechfiles".
  EXPECT_FALSE(dialogues.CheckBox1->isChecked());
  for (QCheckBox* option : {dialogues.vergessen, dialogues.doppelt, dialogues.schonvorhanden}) {
    EXPECT_TRUE(option->isChecked());
    EXPECT_FALSE(option->isEnabled());
  }
  dialogues.CheckBox1->click();
  EXPECT_TRUE(dialogues.schonvorhanden->isEnabled());
  EXPECT_TRUE(dialogues.Options().speechFiles);
  // Switched off again, so the export below writes plain texts without file names.
  dialogues.CheckBox1->click();

  tool->show();
  EXPECT_EQ(dialogues.folderEdit->text().toStdString(), (dir / "Dialogues").string());
  EXPECT_EQ(sounds.folderEdit->text().toStdString(), (dir / "Soundlists").string());
  // A folder typed in stays; a folder chosen in the dialog replaces it.
  dialogues.chooseFolder = [&](const QString& start) {
    EXPECT_EQ(start.toStdString(), (dir / "Dialogues").string());
    return QString::fromStdString((dir / "voice").string());
  };
  dialogues.changeButton->click();
  dialogues.Button1->click();
  EXPECT_FALSE(tool->isVisible());
  EXPECT_EQ(closed, 1);
  // A successful export reports once, hides the tool and runs the closing callback.
  EXPECT_EQ(notices, QStringList{"Done!"});
  EXPECT_EQ(testsupport::ReadFileBytes(dir / "voice" / "hero.txt"), " - Hello\r\n - Bye\r\n");

  // The chosen folder outlives closing; the proposal fills only an empty field.
  tool->show();
  EXPECT_EQ(dialogues.folderEdit->text().toStdString(), (dir / "voice").string());
  // One click turns off an option that is on by default. The playsound added to the script above
  // still yields its single line.
  sounds.loopsound->click();
  sounds.Button7->click();
  EXPECT_EQ(testsupport::ReadFileBytes(dir / "Soundlists" / "sounds.txt"), " - creak\r\n");
  EXPECT_FALSE(sounds.Options().loopsound);

  // The project reset empties the folders: the next showing proposes the new project's.
  tool->Reset();
  EXPECT_TRUE(dialogues.folderEdit->text().isEmpty());
  EXPECT_TRUE(sounds.folderEdit->text().isEmpty());
}

}  // namespace
}  // namespace quendrel
