#pragma once
// What the language tool's two export pages share: the target folder row (label "Target
// Folder :", the folder edit, "Change" with a Qt folder dialog), the folder proposed when the
// edit is empty, the hourglass while an export runs, and its end: the tool closes and "Done!"
// is shown, or an error says why nothing (or not everything) was written.
#include <QString>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <string>

#include "editor/model/project.h"

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quendrel {

class ExportPage : public QWidget {
  Q_OBJECT
public:
  // `folderText`: the UI text of the folder proposed inside the project's folder.
  ExportPage(Project& project, int folderText, QWidget* parent = nullptr);

  // Shows the folder dialog (title UI text 444) starting at the folder given; the folder chosen,
  // or an empty text when cancelled. Preset to a Qt folder dialog.
  std::function<QString(const QString& start)> chooseFolder;
  // A notice and an error box. Preset to message boxes.
  std::function<void(const QString& text)> showInformation;
  std::function<void(const QString& text)> showError;
  // Closes the language tool; set by the tool.
  std::function<void()> closeTool;

  // The tool is shown: an empty folder edit proposes the project's folder (the editor's while
  // the project has none) + "/" + the page's folder text.
  void Activate();
  // The project reset: the folder edit emptied, so the next showing proposes the new project's.
  void Reset();
  // "Change": the folder dialog; the folder chosen goes into the edit.
  void ChangeFolderClick();

  std::filesystem::path TargetFolder() const;

  QLineEdit* folderEdit = nullptr;
  QLabel* folderLabel = nullptr;
  QPushButton* changeButton = nullptr;

protected:
  // The folder row, for the page's layout.
  QHBoxLayout* FolderRow();
  // Runs an export (true when it wrote everything, else `error` says why) under the hourglass,
  // then closes the tool and shows "Done!", or shows the error.
  void RunExport(const std::function<bool(const std::filesystem::path& folder, std::string* error)>& run);

  Project& project_;

private:
  int folderText_;
};

}  // namespace quendrel
