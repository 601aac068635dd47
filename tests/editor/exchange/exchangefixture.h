#pragma once
// The exchange commands run without a screen: a prompter that answers from a script and
// records every message, a host that saves through the file commands and records what it is
// asked, and an editor session around one project in a temporary folder.
#include <algorithm>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "editor/exchange/exchangecommands.h"
#include "editor/files/filecommands.h"
#include "tests/editor/files/scriptedprompter.h"
#include "tests/support/tempdir.h"

namespace exchangetest {

namespace fs = std::filesystem;

struct ScriptedExchangePrompter : quendrel::ExchangePrompter {
  std::deque<std::optional<fs::path>> files;  // the dialogs' answers, in order; cancelled when empty
  std::vector<std::string> log;               // "export <kind> <preset>", "import <kind>", "error ...", "info ..."

  static std::string Kind(quendrel::ExchangeFile k) {
    return k == quendrel::ExchangeFile::Project ? "adz" : k == quendrel::ExchangeFile::Character ? "adc" : "adr";
  }
  std::optional<fs::path> Next() {
    std::optional<fs::path> f;
    if (!files.empty()) {
      f = files.front();
      files.pop_front();
    }
    return f;
  }
  std::optional<fs::path> ChooseExportFile(quendrel::ExchangeFile kind, const std::string& name) override {
    log.push_back("export " + Kind(kind) + " " + name);
    return Next();
  }
  std::optional<fs::path> ChooseImportFile(quendrel::ExchangeFile kind) override {
    log.push_back("import " + Kind(kind));
    return Next();
  }
  void ShowError(const std::string& text) override { log.push_back("error " + text); }
  void ShowInformation(const std::string& text) override { log.push_back("info " + text); }

  // The messages of one kind ("error", "info").
  std::vector<std::string> Messages(const std::string& kind) const {
    std::vector<std::string> out;
    for (const std::string& l : log)
      if (l.rfind(kind + " ", 0) == 0) out.push_back(l.substr(kind.size() + 1));
    return out;
  }
};

struct RecordingExchangeHost : quendrel::ExchangeHost {
  quendrel::ProjectFileCommands* files = nullptr;
  std::vector<std::string> calls;   // "save", "busy", "idle", "popup ...", "hide"
  std::vector<std::string> status;  // panel 2, in order
  void RunProjectSave() override {
    calls.push_back("save");
    files->Save();
  }
  void SetBusy(bool on) override { calls.push_back(on ? "busy" : "idle"); }
  void ShowBusyPopup(const std::string& text) override { calls.push_back("popup " + text); }
  void HideBusyPopup() override { calls.push_back("hide"); }
  void SetStatusText(const std::string& text) override { status.push_back(text); }
};

// One editor session: a project with its trees, the file commands and the exchange commands.
struct Session {
  explicit Session(fs::path fallback = {})
      : files(project, trees, filePrompter, fileHost, {}),
        commands(project, trees, files, prompter, host, std::move(fallback)) {
    ResetPoolTrees(trees);
    project.gamesetup.makebackup = false;
    host.files = &files;
  }
  quendrel::Project project;
  quendrel::PoolTrees trees;
  testsupport::ScriptedPrompter filePrompter;
  testsupport::RecordingHost fileHost;
  quendrel::ProjectFileCommands files;
  ScriptedExchangePrompter prompter;
  RecordingExchangeHost host;
  quendrel::ExchangeCommands commands;
};

// Every file below a folder, relative, sorted ("IMAGES/door.png").
inline std::vector<std::string> FilesBelow(const fs::path& folder) {
  std::vector<std::string> out;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(folder, ec); it != fs::recursive_directory_iterator(); ++it)
    if (it->is_regular_file()) out.push_back(fs::relative(it->path(), folder).string());
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace exchangetest
