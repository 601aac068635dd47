/*
 * Builds an editor session whose commands run with nobody at the screen. One Prompters object
 * stands behind both command objects: each takes it twice, as prompter and as host, and both work
 * on the same project_ and trees_. The constructor empties the folder, fills the project and the
 * trees, then builds the file commands and after them the exchange commands, which need the file
 * commands as an argument.
 */
#include "fuzz/support/editorsession.h"

#include "editor/model/allesneu.h"
#include "fuzz/support/scratchfolder.h"
#include "platform/fs/diskname.h"

namespace fuzz {

class EditorSession::Prompters final : public quendrel::FilePrompter,
                                       public quendrel::FileCommandHost,
                                       public quendrel::ExchangePrompter,
                                       public quendrel::ExchangeHost {
 public:
  // Not owned. Null until the constructor has built the file commands, because those need the
  // prompters first. RunProjectSave uses it unchecked, so it must be set before a command can ask
  // for a save.
  quendrel::ProjectFileCommands* files = nullptr;
  int messages = 0;

  Answer AskYesNoCancel(const std::string&, const std::string&) override { return Answer::No; }
  void ShowMessage(const std::string&) override { ++messages; }
  std::optional<std::filesystem::path> ChooseProjectToOpen(const std::filesystem::path&) override { return {}; }
  std::optional<std::filesystem::path> ChooseProjectToSave(const std::filesystem::path&,
                                                            const std::string&) override {
    return {};
  }
  std::optional<std::filesystem::path> ChooseFileInFolder() override { return {}; }

  std::optional<std::filesystem::path> ChooseExportFile(quendrel::ExchangeFile, const std::string&) override {
    return {};
  }
  std::optional<std::filesystem::path> ChooseImportFile(quendrel::ExchangeFile) override { return {}; }
  void ShowError(const std::string&) override { ++messages; }
  void ShowInformation(const std::string&) override { ++messages; }
  void RunProjectSave() override { files->Save(); }
};

EditorSession::EditorSession(const std::filesystem::path& folder)
    : folder_(FreshScratchFolder(folder)), prompters_(std::make_unique<Prompters>()) {
  quendrel::allesneu(project_, "Fuzz", nullptr);
  quendrel::ResetPoolTrees(trees_);
  // Set after allesneu, so nothing that call puts in the project can replace these values.
  project_.ProjectDir = platform::FromDiskName(folder_);
  project_.EditorDir = project_.ProjectDir;
  project_.gamesetup.makebackup = false;
  files_ = std::make_unique<quendrel::ProjectFileCommands>(project_, trees_, *prompters_, *prompters_,
                                                           quendrel::FileCommandOptions{});
  prompters_->files = files_.get();
  exchange_ = std::make_unique<quendrel::ExchangeCommands>(project_, trees_, *files_, *prompters_, *prompters_,
                                                           folder_ / "fallback");
}

EditorSession::~EditorSession() = default;

}  // namespace fuzz
