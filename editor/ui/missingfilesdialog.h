#pragma once
// The missing-files dialog: the media entries whose files were not found at their recorded
// paths (`missimages`, with the hidden index-aligned list `extra` of kind letter and path), the
// folders searched by hand (`newfolder`) and the count in `Label3`. The lists show a
// MissingFiles model; "Add" and OK (or closing the dialog any other way) run the file
// commands' handlers.
#include <QDialog>
#include <functional>

#include "editor/files/missingfiles.h"

class QLabel;
class QListWidget;

namespace quendrel {

class MissingFilesDialog : public QDialog {
  Q_OBJECT
public:
  // `onAdd`: a folder is chosen and searched; `onClosed`: the check ends.
  MissingFilesDialog(std::function<void()> onAdd, std::function<void()> onClosed);

  // The lists from the model.
  void ShowLists(const MissingFiles& missing);

  QListWidget* missimages = nullptr;
  QListWidget* newfolder = nullptr;
  QLabel* Label3 = nullptr;
  QStringList extra;  // kind letter + recorded path, aligned with missimages

  void Button1Click();
  void Button2Click();

protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override { Button2Click(); }

private:
  std::function<void()> onAdd_;
  std::function<void()> onClosed_;
};

}  // namespace quendrel
