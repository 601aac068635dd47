#pragma once
// An editor session without a screen, for the harnesses of the editor's commands: a fresh
// project in a folder of its own below the scratch folder, its trees, the file commands and the
// exchange commands, with prompters that answer every question with No, cancel every dialog
// and only count messages.
#include <filesystem>
#include <memory>

#include "editor/exchange/exchangecommands.h"
#include "editor/files/filecommands.h"
#include "editor/model/project.h"
#include "editor/tree/pooltrees.h"

namespace fuzz {

class EditorSession {
 public:
  // `folder` (below the scratch folder) is emptied and becomes the project's folder.
  explicit EditorSession(const std::filesystem::path& folder);
  ~EditorSession();
  EditorSession(const EditorSession&) = delete;
  EditorSession& operator=(const EditorSession&) = delete;

  quendrel::Project& project() { return project_; }
  quendrel::PoolTrees& trees() { return trees_; }
  quendrel::ProjectFileCommands& files() { return *files_; }
  quendrel::ExchangeCommands& exchange() { return *exchange_; }
  const std::filesystem::path& folder() const { return folder_; }

 private:
  class Prompters;

  std::filesystem::path folder_;
  quendrel::Project project_;
  quendrel::PoolTrees trees_;
  std::unique_ptr<Prompters> prompters_;
  std::unique_ptr<quendrel::ProjectFileCommands> files_;
  std::unique_ptr<quendrel::ExchangeCommands> exchange_;
};

}  // namespace fuzz
