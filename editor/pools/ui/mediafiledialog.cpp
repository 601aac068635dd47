/*
 * Runs the modal dialog for adding media files, after turning the pipe-separated filter string
 * into Qt name filters.
 */
#include "editor/pools/ui/mediafiledialog.h"

#include <QFileDialog>

#include "editor/pools/ui/poolpanel.h"

namespace quendrel {

QStringList MediaNameFilters(const std::string& filter) {
  const QStringList parts = FromCp1252(filter).split('|');
  QStringList filters;
  // Takes name and pattern parts in pairs and drops an unpaired last part. "AVI Video|*.avi"
  // becomes "AVI Video (*.avi *.AVI)".
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns;
    for (const QString& p : parts[i + 1].split(';', Qt::SkipEmptyParts)) {
      patterns << p;
      // The upper-case twin lets files such as "A.AVI" match where matching is case-sensitive;
      // patterns without lower-case letters are not doubled.
      if (p.toUpper() != p) patterns << p.toUpper();
    }
    filters << parts[i] + " (" + patterns.join(' ') + ")";
  }
  return filters;
}

std::vector<std::filesystem::path> ChooseMediaFilesDialog(QWidget* parent, const std::string& title,
                                                          const std::string& filter) {
  QFileDialog dialog(parent, FromCp1252(title));
  dialog.setFileMode(QFileDialog::ExistingFiles);
  const QStringList filters = MediaNameFilters(filter);
  dialog.setNameFilters(filters);
  if (!filters.isEmpty()) dialog.selectNameFilter(filters.last());
  std::vector<std::filesystem::path> files;
  // Cancelling returns the still empty list.
  if (dialog.exec() != QDialog::Accepted) return files;
  for (const QString& f : dialog.selectedFiles()) files.emplace_back(f.toStdString());
  return files;
}

}  // namespace quendrel
