/*
 * Stands in for the dialogs and the main window. A test fills `answers` and `files` beforehand,
 * lets a file command run and then looks at `log`, `calls` and `status`. The two queues are
 * independent, but the open, save and folder choices share `files`, so its entries must follow the
 * order in which those dialogs appear. A queue that has run out acts like a user who cancels.
 */
#pragma once
// A prompter that answers from a script and a host that records what the commands ask of the
// main window, for running the file commands without a screen.
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "editor/files/filecommands.h"

namespace testsupport {

struct ScriptedPrompter : quendrel::FilePrompter {
  std::deque<Answer> answers;                              // for AskYesNoCancel, in order
  std::deque<std::optional<std::filesystem::path>> files;  // for the file choices, in order
  std::vector<std::string> log;                            // every call

  // Logs before answering, so a question is recorded even when no answer is left and Cancel is
  // returned.
  Answer AskYesNoCancel(const std::string& caption, const std::string& text) override {
    log.push_back("ask " + caption + ": " + text);
    Answer a = answers.empty() ? Answer::Cancel : answers.front();
    if (!answers.empty()) answers.pop_front();
    return a;
  }
  void ShowMessage(const std::string& text) override { log.push_back("message " + text); }
  // Common to the three file choices. An entry may itself be empty to play a dismissed dialog in
  // the middle of a sequence; an exhausted queue gives the same result.
  std::optional<std::filesystem::path> Next(const std::string& what) {
    log.push_back(what);
    std::optional<std::filesystem::path> f;
    if (!files.empty()) {
      f = files.front();
      files.pop_front();
    }
    return f;
  }
  std::optional<std::filesystem::path> ChooseProjectToOpen(const std::filesystem::path& folder) override {
    return Next("open dialog in " + folder.string());
  }
  std::optional<std::filesystem::path> ChooseProjectToSave(const std::filesystem::path& folder,
                                                            const std::string& fileName) override {
    return Next("save dialog " + fileName + " in " + folder.string());
  }
  std::optional<std::filesystem::path> ChooseFileInFolder() override { return Next("add folder"); }
  int Messages() const {
    int n = 0;
    // rfind with position 0 matches only at the start of the entry, so a question whose text
    // contains "message " is not counted.
    for (const std::string& l : log) n += l.rfind("message ", 0) == 0;
    return n;
  }
};

struct RecordingHost : quendrel::FileCommandHost {
  // The windows counted as open. IsOpen answers from this set, which a test can fill in advance;
  // Close and ReopenWindow keep it up to date.
  std::set<quendrel::ProjectWindow> open;
  std::vector<std::string> calls;
  std::string status;
  int missingShown = 0;

  static std::string Name(quendrel::ProjectWindow w) {
    // Any value other than Cursor and Room is named "script".
    return w == quendrel::ProjectWindow::Cursor ? "cursor" : w == quendrel::ProjectWindow::Room ? "room" : "script";
  }
  bool IsOpen(quendrel::ProjectWindow w) const override { return open.count(w) > 0; }
  void Close(quendrel::ProjectWindow w) override {
    // Erasing a window that is not in the set does nothing, but the call is still recorded.
    open.erase(w);
    calls.push_back("close " + Name(w));
  }
  void ReopenWindow(quendrel::ProjectWindow w) override {
    open.insert(w);
    calls.push_back("reopen " + Name(w));
  }
  void SetStatusText(const std::string& text) override { status = text; }
  void ProjectLoaded() override { calls.push_back("loaded"); }
  // Counts the calls only; the list of files is not kept.
  void ShowMissingFiles(const quendrel::MissingFiles&) override { ++missingShown; }
};

}  // namespace testsupport
