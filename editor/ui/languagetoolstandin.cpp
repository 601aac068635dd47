/*
 * Builds the language tool's window and keeps its two choosers filled with the same language
 * names. Reset gives the empty state that the constructor ends with and LoadLanguages starts from.
 * Adding a language is a round trip through the shared name entry: Button3Click disables this
 * window and shows the entry, LanguageAdded puts the new name into both choosers, and
 * ResumeAfterLanguageEntry enables the window again and brings it to the front.
 */
#include "editor/ui/languagetoolstandin.h"

#include <QComboBox>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/ui/uitext.h"

namespace quendrel {

LanguageToolStandIn::LanguageToolStandIn(Ttexteingabe& entry, std::function<void()> onHidden)
    : QWidget(nullptr, Qt::Window), entry_(entry), onHidden_(std::move(onHidden)) {
  setObjectName("Form16");
  setWindowTitle(UiText(440));
  auto* layout = new QVBoxLayout(this);
  Label2 = new QLabel(UiText(454), this);
  sprache = new QComboBox(this);
  sprache->setObjectName("sprache");
  sprache2 = new QComboBox(this);
  sprache2->setObjectName("sprache2");
  Button3 = new QPushButton(UiText(452), this);
  Button3->setObjectName("Button3");
  Button4 = new QPushButton(UiText(453), this);
  Button4->setObjectName("Button4");
  auto* close = new QPushButton(UiText(457), this);
  for (QWidget* w : std::initializer_list<QWidget*>{Label2, sprache, sprache2, Button3, Button4, close})
    layout->addWidget(w);
  connect(Button3, &QPushButton::clicked, this, &LanguageToolStandIn::Button3Click);
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  // Has to come last: Reset dereferences the choosers, the label and both buttons created above.
  Reset();
}

void LanguageToolStandIn::Reset() {
  sprache->clear();
  sprache2->clear();
  sprache2->addItem(UiText(464));
  sprache2->setCurrentIndex(0);
  sprache->setEnabled(false);
  Label2->setEnabled(false);
  Button4->setEnabled(false);
  Button3->setEnabled(true);
}

void LanguageToolStandIn::LoadLanguages(const Project& project) {
  Reset();
  for (int slot = 1; slot <= LanguageTable::Translations; ++slot) {
    const std::string& name = project.Languages[slot].name;
    // Skipping unnamed slots means a row is not a slot number: names in slots 1 and 3 become rows
    // 0 and 1 of `sprache`, but rows 1 and 2 of `sprache2`, whose row 0 is the entry Reset added.
    if (name.empty()) continue;
    sprache->addItem(FromCp1252(name));
    sprache2->addItem(FromCp1252(name));
  }
  sprache->setCurrentIndex(sprache->count() > 0 ? 0 : -1);
  sprache2->setCurrentIndex(0);
  sprache->setEnabled(true);
  Label2->setEnabled(true);
  Button4->setEnabled(true);
  Button3->setEnabled(sprache->count() < 10);
}

void LanguageToolStandIn::Button3Click() {
  entry_.LanguageEntryMode = true;
  entry_.ActionNameMode = false;
  entry_.Edit1->clear();
  entry_.Label1->setText(UiText(555));
  // Stays disabled until ResumeAfterLanguageEntry, so no second entry can be started meanwhile.
  setEnabled(false);
  entry_.show();
}

void LanguageToolStandIn::LanguageAdded(const std::string& name) {
  const QString text = FromCp1252(name);
  sprache->addItem(text);
  sprache->setCurrentIndex(sprache->count() - 1);
  sprache2->addItem(text);
  sprache->setEnabled(true);
  Label2->setEnabled(true);
  Button4->setEnabled(true);
  if (sprache->count() >= 10) Button3->setEnabled(false);
}

void LanguageToolStandIn::ResumeAfterLanguageEntry() {
  setEnabled(true);
  show();
  raise();
  activateWindow();
}

void LanguageToolStandIn::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // A spontaneous hide comes from the window system, such as minimising; only a hide by the
  // program itself, closing included, runs the callback.
  if (!event->spontaneous() && onHidden_) onHidden_();
}

}  // namespace quendrel
