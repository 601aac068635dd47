#pragma once
// The editor program's start: the single-instance lock, then the main form and, in this order,
// the commands-and-flags window, the name entry, the game settings dialog, the about box, the
// busy popup, the font window, the missing-files dialog, the language tool and the frame-script
// entry. These live until the program ends; they are shown and hidden, never made again.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/editors/preview/mediabackend.h"
#include "editor/editors/room/roomeditorstate.h"
#include "editor/editors/script/scriptwindowstate.h"
#include "editor/model/project.h"
#include "editor/tree/pooltrees.h"
#include "platform/instance/instancelock.h"

class QWidget;

namespace quendrel {

class FontWindow;
class FrameScriptDialog;
class VerbsWindow;
class ExchangeCommands;
class MainExchangeHost;
class ProjectFileCommands;
class QtExchangePrompter;
class QtFilePrompter;
class MainWindow;
class AboutBox;
class BusyPopup;
class LanguageTool;
class GameSettingsDialog;
class MissingFilesDialog;
class NameEntryDialog;
class UiMessages;

struct EditorOptions {
  std::filesystem::path editorDir;   // the program's folder
  std::filesystem::path configDir;   // empty: ConfigFolder(editorDir)
  std::filesystem::path runtimeDir;  // where the lock file lives; empty: platform::RuntimeFolder()
  std::vector<std::string> arguments;  // the command line, program first
  UiMessages* messages = nullptr;    // null: message boxes
  // Makes the sound and video backend of each media preview window; null: the sound device and
  // the video decoder (DeviceMediaBackend).
  std::function<std::unique_ptr<MediaPreviewBackend>()> previewBackend;
};

class EditorProgram {
public:
  explicit EditorProgram(EditorOptions options);
  ~EditorProgram();

  // Takes the lock "quendrel" and creates the forms. False when another editor holds the lock:
  // nothing is created and the program is to end at once, silently.
  bool Start();
  // Shows the main form; its first activation follows from the event loop.
  void Show();

  Project& project() { return *project_; }
  PoolTrees& trees() { return trees_; }
  QtFilePrompter& prompter() { return *prompter_; }
  ProjectFileCommands& fileCommands() { return *files_; }
  ExchangeCommands& exchangeCommands() { return *exchange_; }
  QtExchangePrompter& exchangePrompter() { return *exchangePrompter_; }
  MainWindow& mainForm() { return *mainForm_; }
  GameSettingsDialog& gamesetup() { return *gamesetup_; }
  NameEntryDialog& texteingabe() { return *texteingabe_; }
  FrameScriptDialog& skriptzeile() { return *skriptzeile_; }
  AboutBox& about() { return *about_; }
  BusyPopup& busyPopup() { return *busy_; }
  MissingFilesDialog& missingfiles() { return *missingfiles_; }
  LanguageTool& languagetool() { return *languagetool_; }
  VerbsWindow& commandlist() { return *commandlist_; }
  FontWindow& fontwindow() { return *fontwindow_; }
  // The room editor's state, which outlives its window.
  RoomEditorState& roomEditorState() { return roomState_; }
  // The script window's state, which outlives its window.
  ScriptWindowState& scriptWindowState() { return scriptState_; }
  const std::filesystem::path& ConfigDir() const { return options_.configDir; }

private:
  EditorOptions options_;
  platform::InstanceLock lock_;
  std::unique_ptr<UiMessages> ownMessages_;
  std::unique_ptr<Project> project_;
  RoomEditorState roomState_;
  ScriptWindowState scriptState_;
  PoolTrees trees_;
  std::unique_ptr<QtFilePrompter> prompter_;
  std::unique_ptr<MainWindow> mainForm_;
  std::unique_ptr<ProjectFileCommands> files_;
  std::unique_ptr<QtExchangePrompter> exchangePrompter_;
  std::unique_ptr<MainExchangeHost> exchangeHost_;
  std::unique_ptr<ExchangeCommands> exchange_;
  std::unique_ptr<VerbsWindow> commandlist_;
  std::unique_ptr<NameEntryDialog> texteingabe_;
  std::unique_ptr<GameSettingsDialog> gamesetup_;
  std::unique_ptr<AboutBox> about_;
  std::unique_ptr<BusyPopup> busy_;
  std::unique_ptr<FontWindow> fontwindow_;
  std::unique_ptr<MissingFilesDialog> missingfiles_;
  std::unique_ptr<LanguageTool> languagetool_;
  std::unique_ptr<FrameScriptDialog> skriptzeile_;
};

// The whole program: QApplication settings, start, event loop. Returns the exit code.
int RunEditor(int argc, char** argv);

}  // namespace quendrel
