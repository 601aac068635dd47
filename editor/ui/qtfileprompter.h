#pragma once
// The file commands' questions and file choices as the editor shows them: the questions and
// messages through the editor's message boxes, the choices through file dialogs. The dialogs are
// replaceable functions, so that a test can choose (or cancel) instead of a person.
#include <QString>
#include <functional>

#include "editor/files/fileprompter.h"

class QWidget;

namespace quendrel {

class UiMessages;

class QtFilePrompter : public FilePrompter {
public:
  explicit QtFilePrompter(UiMessages& messages);

  // Each returns the chosen file, or an empty text when the dialog was cancelled.
  std::function<QString(const QString& folder)> openDialog;                      // UI text 94
  std::function<QString(const QString& folder, const QString& name)> saveDialog;  // UI text 95
  std::function<QString()> fileInFolderDialog;

  Answer AskYesNoCancel(const std::string& caption, const std::string& text) override;
  void ShowMessage(const std::string& text) override;
  std::optional<std::filesystem::path> ChooseProjectToOpen(const std::filesystem::path& folder) override;
  std::optional<std::filesystem::path> ChooseProjectToSave(const std::filesystem::path& folder,
                                                            const std::string& fileName) override;
  std::optional<std::filesystem::path> ChooseFileInFolder() override;

private:
  UiMessages& messages_;
};

QString PathToQString(const std::filesystem::path& path);
std::filesystem::path QStringToPath(const QString& text);

}  // namespace quendrel
