#pragma once
// The main window's side of the game pool and the media pool: the editor windows by their form
// names and window actions, the message boxes, the status bar and the file dialog for adding
// media. The dialog is a replaceable function, so that a test can choose (or cancel) instead of
// a person.
#include <functional>

#include "editor/pools/poolhost.h"

namespace quendrel {

class MainWindow;

class MainPoolHost : public PoolHost {
public:
  explicit MainPoolHost(MainWindow& form);

  // The chosen files in the dialog's order; empty when it was cancelled. Title and filter are
  // CP-1252 ("Name|patterns|...").
  std::function<std::vector<std::filesystem::path>(const std::string& title, const std::string& filter)>
      mediaFilesDialog;

  bool IsWindowOpen(PoolWindow window) const override;
  void OpenWindow(PoolWindow window) override;
  void BringToFront(PoolWindow window) override;
  void ShowError(const std::string& text) override;
  void ShowInformation(const std::string& text) override;
  bool Confirm(const std::string& text) override;
  void RefreshStatusBar() override;
  void SetStatusHint(const std::string& text) override;
  std::vector<std::filesystem::path> ChooseMediaFiles(const std::string& title, const std::string& filter) override;
  std::filesystem::path ConfigDir() const override;
  void ExportEntry(int category) override;

private:
  MainWindow& form_;
};

}  // namespace quendrel
