/*
 * Gives an export page its folder widgets and the frame in which its export runs. Dialogs and
 * notices go through replaceable function members, so the flow itself never calls a message box
 * directly. Activate proposes a folder, the user may change it, and RunExport passes it to the
 * callback of the derived page.
 */
#include "editor/languages/ui/exportpage.h"

#include <QApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "editor/ui/qtfileprompter.h"
#include "editor/ui/uitext.h"

namespace quendrel {

ExportPage::ExportPage(Project& project, int folderText, QWidget* parent)
    : QWidget(parent), project_(project), folderText_(folderText) {
  chooseFolder = [this](const QString& start) { return QFileDialog::getExistingDirectory(this, UiText(444), start); };
  showInformation = [this](const QString& text) { QMessageBox::information(this, UiText(367), text); };
  showError = [this](const QString& text) { QMessageBox::critical(this, UiText(366), text); };
  folderLabel = new QLabel(UiText(448), this);
  folderEdit = new QLineEdit(this);
  changeButton = new QPushButton(UiText(449), this);
  connect(changeButton, &QPushButton::clicked, this, &ExportPage::ChangeFolderClick);
}

QHBoxLayout* ExportPage::FolderRow() {
  auto* row = new QHBoxLayout;
  row->addWidget(folderLabel);
  row->addWidget(folderEdit, 1);
  row->addWidget(changeButton);
  return row;
}

// A folder typed or chosen earlier survives each new showing; Reset must empty the edit before
// another proposal is made.
void ExportPage::Activate() {
  if (!folderEdit->text().isEmpty()) return;
  const std::string& base = project_.ProjectDir.empty() ? project_.EditorDir : project_.ProjectDir;
  folderEdit->setText(FromCp1252(base) + "/" + UiText(folderText_));
}

void ExportPage::Reset() { folderEdit->clear(); }

void ExportPage::ChangeFolderClick() {
  // Without a chooser, or after a cancelled dialog, the text is empty and the edit keeps its
  // folder.
  const QString chosen = chooseFolder ? chooseFolder(folderEdit->text()) : QString();
  if (!chosen.isEmpty()) folderEdit->setText(chosen);
}

std::filesystem::path ExportPage::TargetFolder() const { return QStringToPath(folderEdit->text()); }

void ExportPage::RunExport(const std::function<bool(const std::filesystem::path&, std::string*)>& run) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  std::string error;
  const bool done = run(TargetFolder(), &error);
  // The cursor is restored before any box opens, otherwise the box would show the wait cursor.
  QApplication::restoreOverrideCursor();
  if (!done) {
    if (showError) showError(FromCp1252(error));
    // On failure the tool stays open, so the user can correct the folder and try again.
    return;
  }
  if (closeTool) closeTool();
  if (showInformation) showInformation(UiText(380));
}

}  // namespace quendrel
