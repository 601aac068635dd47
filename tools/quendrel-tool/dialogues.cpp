/*
 * Writes a project's dialogues as files into a folder and prints their paths.
 */
#include <ostream>

#include "editor/files/filecommands.h"
#include "editor/languages/dialogueexport.h"
#include "platform/fs/diskname.h"
#include "tools/quendrel-tool/subcommands.h"
#include "tools/quendrel-tool/toolprompters.h"

namespace quendrel::tool {

int ExportDialogues(const Arguments& args, std::ostream& out, std::ostream& err) {
  if (args.size() != 2) {
    err << "usage: quendrel-tool export-dialogues IN.adv DIR\n";
    return 1;
  }
  Project project;
  PoolTrees trees;
  ToolFilePrompter prompter(err);
  FileCommandHost host;
  ProjectFileCommands files(project, trees, prompter, host, {});
  // `files` was built around `project`, so opening through it fills the project that is read
  // below.
  if (!OpenToolProject(files, project, args[0])) return 1;
  // The language tool's defaults: the texts as written, without speech files.
  const DialogueExportOptions options;
  const std::filesystem::path folder = std::filesystem::absolute(args[1]);
  // The files are collected in memory first, so a project that can't be opened leaves the folder
  // untouched.
  const ExportFiles dialogues = CollectDialogues(project, options);
  std::string error;
  if (!dialogues.Write(folder, {kForgottenFile, kOffspeechFile}, &error)) {
    err << error << "\n";
    return 1;
  }
  // Reached only after the writing succeeded. The folder is absolute, so full paths are printed.
  for (const std::string& file : dialogues.Names())
    out << (folder / platform::ToDiskName(file)).string() << "\n";
  return 0;
}

}  // namespace quendrel::tool
