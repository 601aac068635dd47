#pragma once
// What the game pool and the media pool ask of the main window: the editor windows they open
// and bring to the front, the message boxes, the status bar, the file dialog for adding media
// and the folder of config.ini. The shell implements it; tests answer it directly. Texts are
// CP-1252; paths are disk paths.
#include <filesystem>
#include <string>
#include <vector>

namespace quendrel {

// The editor windows the pools feed through their request mailboxes.
enum class PoolWindow { Room, Object, Character, Item, Preview, Script };

class PoolHost {
public:
  virtual ~PoolHost() = default;

  // The window exists (its window action shows the "hide" text).
  virtual bool IsWindowOpen(PoolWindow window) const = 0;
  // Opens the window through its window action (as when its caption is the "show" text).
  virtual void OpenWindow(PoolWindow window) = 0;
  virtual void BringToFront(PoolWindow window) = 0;

  // An error box (caption UI text 366 "Error").
  virtual void ShowError(const std::string& text) = 0;
  // An information box (caption UI text 367 "Information").
  virtual void ShowInformation(const std::string& text) = 0;
  // A Yes/No question (caption UI text 365 "Confirmation"); true for Yes.
  virtual bool Confirm(const std::string& text) = 0;

  // The status bar's table counts (panels 0 and 1) are recounted.
  virtual void RefreshStatusBar() = 0;
  // The status bar's panel 2.
  virtual void SetStatusHint(const std::string& text) = 0;

  // The multi-select open dialog for adding media, with its title and its filter written as
  // "Name|patterns|Name|patterns", opening on the filter's last entry. The chosen files in the
  // dialog's order; empty when it was cancelled.
  virtual std::vector<std::filesystem::path> ChooseMediaFiles(const std::string& title,
                                                             const std::string& filter) = 0;

  // The folder of config.ini (one-time notices are recorded there).
  virtual std::filesystem::path ConfigDir() const = 0;

  // The game pool's context menu "Export" for a character (category 0) or a room (category 4).
  virtual void ExportEntry(int /*category*/) {}
};

}  // namespace quendrel
