/*
 * Lists media entries that could not be found and updates the list each time a folder is added.
 * SetEntries replaces the entries, the visible rows and the count together; Button1Click hands the
 * current entries to performsearch and shows what it returns. Button2Click is the common way out,
 * reached from OK, the window's close button and reject alike.
 */
#include "editor/ui/tmissingfiles.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/ui/uitext.h"

namespace quendrel {

Tmissingfiles::Tmissingfiles(Project& project, std::function<void()> onClosed)
    : QDialog(nullptr, Qt::Tool), project_(project), onClosed_(std::move(onClosed)) {
  setObjectName("missingfiles");
  setWindowTitle(UiText(421));
  folderPicker = [this] { return QFileDialog::getOpenFileName(this, "Choose a folder"); };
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
  connect(add, &QPushButton::clicked, this, &Tmissingfiles::Button1Click);
  connect(ok, &QPushButton::clicked, this, &Tmissingfiles::Button2Click);
}

void Tmissingfiles::SetEntries(const std::vector<Entry>& entries) {
  entries_ = entries;
  missimages->clear();
  // Rows are added in the order of entries_, so row i shows entry i; the two must be refilled
  // together.
  for (const Entry& e : entries_) missimages->addItem(FromCp1252(e.name));
  Label3->setText("(" + QString::number(static_cast<int>(entries_.size())) + ")");
}

void Tmissingfiles::Button1Click() {
  const QString file = folderPicker ? folderPicker() : QString();
  if (file.isEmpty()) return;
  // The picked file just points at its folder: /media/pics/a.png adds /media/pics.
  const QString folder = QFileInfo(file).absolutePath();
  if (!newfolder->findItems(folder, Qt::MatchExactly).isEmpty()) return;
  newfolder->addItem(folder);
  if (performsearch) SetEntries(performsearch(entries_, folder.toStdString()));
}

void Tmissingfiles::Button2Click() {
  // The busy mark is cleared before onClosed_ runs, so the callback already finds the editor free.
  project_.EditorBusy = false;
  hide();
  if (onClosed_) onClosed_();
}

void Tmissingfiles::closeEvent(QCloseEvent* event) {
  // The event is refused because Button2Click hides the window itself.
  event->ignore();
  Button2Click();
}

}  // namespace quendrel
