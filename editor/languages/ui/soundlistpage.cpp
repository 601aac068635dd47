/*
 * Offers the choice of sound kinds for the list files and passes it to ExportSoundLists when the
 * button is clicked. Target folder, wait cursor and messages come from the base class through
 * FolderRow and RunExport. The boxes have no handlers of their own: their state is read at the
 * moment of the click.
 */
#include "editor/languages/ui/soundlistpage.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/ui/uitext.h"

namespace quendrel {

SoundListPage::SoundListPage(Project& project, QWidget* parent) : ExportPage(project, 542, parent) {
  setObjectName("TabSheet3");
  folderEdit->setObjectName("ziel2");
  folderLabel->setObjectName("Label8");
  changeButton->setObjectName("Button6");
  GroupBox1 = new QGroupBox(UiText(538), this);
  GroupBox1->setObjectName("GroupBox1");
  // The parent is passed in because three boxes belong to the group box and one to the page; each
  // starts checked, so an untouched page has every option on.
  auto check = [](QWidget* parent, const char* name, const QString& text) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(name);
    box->setChecked(true);
    return box;
  };
  playsound = check(GroupBox1, "playsound", "Playsound");
  loopsound = check(GroupBox1, "loopsound", "Loopsound");
  playmusic = check(GroupBox1, "playmusic", "Playmusic");
  auto* kinds = new QHBoxLayout(GroupBox1);
  for (QCheckBox* box : {playsound, loopsound, playmusic}) kinds->addWidget(box);
  CheckBox5 = check(this, "CheckBox5", UiText(540));
  Label7 = new QLabel(UiText(539), this);
  Label7->setObjectName("Label7");
  Label7->setWordWrap(true);
  Button7 = new QPushButton(UiText(541), this);
  Button7->setObjectName("Button7");

  auto* page = new QVBoxLayout(this);
  page->addWidget(Label7);
  page->addWidget(GroupBox1);
  page->addWidget(CheckBox5);
  page->addLayout(FolderRow());
  page->addStretch(1);
  page->addWidget(Button7, 0, Qt::AlignRight);
  connect(Button7, &QPushButton::clicked, this, &SoundListPage::Button7Click);
}

SoundListOptions SoundListPage::Options() const {
  // The values are assigned by position, so their order must match the field order of
  // SoundListOptions; swapping two would compile without complaint.
  return {playsound->isChecked(), loopsound->isChecked(), playmusic->isChecked(), CheckBox5->isChecked()};
}

void SoundListPage::Button7Click() {
  const SoundListOptions options = Options();
  // The lambda captures by reference, which is sound because RunExport calls it before returning.
  RunExport([&](const std::filesystem::path& folder, std::string* error) {
    return ExportSoundLists(project_, options, folder, error);
  });
}

}  // namespace quendrel
