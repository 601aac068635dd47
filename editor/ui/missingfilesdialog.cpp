/*
 * Builds the dialog, copies a MissingFiles model into its lists on request, and forwards the
 * buttons to two callbacks. The dialog keeps no link to the model, so ShowLists has to be called
 * again after the model changes. The ways of closing it meet in Button2Click, which hides the
 * dialog rather than destroying it.
 */
#include "editor/ui/missingfilesdialog.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/ui/qtfileprompter.h"
#include "editor/ui/uitext.h"

namespace quendrel {

MissingFilesDialog::MissingFilesDialog(std::function<void()> onAdd, std::function<void()> onClosed)
    : QDialog(nullptr, Qt::Tool), onAdd_(std::move(onAdd)), onClosed_(std::move(onClosed)) {
  setObjectName("missingfiles");
  setWindowTitle(UiText(421));
  missimages = new QListWidget(this);
  missimages->setObjectName("missimages");
  newfolder = new QListWidget(this);
  newfolder->setObjectName("newfolder");
  Label3 = new QLabel(this);
  Label3->setObjectName("Label3");
  auto* add = new QPushButton(UiText(192), this);
  add->setObjectName("Button1");
  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("Button2");
  auto* layout = new QVBoxLayout(this);
  auto* head = new QHBoxLayout;
  head->addWidget(new QLabel(UiText(419), this));
  head->addWidget(Label3);
  head->addStretch();
  layout->addLayout(head);
  layout->addWidget(missimages);
  layout->addWidget(new QLabel(UiText(420), this));
  layout->addWidget(newfolder);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(add);
  buttons->addStretch();
  buttons->addWidget(ok);
  layout->addLayout(buttons);
  connect(add, &QPushButton::clicked, this, &MissingFilesDialog::Button1Click);
  connect(ok, &QPushButton::clicked, this, &MissingFilesDialog::Button2Click);
}

void MissingFilesDialog::ShowLists(const MissingFiles& missing) {
  missimages->clear();
  // extra is cleared and refilled in step with missimages, because a row number in one is used as
  // the index into the other. An entry of kind 'x' with path "a.bmp" is stored as "xa.bmp".
  extra.clear();
  for (const MissingEntry& e : missing.Entries()) {
    missimages->addItem(FromCp1252(e.name));
    extra.append(QChar(e.kind) + FromCp1252(e.path));
  }
  newfolder->clear();
  for (const std::filesystem::path& folder : missing.Folders()) newfolder->addItem(PathToQString(folder));
  Label3->setText(FromCp1252(missing.CountLabel()));
}

void MissingFilesDialog::Button1Click() {
  // An empty callback is allowed and makes the button do nothing.
  if (onAdd_) onAdd_();
}

void MissingFilesDialog::Button2Click() {
  // Hidden first, so the callback runs with the dialog already out of the way.
  hide();
  if (onClosed_) onClosed_();
}

void MissingFilesDialog::closeEvent(QCloseEvent* event) {
  // The event is refused so that Qt does not close the window itself; Button2Click hides it, and
  // the object stays ready for the next ShowLists.
  event->ignore();
  Button2Click();
}

}  // namespace quendrel
