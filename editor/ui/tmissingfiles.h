#pragma once
// The missing-files dialog: the media entries whose files were not found at their recorded
// paths (`missimages`, with the hidden index-aligned list `extra` of kind letter and path), the
// folders searched by hand (`newfolder`) and the count in `Label3`. "Add" picks a file whose
// folder is searched; OK (or closing the dialog any other way) ends the check: the editor is no
// longer busy and the main window is enabled again.
#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "editor/model/project.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace quendrel {

class Tmissingfiles : public QDialog {
  Q_OBJECT
public:
  // `onClosed` runs after OK: the main window is enabled again.
  Tmissingfiles(Project& project, std::function<void()> onClosed);

  struct Entry {
    std::string name;  // media entry name (CP-1252)
    char kind = 'I';   // 'I' image, 'S' sound, 'M' music, 'V' video
    std::string path;  // recorded path (CP-1252)
  };

  // Searches one folder (not its subfolders) for the listed entries; repairs the paths of those
  // found and returns the entries still missing. Set by the file commands.
  std::function<std::vector<Entry>(const std::vector<Entry>&, const std::string& folder)> performsearch;
  // How "Add" asks for a file in the folder to search (replaceable for tests).
  std::function<QString()> folderPicker;

  void SetEntries(const std::vector<Entry>& entries);
  const std::vector<Entry>& Entries() const { return entries_; }

  QListWidget* missimages = nullptr;
  QListWidget* newfolder = nullptr;
  QLabel* Label3 = nullptr;

  void Button1Click();
  void Button2Click();

protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override { Button2Click(); }

private:
  Project& project_;
  std::function<void()> onClosed_;
  std::vector<Entry> entries_;  // the `extra` list with the names
};

}  // namespace quendrel
