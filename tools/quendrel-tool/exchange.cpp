/*
 * Runs the editor's export and import commands without its windows. A subcommand checks its
 * arguments, builds an ExchangeRun around the exchange file, opens the project if it needs one and
 * turns the result into an exit code. The commands ask for the file as they would in a dialog, and
 * the prompter answers; ImportProject alone passes its paths directly. The room and character
 * imports share ImportInto, which also saves.
 */
#include <ostream>
#include <system_error>

#include "editor/exchange/exchangecommands.h"
#include "platform/fs/diskname.h"
#include "tools/quendrel-tool/subcommands.h"
#include "tools/quendrel-tool/toolprompters.h"

namespace quendrel::tool {

namespace fs = std::filesystem;

namespace {

// The editor's commands around one project, every dialog answered with `file`.
struct ExchangeRun {
  // Members are built in the order in which they stand here. `files` takes the four before it, and
  // `commands` takes nearly all the others, so it must stay last.
  Project project;
  PoolTrees trees;
  ToolFilePrompter filePrompter;
  FileCommandHost fileHost;
  ProjectFileCommands files;
  ToolExchangePrompter prompter;
  ToolExchangeHost host;
  ExchangeCommands commands;

  ExchangeRun(const fs::path& file, std::ostream& out, std::ostream& err)
      : filePrompter(err),
        files(project, trees, filePrompter, fileHost, {}),
        prompter(fs::absolute(file), out, err),
        host(project, files),
        commands(project, trees, files, prompter, host, {}) {}
};

// Callers put this first in an || chain or return at once, so args is not indexed when the count
// is wrong.
bool Usage(const Arguments& args, size_t count, const char* usage, std::ostream& err) {
  if (args.size() == count) return true;
  err << "usage: quendrel-tool " << usage << "\n";
  return false;
}

int ExitCode(CommandResult r) { return r == CommandResult::Done ? 0 : 1; }

// The folder an export writes into, as a save dialog would offer it: made when missing.
bool MakeFolderOf(const std::string& file, std::ostream& err) {
  // Made absolute first: a bare "hall.adr" has an empty parent path, which can't be created, while
  // the absolute one gives the current folder.
  const fs::path folder = fs::absolute(file).parent_path();
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (!ec) return true;
  err << "quendrel-tool: cannot make " << folder.string() << ": " << ec.message() << "\n";
  return false;
}

// Opens IN.adv, runs the import and saves the project when the import changed it.
template <class Import>
int ImportInto(const Arguments& args, std::ostream& out, std::ostream& err, Import&& import) {
  ExchangeRun run(args[1], out, err);
  if (!OpenToolProject(run.files, run.project, args[0])) return 1;
  if (import(run) != CommandResult::Done) return 1;
  // The save returns nothing, so its success is read from the project: if ProjectModified is still
  // set afterwards, the changes did not reach the file and the exit code is 1.
  run.host.RunProjectSave();
  return run.project.ProjectModified ? 1 : 0;
}

}  // namespace

int ExportProject(const Arguments& args, std::ostream& out, std::ostream& err) {
  if (!Usage(args, 2, "export-project IN.adv OUT.adz", err) || !MakeFolderOf(args[1], err)) return 1;
  ExchangeRun run(args[1], out, err);
  if (!OpenToolProject(run.files, run.project, args[0])) return 1;
  return ExitCode(run.commands.exportierenExecute());
}

int ImportProject(const Arguments& args, std::ostream& out, std::ostream& err) {
  if (!Usage(args, 2, "import-project IN.adz DIR", err)) return 1;
  // The exchange file is the first argument here, and no project is opened beforehand.
  ExchangeRun run(args[0], out, err);
  run.project.gamesetup.makebackup = false;
  return ExitCode(run.commands.ImportProjectInto(fs::absolute(args[0]), fs::absolute(args[1])));
}

int ExportRoom(const Arguments& args, std::ostream& out, std::ostream& err) {
  if (!Usage(args, 3, "export-room IN.adv ROOM OUT.adr", err) || !MakeFolderOf(args[2], err)) return 1;
  ExchangeRun run(args[2], out, err);
  if (!OpenToolProject(run.files, run.project, args[0])) return 1;
  return ExitCode(run.commands.ExportRoom(args[1]));
}

int ImportRoom(const Arguments& args, std::ostream& out, std::ostream& err) {
  if (!Usage(args, 2, "import-room IN.adv FILE.adr", err)) return 1;
  return ImportInto(args, out, err, [](ExchangeRun& run) { return run.commands.importroomExecute(); });
}

int ExportCharacter(const Arguments& args, std::ostream& out, std::ostream& err) {
  if (!Usage(args, 3, "export-character IN.adv CHAR OUT.adc", err) || !MakeFolderOf(args[2], err)) return 1;
  ExchangeRun run(args[2], out, err);
  if (!OpenToolProject(run.files, run.project, args[0])) return 1;
  return ExitCode(run.commands.ExportCharacter(args[1]));
}

int ImportCharacter(const Arguments& args, std::ostream& out, std::ostream& err) {
  if (!Usage(args, 2, "import-character IN.adv FILE.adc", err)) return 1;
  return ImportInto(args, out, err, [](ExchangeRun& run) { return run.commands.importcharExecute(); });
}

}  // namespace quendrel::tool
