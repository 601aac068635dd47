/*
 * Runs the project commands on one Project and one set of trees held by reference, so an open
 * replaces their contents in place. New and Open first go through AskToSaveChanges, which may run
 * Save; Save turns to SaveAs when there is no folder yet, and SaveAs comes back to Save once it
 * has set one. EditorBusy is set while a file is read or written and has to be cleared on each way
 * out, except where an import or the missing-files dialog takes over clearing it. containerFile_
 * carries the exact file name from an open or a Save as to later saves.
 */
#include "editor/files/filecommands.h"

#include "common/file/atomicfile.h"
#include "common/text/lowercase.h"
#include "editor/files/backups.h"
#include "editor/files/projectcontainer.h"
#include "editor/texts/uitexts.h"
#include "platform/fs/diskname.h"

namespace quendrel {

std::string ProjectNameOf(const std::filesystem::path& file) {
  std::string name = platform::FromDiskName(file.filename());
  // "Castle.ADV" gives "Castle", while a file called just ".adv" keeps its name, since the project
  // name would otherwise be empty.
  if (name.size() > 4 && common::SameText(std::string_view(name).substr(name.size() - 4), ".adv"))
    name.resize(name.size() - 4);
  return name;
}

ProjectFileCommands::ProjectFileCommands(Project& project, PoolTrees& trees, FilePrompter& prompter,
                                         FileCommandHost& host, FileCommandOptions options)
    : p_(project), trees_(trees), prompter_(prompter), host_(host), options_(std::move(options)) {}

std::filesystem::path ProjectFileCommands::ProjectFolder() const { return platform::ToDiskName(p_.ProjectDir); }

std::filesystem::path ProjectFileCommands::ContainerPath() const {
  // The remembered file counts only while both folder and name still fit the project. After
  // "Castle" is renamed to "Tower", the next save goes to "Tower.adv".
  if (!containerFile_.empty() && containerFile_.parent_path() == ProjectFolder() &&
      ProjectNameOf(containerFile_) == p_.ProjectName())
    return containerFile_;
  return ProjectFolder() / platform::ToDiskName(p_.ProjectName() + ".adv");
}

// The common way out after an error: the busy flag is cleared before the message is shown.
CommandResult ProjectFileCommands::Fail(const std::string& message) {
  p_.EditorBusy = false;
  prompter_.ShowMessage(message);
  return CommandResult::Failed;
}

bool ProjectFileCommands::AskToSaveChanges() {
  if (!p_.ProjectModified) return true;
  switch (prompter_.AskYesNoCancel(GetLangText(365), GetLangText(101) + " " + p_.ProjectName() + " " + GetLangText(102))) {
    // Save may lead on to the save dialog. Cancelling there gives Cancelled, which stops the
    // calling command just as a failure does.
    case FilePrompter::Answer::Yes: return Save() == CommandResult::Done;
    case FilePrompter::Answer::No: return true;
    case FilePrompter::Answer::Cancel: return false;
  }
  return false;
}

void ProjectFileCommands::ReopenWindows() {
  if (p_.ReopenCursorWindow) host_.ReopenWindow(ProjectWindow::Cursor);
  if (p_.ReopenRoomWindow) host_.ReopenWindow(ProjectWindow::Room);
  if (p_.ReopenScriptWindow) host_.ReopenWindow(ProjectWindow::Script);
}

CommandResult ProjectFileCommands::New() {
  if (!AskToSaveChanges()) return CommandResult::Cancelled;
  // Cleared first, so that afterwards only the windows closed by this reset are reopened.
  p_.ReopenRoomWindow = p_.ReopenCursorWindow = p_.ReopenScriptWindow = false;
  allesneu(p_, &host_);
  ResetPoolTrees(trees_);
  containerFile_.clear();
  ReopenWindows();
  // Cleared last, so that nothing done by the reset or by reopening windows leaves the new project
  // marked as changed.
  p_.ProjectModified = false;
  return CommandResult::Done;
}

CommandResult ProjectFileCommands::Open() {
  if (!AskToSaveChanges()) return CommandResult::Cancelled;
  std::filesystem::path file;
  if (p_.OpenWithoutDialog) {
    p_.OpenWithoutDialog = false;
    file = openFileName;
  } else {
    auto chosen = prompter_.ChooseProjectToOpen(platform::ToDiskName(p_.LastOpenDir));
    if (!chosen) return CommandResult::Cancelled;
    file = *chosen;
  }
  return OpenFile(file);
}

CommandResult ProjectFileCommands::OpenFile(const std::filesystem::path& file) {
  p_.EditorBusy = true;
  // Made absolute because it becomes ProjectDir, which must not depend on the current folder
  // later.
  const std::filesystem::path folder = std::filesystem::absolute(file).parent_path();
  const std::string name = ProjectNameOf(file);
  OpenedProject opened;
  std::string error;
  if (!OpenProjectFile(file, name, p_, opened, error)) return Fail(error);

  // The reset's window effects happen on the project being replaced; the reopen flags it sets
  // go with the new one.
  p_.ReopenRoomWindow = p_.ReopenCursorWindow = p_.ReopenScriptWindow = false;
  allesneu(p_, name, &host_);
  Project& fresh = opened.project;
  // The assignment below replaces every field of p_, so whatever has to outlive it is copied into
  // the new project first.
  fresh.ReopenRoomWindow = p_.ReopenRoomWindow;
  fresh.ReopenCursorWindow = p_.ReopenCursorWindow;
  fresh.ReopenScriptWindow = p_.ReopenScriptWindow;
  fresh.ImportOpening = p_.ImportOpening;
  fresh.EditorBusy = true;
  fresh.LastOpenDir = fresh.ProjectDir = platform::FromDiskName(folder);
  fresh.GameBuiltBefore = false;
  p_ = std::move(fresh);
  trees_ = std::move(opened.trees);
  containerFile_ = folder / file.filename();

  // GameWidth is already that of the opened project here, so this check has to stay after the
  // swap.
  if (p_.GameWidth != 640 && host_.IsOpen(ProjectWindow::Room)) host_.Close(ProjectWindow::Room);
  // The trees and choosers are refilled before any window is reopened on the new model.
  host_.ProjectLoaded();
  ReopenWindows();
  host_.SetStatusText(GetLangText(103));
  host_.RefreshStatusBar();
  p_.ProjectModified = false;
  p_.ImagesChanged = p_.SoundsChanged = p_.MusicChanged = p_.MoviesChanged = true;
  if (!opened.notes.empty()) {
    std::string text;
    for (const std::string& note : opened.notes) text += (text.empty() ? "" : "\n") + note;
    prompter_.ShowMessage(text);
  }
  if (p_.ImportOpening) return CommandResult::Done;  // the import clears EditorBusy
  // Runs after ProjectModified was cleared, so a path repaired by the search leaves the project
  // marked as changed.
  CheckMissingFiles();
  return CommandResult::Done;
}

void ProjectFileCommands::CheckMissingFiles() {
  const std::filesystem::path folder = ProjectFolder();
  missing_.Collect(p_, folder);
  p_.EditorBusy = false;
  if (missing_.Count() > 0) missing_.SearchInAdvFolder(p_, folder);
  if (missing_.Count() > 0) {
    // The dialog is not modal and this call returns while it is open, so the flag stays set until
    // MissingFilesClosed clears it.
    p_.EditorBusy = true;
    host_.ShowMissingFiles(missing_);
  }
}

void ProjectFileCommands::MissingFilesAdd() {
  // Only the folder of the chosen file matters; the file itself is not used.
  if (auto file = prompter_.ChooseFileInFolder()) missing_.AddFolder(p_, file->parent_path());
}

void ProjectFileCommands::MissingFilesClosed() { p_.EditorBusy = false; }

CommandResult ProjectFileCommands::Save() {
  TrimFolderDots(trees_.media);
  // SaveAs sets ProjectDir to an absolute folder before it calls Save again, so the two do not
  // call each other endlessly.
  if (p_.ProjectDir.empty()) return SaveAs();
  p_.EditorBusy = true;
  const ProjectTexts texts = WriteProjectTexts(p_, trees_);
  const std::filesystem::path container = ContainerPath();
  std::string error;
  if (!WriteProjectContainer(container, texts, error)) return Fail(error);
  if (p_.SaveForBuild) {
    // For a build the texts are also written as separate files into the project folder, after the
    // container.
    for (const ProjectTextFile* f : {&texts.settings, &texts.entities, &texts.scripts, &*texts.languages})
      if (!common::ReplaceFile(ProjectFolder() / platform::ToDiskName(f->name), f->bytes, &error)) return Fail(error);
  }
  p_.ProjectModified = false;
  p_.EditorBusy = false;
  // The project is saved; a backup that cannot be made is only reported.
  if (p_.gamesetup.makebackup &&
      !MakeBackup(container, options_.backupsDir, p_.ProjectName(), LocalTimeOf(options_.now()), &error))
    prompter_.ShowMessage(error);
  host_.SetStatusText(GetLangText(104));
  return CommandResult::Done;
}

CommandResult ProjectFileCommands::SaveAs() {
  auto chosen = prompter_.ChooseProjectToSave(ProjectFolder(), p_.ProjectName());
  if (!chosen) return CommandResult::Cancelled;
  const std::filesystem::path file = std::filesystem::absolute(*chosen);
  // Name and folder have to be set before Save, which works out its target from them in
  // ContainerPath.
  p_.gamesetup.projectname = ProjectNameOf(file);
  p_.ProjectDir = platform::FromDiskName(file.parent_path());
  // A name that ends in ".adv" in any letter case is kept as chosen; any other gets ".adv".
  const bool hasExtension = ProjectNameOf(file) != platform::FromDiskName(file.filename());
  containerFile_ = hasExtension ? file : std::filesystem::path();
  return Save();
}

}  // namespace quendrel
