#include <ostream>
#include <system_error>
#include <vector>

#include "editor/builder/buildchecks.h"
#include "editor/builder/builtinfont.h"
#include "editor/builder/gamebuilder.h"
#include "editor/files/filecommands.h"
#include "editor/texts/uitexts.h"
#include "platform/fs/diskname.h"
#include "tools/quendrel-tool/subcommands.h"
#include "tools/quendrel-tool/toolprompters.h"

namespace quendrel::tool {

namespace fs = std::filesystem;

namespace {

// The editor this tool belongs to: in a build tree the editor's folder beside tools/, in an
// install the tool's own folder; the one whose data folder holds the engine.
fs::path EditorFolder() {
  std::error_code ec;
  const fs::path self = fs::canonical("/proc/self/exe", ec).parent_path();
  const fs::path beside = self.parent_path() / "editor";
  if (fs::exists(InstallDataFolder(beside) / "engine.dat", ec)) return beside;
  return self;
}

// The build's dialogs answered: the executable named on the command line, "update" to the
// question whether to update the game built before, and no test run.
struct ToolBuildPrompter : BuildPrompter {
  fs::path executable;
  std::ostream& err;
  ToolBuildPrompter(fs::path exe, std::ostream& e) : executable(std::move(exe)), err(e) {}
  void ShowError(const std::string& text) override { err << text << "\n"; }
  bool AskYesNo(const std::string& text) override { return text == GetLangText(123); }
  std::optional<fs::path> ChooseGameExecutable(const fs::path&, const std::string&) override { return executable; }
};

struct ToolBuildHost : BuildHost {
  ProjectFileCommands& commands;
  explicit ToolBuildHost(ProjectFileCommands& c) : commands(c) {}
  void RunProjectSave() override { commands.Save(); }
};

// The folders of `folder` that do not exist yet, outermost first.
std::vector<fs::path> MissingFolders(const fs::path& folder) {
  std::vector<fs::path> missing;
  std::error_code ec;
  for (fs::path f = folder; !f.empty() && !fs::exists(fs::symlink_status(f, ec)); f = f.parent_path()) {
    missing.insert(missing.begin(), f);
    if (f == f.parent_path()) break;
  }
  return missing;
}

// The folders a build makes for its game, taken away again unless the build succeeded (only
// while they are empty: nothing but what this build made is removed).
class MadeFolders {
public:
  bool Make(const fs::path& folder, std::ostream& err) {
    for (const fs::path& f : MissingFolders(folder)) {
      std::error_code ec;
      if (!fs::create_directory(f, ec) && ec) {
        err << "quendrel-tool: cannot make " << platform::FromDiskName(f) << ": " << ec.message() << "\n";
        return false;
      }
      made_.push_back(f);
    }
    return true;
  }
  void Keep() { made_.clear(); }
  ~MadeFolders() {
    std::error_code ec;
    for (auto f = made_.rbegin(); f != made_.rend(); ++f) fs::remove(*f, ec);
  }

private:
  std::vector<fs::path> made_;
};

}  // namespace

int Build(const Arguments& args, std::ostream& out, std::ostream& err) {
  if (args.size() != 2) {
    err << "usage: quendrel-tool build " << kBuildUsage << "\n";
    return 1;
  }
  std::error_code ec;
  const fs::path executable = args[1].empty() ? fs::path() : fs::absolute(args[1], ec).lexically_normal();
  if (auto message = CheckGameTarget(executable)) {
    err << *message << "\n";
    return 1;
  }
  Project project;
  PoolTrees trees;
  ToolFilePrompter filePrompter(err);
  FileCommandHost fileHost;
  ProjectFileCommands commands(project, trees, filePrompter, fileHost, {});
  if (commands.OpenFile(args[0]) != CommandResult::Done) return 1;
  commands.MissingFilesClosed();
  // Backups are an option of the editor's own settings, which the tool has none of.
  project.gamesetup.makebackup = false;
  const fs::path editorDir = EditorFolder();
  project.EditorDir = platform::FromDiskName(editorDir);

  ToolBuildPrompter prompter(executable, err);
  ToolBuildHost host(commands);
  GameBuilder builder(project, prompter, host, {InstallDataFolder(editorDir)});
  MadeFolders folders;
  if (!folders.Make(executable.parent_path(), err) || RunBuild(builder) != BuildOutcome::Created) return 1;
  folders.Keep();
  out << GetLangText(134) << " " << executable.string() << GetLangText(135) << "\n";
  return 0;
}

int BuiltInFont(const Arguments& args, std::ostream&, std::ostream& err) {
  if (args.size() != 1) {
    err << "usage: quendrel-tool builtin-font OUT\n";
    return 1;
  }
  std::string error;
  if (!WriteBuiltInFontArchive(args[0], &error)) {
    err << error << "\n";
    return 1;
  }
  return 0;
}

}  // namespace quendrel::tool
