#pragma once
// The questions, messages and file choices of the project file commands. The editor shell
// answers them with message boxes and file dialogs; tests and tools answer them directly.
// Texts are CP-1252; paths are disk paths.
#include <filesystem>
#include <optional>
#include <string>

namespace quendrel {

class FilePrompter {
public:
  enum class Answer { Yes, No, Cancel };
  virtual ~FilePrompter() = default;

  // A question with the buttons Yes, No and Cancel and the question icon.
  virtual Answer AskYesNoCancel(const std::string& caption, const std::string& text) = 0;
  // An error or a notice with an OK button.
  virtual void ShowMessage(const std::string& text) = 0;
  // The open dialog (title UI text 94, filter "Quendrel Adventure (*.adv)|*.adv", the file must
  // exist), starting in `folder`; nothing when cancelled.
  virtual std::optional<std::filesystem::path> ChooseProjectToOpen(const std::filesystem::path& folder) = 0;
  // The save dialog (title UI text 95, same filter, asks before overwriting) with `fileName`
  // preset, starting in `folder` when it is not empty; nothing when cancelled.
  virtual std::optional<std::filesystem::path> ChooseProjectToSave(const std::filesystem::path& folder,
                                                                    const std::string& fileName) = 0;
  // The missing-files dialog's folder choice: any existing file, preset "Choose a folder"; its
  // folder is searched. Nothing when cancelled.
  virtual std::optional<std::filesystem::path> ChooseFileInFolder() = 0;
};

}  // namespace quendrel
