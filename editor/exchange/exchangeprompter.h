#pragma once
// What the exchange commands ask of the user and of the main window. The editor answers the
// prompter with its file dialogs and message boxes and carries out the host's window effects;
// quendrel-tool and the tests answer directly, so every exchange runs without a screen.
// Texts are CP-1252; paths are disk paths.
#include <filesystem>
#include <optional>
#include <string>

namespace quendrel {

// The three exchange files: a project with its media (".adz"), a character (".adc") and a room
// (".adr"), each with its images.
enum class ExchangeFile { Project, Character, Room };

class ExchangePrompter {
public:
  virtual ~ExchangePrompter() = default;

  // The kind's save dialog, asking before it overwrites a file: the project's `saveexport`
  // (title UI text 93, filter "Adventure Export File (*.adz)|*.adz"), the character's
  // `exportchar` and the room's `exportroom` (title UI text 21, filters "Character Export File
  // (*.adc)|*.adc" and "Room Export File (*.adr)|*.adr") with `fileName` preset. Nothing when
  // cancelled.
  virtual std::optional<std::filesystem::path> ChooseExportFile(ExchangeFile kind, const std::string& fileName) = 0;
  // The kind's open dialog, the file must exist: the project's `import` (title UI text 92), the
  // character's `charimport` and the room's `roomimport` (title UI text 20). Nothing when
  // cancelled.
  virtual std::optional<std::filesystem::path> ChooseImportFile(ExchangeFile kind) = 0;

  // An error box: caption UI text 366 ("Error"), the error icon.
  virtual void ShowError(const std::string& text) = 0;
  // A notice: caption UI text 367 ("Information"), the information icon.
  virtual void ShowInformation(const std::string& text) = 0;
};

class ExchangeHost {
public:
  virtual ~ExchangeHost() = default;

  // The project menu's save action. A save that did not happen leaves ProjectModified set or
  // ProjectDir empty.
  virtual void RunProjectSave() = 0;

  // The hourglass cursor with the main window disabled (true), or the normal cursor with the
  // main window enabled again.
  virtual void SetBusy(bool) {}
  // The busy popup (ShowBusyPopup / HideBusyPopup).
  virtual void ShowBusyPopup(const std::string&) {}
  virtual void HideBusyPopup() {}
  // Status bar panel 2: progress texts.
  virtual void SetStatusText(const std::string&) {}
  // The status bar's table counts (StatusBar1Click).
  virtual void RefreshStatusBar() {}
};

}  // namespace quendrel
