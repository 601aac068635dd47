// The main window's project tools: the script check and the language tool with its name entry,
// and the script window's command words.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "editor/languages/ui/languagetool.h"
#include "editor/model/completionlists.h"
#include "editor/ui/mainwindow.h"
#include "editor/ui/busypopup.h"
#include "editor/ui/nameentrydialog.h"
#include "editor/ui/uitext.h"
#include "tests/editor/ui/editorharness.h"

namespace {

using quendrel::Answer;
using quendrel::Project;
using quendrel::UiText;
using testsupport::EditorHarness;

// Fills the running project, triggers the check and reads the recorded boxes right after it.
// Exactly one box may appear: an error for the first problem found, or the notice that there is
// none.
TEST(MainWindowScriptCheck, ShowsTheFirstErrorOrThatThereIsNone) {
  struct Case {
    const char* name;
    std::function<void(Project&)> fill;
    QString error;  // empty: the information notice
  };
  const Case cases[] = {
      {"no scripts", [](Project&) {}, ""},
      {"correct scripts",
       [](Project& p) {
         p.Cutscenes.Edit(1)->name = "intro";
         p.Cutscenes.Edit(1)->script = {"walkto(self;5;9)", "charsimclick(bob)"};
       },
       ""},
      // The script's name is project text: it reaches the box as the letters it stands for.
      {"unknown command",
       [](Project& p) {
         p.Cutscenes.Edit(1)->name = "caf\xE9";
         p.Cutscenes.Edit(1)->script = {"wait(1)", "wlak(self;1;1)"};
       },
       QString::fromUtf8("Cutscene \"café\" : Unknown Command : wlak (Line 2)")},
      {"unbalanced brackets",
       [](Project& p) {
         p.Items.Edit(2)->name = "key";
         // The round brackets match but the square one is never closed. The item sits in slot 2
         // with slot 1 unused, so the check has to get past an empty slot.
         p.Items.Edit(2)->script = {"if_obj(door;[1)"};
       },
       UiText(109) + "key" + UiText(559)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditorHarness editor;
    editor.StartAndActivate();
    c.fill(editor.project());
    editor.form().Action("Action2")->trigger();
    if (c.error.isEmpty()) {
      EXPECT_EQ(editor.messages.notices, QStringList{UiText(179)});
      EXPECT_TRUE(editor.messages.errors.isEmpty());
    } else {
      EXPECT_EQ(editor.messages.errors, QStringList{c.error});
      EXPECT_TRUE(editor.messages.notices.isEmpty());
    }
    quendrel::BusyPopup& busy = editor.program().busyPopup();
    // The text stays in the popup after it is hidden, which shows that the popup was used during
    // the check.
    EXPECT_EQ(busy.Text(), UiText(121));
    EXPECT_FALSE(busy.isVisible());
    // Checking only reads the scripts, so it must not mark the project as changed.
    EXPECT_FALSE(editor.project().ProjectModified);
  }
}

TEST(MainWindowLanguageTool, OpensFromTheMenuAndAddsALanguageThroughTheNameEntry) {
  EditorHarness editor;
  editor.StartAndActivate();
  quendrel::MainWindow& form = editor.form();
  Project& p = editor.project();
  // Texts of the base language; a new language starts with a copy of them, as compared further
  // down.
  p.Languages[0].showinfo = {"A door"};
  quendrel::LanguageTool& tool = editor.program().languagetool();
  quendrel::NameEntryDialog& entry = editor.program().texteingabe();

  form.Action("Sprachtool1")->trigger();
  ASSERT_TRUE(tool.isVisible());
  EXPECT_FALSE(form.isEnabled());

  // The entry is put into its language mode with an empty field.
  entry.ActionNameMode = true;
  entry.Edit1->setText("left over");
  tool.Button3->click();
  ASSERT_TRUE(entry.isVisible());
  EXPECT_TRUE(entry.LanguageEntryMode);
  EXPECT_FALSE(entry.ActionNameMode);
  EXPECT_EQ(entry.Edit1->text(), "");
  EXPECT_EQ(entry.Label1->text(), UiText(555));
  // The windows lock each other in a chain: the tool disables the main window and the name entry
  // disables the tool. Closing one releases just the window below it.
  EXPECT_FALSE(tool.isEnabled());

  // Quotes and commas can be typed but do not belong in a language name.
  QTest::keyClicks(entry.Edit1, " \"Fran,cais\" ");
  QTest::keyClick(entry.Edit1, Qt::Key_Return);
  EXPECT_FALSE(entry.isVisible());
  EXPECT_EQ(p.Languages[1].name, "Francais");
  EXPECT_EQ(p.Languages[1].showinfo, p.Languages[0].showinfo);
  EXPECT_TRUE(p.CompletionLists[quendrel::kLanguageWords].Contains("Francais"));
  EXPECT_EQ(tool.sprache->currentText(), "Francais");
  EXPECT_TRUE(tool.isEnabled());
  EXPECT_TRUE(tool.isVisible());
  EXPECT_FALSE(form.isEnabled());  // the tool is still up

  // Removing asks through the editor's message boxes; No keeps the language.
  editor.messages.answers = {Answer::No, Answer::Yes};
  tool.Button4->click();
  EXPECT_EQ(p.Languages[1].name, "Francais");
  tool.Button4->click();
  EXPECT_EQ(editor.messages.questions, QStringList({UiText(460), UiText(460)}));
  EXPECT_EQ(p.Languages.UsedTranslations(), 0);
  EXPECT_EQ(tool.sprache->count(), 0);

  QTest::mouseClick(tool.Button5, Qt::LeftButton);
  EXPECT_FALSE(tool.isVisible());
  EXPECT_TRUE(form.isEnabled());
}

TEST(MainWindowStart, CommandWordsHoldEveryCommandAndOutliveTheReset) {
  EditorHarness editor;
  editor.StartAndActivate();
  // Held as a reference across New, so the second pass looks at the same list after the project
  // was reset.
  const auto& commands = editor.project().CompletionLists[quendrel::kCommandWords];
  // The first pass checks the words after the start and then triggers New; the second checks that
  // they are still there.
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass == 0 ? "start-up" : "after New");
    for (const char* word : {"walkto", "stopsound", "charsimclick", "turnitoff"})
      EXPECT_TRUE(commands.Contains(word)) << word;
    editor.form().Action("projectNew")->trigger();
  }
}

}  // namespace
