#pragma once
// The questions of the editor's commands answered for the command line: no dialogs, every file
// choice given by the command's arguments, every question cancelled, messages printed.
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "editor/exchange/exchangeprompter.h"
#include "editor/files/filecommands.h"

namespace quendrel::tool {

struct ToolFilePrompter : FilePrompter {
  std::ostream& err;
  explicit ToolFilePrompter(std::ostream& e) : err(e) {}
  Answer AskYesNoCancel(const std::string&, const std::string&) override { return Answer::Cancel; }
  void ShowMessage(const std::string& text) override { err << text << "\n"; }
  std::optional<std::filesystem::path> ChooseProjectToOpen(const std::filesystem::path&) override { return std::nullopt; }
  std::optional<std::filesystem::path> ChooseProjectToSave(const std::filesystem::path&, const std::string&) override {
    return std::nullopt;
  }
  std::optional<std::filesystem::path> ChooseFileInFolder() override { return std::nullopt; }
};

// Every export and import dialog answers with `file`.
struct ToolExchangePrompter : ExchangePrompter {
  std::filesystem::path file;
  std::ostream& out;
  std::ostream& err;
  ToolExchangePrompter(std::filesystem::path f, std::ostream& o, std::ostream& e) : file(std::move(f)), out(o), err(e) {}
  std::optional<std::filesystem::path> ChooseExportFile(ExchangeFile, const std::string&) override { return file; }
  std::optional<std::filesystem::path> ChooseImportFile(ExchangeFile) override { return file; }
  void ShowError(const std::string& text) override { err << text << "\n"; }
  void ShowInformation(const std::string& text) override { out << text << "\n"; }
};

// The save action of the exchange commands: the project is written only when it has changes
// (or was never saved), so an export leaves the project file it read as it was.
struct ToolExchangeHost : ExchangeHost {
  Project& project;
  ProjectFileCommands& commands;
  ToolExchangeHost(Project& p, ProjectFileCommands& c) : project(p), commands(c) {}
  void RunProjectSave() override {
    if (project.ProjectModified || project.ProjectDir.empty()) commands.Save();
  }
};

// Opens `file` through the file commands as the editor does, the missing-files dialog
// answered at once; backups off (an option of the editor's own settings, which the tool has
// none of). False when the project could not be read (the reason is printed).
inline bool OpenToolProject(ProjectFileCommands& commands, Project& project, const std::filesystem::path& file) {
  if (commands.OpenFile(file) != CommandResult::Done) return false;
  commands.MissingFilesClosed();
  project.gamesetup.makebackup = false;
  return true;
}

}  // namespace quendrel::tool
