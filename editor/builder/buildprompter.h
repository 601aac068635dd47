#pragma once
// What the game builder asks of the user and of the main window. The editor shell answers the
// prompter with message boxes and its save dialog, and carries out the host's window effects;
// tests and quendrel-tool answer directly, so a game is built without a screen.
// Texts are CP-1252; paths are disk paths.
#include <filesystem>
#include <optional>
#include <string>

namespace quendrel {

class BuildPrompter {
public:
  virtual ~BuildPrompter() = default;

  // An error box: caption UI text 366 ("Error"), the error icon, an OK button.
  virtual void ShowError(const std::string& text) = 0;
  // A question box: caption UI text 365 ("Confirmation"), the question icon, Yes and No. True
  // for Yes.
  virtual bool AskYesNo(const std::string& text) = 0;
  // The save dialog `savegame` for the game's executable: title UI text 96 ("Save your Game"),
  // asks before overwriting, `fileName` preset, starting in `folder` when it is not empty.
  // Nothing when cancelled.
  virtual std::optional<std::filesystem::path> ChooseGameExecutable(const std::filesystem::path& folder,
                                                                    const std::string& fileName) = 0;
};

class BuildHost {
public:
  virtual ~BuildHost() = default;

  // The project menu's save action (the builder sets SaveForBuild around it, so the save keeps
  // the four loose text files in the project folder). A save that did not happen leaves
  // ProjectModified set or ProjectDir empty.
  virtual void RunProjectSave() = 0;

  // The busy popup (ShowBusyPopup / HideBusyPopup).
  virtual void ShowBusyPopup(const std::string&) {}
  virtual void HideBusyPopup() {}
  // Status bar panel 2 (the third panel): progress texts; empty clears it.
  virtual void SetStatusText(const std::string&) {}
  // The main window enabled or disabled for the run of phase 2.
  virtual void SetMainWindowEnabled(bool) {}
  // The hourglass cursor (true) or the normal one.
  virtual void SetBusyCursor(bool) {}
  // The 100 ms timer `delay` started or stopped; while it runs, the shell calls
  // GameBuilder::delayTimer on every tick.
  virtual void SetBuildTimer(bool) {}
};

}  // namespace quendrel
