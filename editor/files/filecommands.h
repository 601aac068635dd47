#pragma once
// The Project menu's commands New, Open, Save and Save as, the unsaved-changes question they and
// the closing of the main window ask, the dated backups and the missing-files check after an
// open. Every question, message and file choice goes through a FilePrompter and every window
// effect through a FileCommandHost, so the commands run without a screen.
//
// Opening parses the container into a fresh project and swaps it in only when the whole reading
// succeeded: after a failure the previous project is as it was, nothing was written and
// EditorBusy is clear. Saving writes the new container beside the old one and renames it over
// it. The process's current folder is never changed. Save writes the file that was opened or
// chosen with Save as under its exact name ("Castle.ADV" stays "Castle.ADV") as long as the
// project keeps that name and folder; otherwise the project name + ".adv" in the project folder.
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "editor/files/fileprompter.h"
#include "editor/files/missingfiles.h"
#include "editor/model/allesneu.h"
#include "editor/model/project.h"
#include "editor/tree/pooltrees.h"

namespace quendrel {

// What the commands ask of the main window, beyond the reset's window effects.
class FileCommandHost : public ResetListener {
public:
  // Opens a window the reset closed (its show action).
  virtual void ReopenWindow(ProjectWindow) {}
  // The status bar's third panel.
  virtual void SetStatusText(const std::string&) {}
  // A project was opened: the trees and the language tool's choosers (each language of slots
  // 1..10 in both, first entry selected, the first chooser, its label and the remove button
  // enabled) are refilled from the model.
  virtual void ProjectLoaded() {}
  // Shows the missing-files dialog (not modal) with the main window disabled; its OK (or any
  // closing) calls ProjectFileCommands::MissingFilesClosed, its Add MissingFilesAdd.
  virtual void ShowMissingFiles(const MissingFiles&) {}
};

enum class CommandResult {
  Done,       // the command ran to its end
  Cancelled,  // the user cancelled; nothing changed
  Failed,     // a file could not be read or written; a message was shown, nothing was lost
};

struct FileCommandOptions {
  // Where dated backups go: the editor folder's "backups" when writable, else the user's
  // configuration folder's (decided by the shell).
  std::filesystem::path backupsDir;
  // The clock of the backup names.
  std::function<std::chrono::system_clock::time_point()> now = [] { return std::chrono::system_clock::now(); };
};

class ProjectFileCommands {
public:
  ProjectFileCommands(Project& project, PoolTrees& trees, FilePrompter& prompter, FileCommandHost& host,
                      FileCommandOptions options);

  // The unsaved-changes question when ProjectModified is set: Yes saves (a cancelled or failed
  // save stops the command), No goes on, Cancel stops. True when the command may go on; also
  // what closing the main window asks.
  bool AskToSaveChanges();

  CommandResult New();
  // With OpenWithoutDialog set (cleared here) opens `openFileName`, else asks for a file.
  CommandResult Open();
  // Opens `file` without asking for one (after the unsaved-changes question of Open).
  CommandResult OpenFile(const std::filesystem::path& file);
  CommandResult Save();
  CommandResult SaveAs();
  // The container Save writes (the project as last saved, for the project export).
  std::filesystem::path ContainerPath() const;

  // The missing-files dialog: Add asks for a file and searches its folder; closing clears
  // EditorBusy.
  void MissingFilesAdd();
  void MissingFilesClosed();
  const MissingFiles& Missing() const { return missing_; }

  // The file name already in the open dialog (set by the command line and the project import
  // together with OpenWithoutDialog).
  std::filesystem::path openFileName;

private:
  std::filesystem::path ProjectFolder() const;
  void ReopenWindows();
  void CheckMissingFiles();
  CommandResult Fail(const std::string& message);

  Project& p_;
  PoolTrees& trees_;
  FilePrompter& prompter_;
  FileCommandHost& host_;
  FileCommandOptions options_;
  MissingFiles missing_;
  // The container last opened or chosen with Save as; empty after New.
  std::filesystem::path containerFile_;
};

// The project name of a container file: its file name without a final ".adv" (any letter
// case), as CP-1252 text.
std::string ProjectNameOf(const std::filesystem::path& file);

}  // namespace quendrel
