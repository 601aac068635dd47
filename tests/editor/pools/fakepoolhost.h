/*
 * Stands in for the main window, so that pool code can run without any user interface. Calls are
 * logged in public vectors, and replies come from public fields that a test sets beforehand.
 * Windows are the one piece of live state: opening one changes what later queries answer.
 */
#pragma once
// A PoolHost that records what the pools ask of the main window and answers from presets.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "editor/pools/poolhost.h"

namespace quendrel::testing_pools {

class FakePoolHost : public PoolHost {
public:
  bool IsWindowOpen(PoolWindow w) const override { return open.count(w) > 0; }
  // Also marks the window as open, so a pool that checks IsWindowOpen first asks for it once.
  void OpenWindow(PoolWindow w) override {
    opened.push_back(w);
    open.insert(w);
  }
  void BringToFront(PoolWindow w) override { fronted.push_back(w); }
  void ShowError(const std::string& text) override { messages.push_back("E:" + text); }
  void ShowInformation(const std::string& text) override { messages.push_back("I:" + text); }
  // Gives the same preset answer to each question until the test changes it.
  bool Confirm(const std::string& text) override {
    messages.push_back("Q:" + text);
    return answer;
  }
  void RefreshStatusBar() override { ++recounts; }
  void SetStatusHint(const std::string& text) override { hint = text; }
  std::vector<std::filesystem::path> ChooseMediaFiles(const std::string& title, const std::string& filter) override {
    dialogs.push_back(title + "|" + filter);
    return files;
  }
  std::filesystem::path ConfigDir() const override { return configDir; }
  void ExportEntry(int category) override { exported.push_back(category); }

  std::set<PoolWindow> open;
  std::vector<PoolWindow> opened, fronted;
  std::vector<std::string> messages;  // "E:" errors, "I:" notices, "Q:" questions
  bool answer = true;
  int recounts = 0;
  std::string hint;
  std::vector<std::string> dialogs;
  std::vector<std::filesystem::path> files;  // what the dialog returns
  std::filesystem::path configDir;
  std::vector<int> exported;
};

}  // namespace quendrel::testing_pools
