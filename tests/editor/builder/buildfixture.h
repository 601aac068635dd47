#pragma once
// The demo project ready to build into a temporary folder: an editor folder whose data folder
// holds the built-in font and a stand-in engine (a shell script that notes where and how it was
// started), the demo project made by make-demo's own code and saved there, and a prompter and
// host that answer and record what the builder asks.
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/builder/gamebuilder.h"
#include "editor/files/filecommands.h"
#include "tests/editor/files/scriptedprompter.h"
#include "tests/support/tempdir.h"
#include "tools/make-demo/demomedia.h"

namespace buildtest {

namespace fs = std::filesystem;

struct RecordingBuildPrompter : quendrel::BuildPrompter {
  std::deque<bool> answers;               // for AskYesNo, in order; No when empty
  std::optional<fs::path> executable;     // what the save dialog gives
  std::vector<std::string> log;           // every call

  void ShowError(const std::string& text) override { log.push_back("error " + text); }
  bool AskYesNo(const std::string& text) override {
    log.push_back("ask " + text);
    bool a = !answers.empty() && answers.front();
    if (!answers.empty()) answers.pop_front();
    return a;
  }
  std::optional<fs::path> ChooseGameExecutable(const fs::path& folder, const std::string& fileName) override {
    log.push_back("dialog " + fileName + " in " + folder.string());
    return executable;
  }
  std::vector<std::string> Errors() const;
  bool Asked(const std::string& start) const;
};

struct RecordingBuildHost : quendrel::BuildHost {
  quendrel::ProjectFileCommands* commands = nullptr;
  std::vector<std::string> calls;  // timer and window effects
  std::vector<std::string> status;

  void RunProjectSave() override { commands->Save(); }
  void SetStatusText(const std::string& text) override { status.push_back(text); }
  void SetBuildTimer(bool on) override { calls.push_back(on ? "timer on" : "timer off"); }
  void SetMainWindowEnabled(bool on) override { calls.push_back(on ? "enabled" : "disabled"); }
};

class DemoBuild {
public:
  DemoBuild();

  // Builds into `game` (the executable's path) with the dialogs answered as set up; the outcome.
  quendrel::BuildOutcome Build();
  // A builder for driving the phases by hand.
  quendrel::GameBuilder& Builder() { return *builder; }

  fs::path Data() const { return game.parent_path() / "data"; }
  // The game folder's files, relative, sorted (folders and hidden files included).
  std::vector<std::string> GameFiles() const;

  testsupport::TempDir dir;
  fs::path editorDir, installData, projectDir, mediaDir, game;
  quendrel::demo::DemoMedia media;
  quendrel::Project project;
  quendrel::PoolTrees trees;
  testsupport::ScriptedPrompter filePrompter;
  testsupport::RecordingHost fileHost;
  RecordingBuildPrompter prompter;
  RecordingBuildHost host;
  std::unique_ptr<quendrel::ProjectFileCommands> commands;
  std::unique_ptr<quendrel::GameBuilder> builder;
  std::string setupError;
};

// What `unzip -v` lists of an archive: one "name method" line per member ("door.pnj Stored",
// "game.001 Defl:X"), in archive order; empty when the tool is missing or fails.
std::vector<std::string> UnzipListing(const fs::path& archive);
// True when the tool is installed.
bool HaveTool(const std::string& tool);
// Exit status of a shell command run quietly.
int RunQuietly(const std::string& command);
std::string Quote(const fs::path& p);

}  // namespace buildtest
