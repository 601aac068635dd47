/*
 * Builds the controls that describe a dialogue export and, on a click, packs their state into an
 * options value for ExportDialogues. The base class contributes the folder row and RunExport,
 * which supplies the target folder and reports the outcome. The language chooser is created empty
 * here, and the language tool fills it and keeps it up to date.
 */
#include "editor/languages/ui/dialogueexportpage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/ui/uitext.h"

namespace quendrel {

// The base constructor has already created the folder widgets, so they can be named here and
// placed later through FolderRow.
DialogueExportPage::DialogueExportPage(Project& project, QWidget* parent) : ExportPage(project, 443, parent) {
  setObjectName("TabSheet1");
  folderEdit->setObjectName("ziel");
  folderLabel->setObjectName("Label1");
  changeButton->setObjectName("Button2");
  auto check = [this](const char* name, int text, bool on) {
    auto* box = new QCheckBox(UiText(text), this);
    box->setObjectName(name);
    box->setChecked(on);
    return box;
  };
  CheckBox1 = check("CheckBox1", 445, false);
  vergessen = check("vergessen", 446, true);
  doppelt = check("doppelt", 447, true);
  schonvorhanden = check("schonvorhanden", 536, true);
  Label5 = new QLabel(UiText(454), this);
  sprache2 = new QComboBox(this);
  sprache2->setObjectName("sprache2");
  Button1 = new QPushButton(UiText(441), this);
  Button1->setObjectName("Button1");

  auto* languageRow = new QHBoxLayout;
  languageRow->addWidget(Label5);
  languageRow->addWidget(sprache2, 1);
  auto* page = new QVBoxLayout(this);
  page->addWidget(CheckBox1);
  for (QCheckBox* option : {vergessen, doppelt, schonvorhanden}) {
    auto* indented = new QHBoxLayout;
    indented->addSpacing(20);
    indented->addWidget(option);
    page->addLayout(indented);
  }
  page->addLayout(languageRow);
  page->addLayout(FolderRow());
  page->addStretch(1);
  page->addWidget(Button1, 0, Qt::AlignRight);

  connect(CheckBox1, &QCheckBox::toggled, this, &DialogueExportPage::CheckBox1Click);
  connect(Button1, &QPushButton::clicked, this, &DialogueExportPage::Button1Click);
  // CheckBox1 starts unchecked and no toggled signal has reached the handler yet, so this call
  // gives the three dependent boxes their initial disabled state.
  CheckBox1Click();
}

void DialogueExportPage::CheckBox1Click() {
  for (QCheckBox* option : {vergessen, doppelt, schonvorhanden}) option->setEnabled(CheckBox1->isChecked());
}

DialogueExportOptions DialogueExportPage::Options() const {
  DialogueExportOptions o;
  o.speechFiles = CheckBox1->isChecked();
  o.forgotten = vergessen->isChecked();
  o.skipUsed = doppelt->isChecked();
  o.skipInPool = schonvorhanden->isChecked();
  // An empty chooser reports index -1, which becomes 0, the texts as written; item 2 stays 2.
  o.language = sprache2->currentIndex() > 0 ? sprache2->currentIndex() : 0;
  return o;
}

void DialogueExportPage::Button1Click() {
  // Disabled boxes still report their checked state, so the three sub-options can be true while
  // speechFiles is false.
  const DialogueExportOptions options = Options();
  RunExport([&](const std::filesystem::path& folder, std::string* error) {
    return ExportDialogues(project_, options, folder, error);
  });
}

}  // namespace quendrel
