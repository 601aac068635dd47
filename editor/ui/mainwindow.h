#pragma once
// The editor's main window: an MDI frame with the main menu, the tool bar, the left panel with
// the game pool above the media pool, and the status bar. It opens and closes the MDI editor
// windows by their form names, switches the room editing modes, keeps the status bar counts and
// the save button, restores the window set from config.ini at its first activation and records
// it when it closes. It owns the game builder behind "Create Game..." and its timer `delay`.
//
// The MDI editor windows are made by factories registered per form name (RegisterMdiWindow);
// the editor program registers all seven at start.
#include <QMainWindow>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "editor/files/filecommands.h"
#include "editor/model/allesneu.h"
#include "editor/model/project.h"
#include "editor/shell/mdiwindows.h"
#include "editor/shell/roommodes.h"
#include "editor/tree/pooltrees.h"
#include "editor/ui/mainactions.h"
#include "editor/ui/gamesettingsdialog.h"

class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QSplitter;

namespace quendrel {

class ExchangeCommands;
class GameBuilder;
class GamePoolView;
class MainBuildHost;
class MainPoolHost;
class MdiEditorWindow;
class MediaPoolView;
class QtBuildPrompter;
class AboutBox;
class BusyPopup;
class MissingFilesDialog;
class NameEntryDialog;
class UiMessages;

class MainWindow : public QMainWindow, public FileCommandHost, public GameSetupHost {
  Q_OBJECT
public:
  struct Setup {
    Project* project = nullptr;
    PoolTrees* trees = nullptr;       // the game pool's and media pool's trees
    UiMessages* messages = nullptr;
    std::filesystem::path editorDir;  // the editor's own folder (EditorDir)
    std::filesystem::path configDir;  // where config.ini lives
    std::vector<std::string> arguments;  // the command line, program first
  };

  // The long-lived windows created after the main form; they live as long as the program.
  struct Companions {
    QWidget* commandlist = nullptr;   // commands and flags
    NameEntryDialog* texteingabe = nullptr;
    GameSettingsDialog* gamesetup = nullptr;
    AboutBox* about = nullptr;
    BusyPopup* busy = nullptr;
    QWidget* fontwindow = nullptr;
    MissingFilesDialog* missingfiles = nullptr;
    QWidget* languagetool = nullptr;
    QWidget* skriptzeile = nullptr;   // frame-script entry
    std::function<void()> resetLanguageTool;  // the project reset's part of the language tool
    std::function<void()> resetFontWindow;    // and of the font window
    std::function<void()> languagesLoaded;    // an opened project's languages into the language tool
  };

  using MdiFactory = std::function<MdiEditorWindow*(MainWindow&)>;

  // The main form's creation: UI language, captions, project reset, tool bar and window size
  // from config.ini.
  explicit MainWindow(const Setup& setup);
  ~MainWindow() override;

  void SetCompanions(const Companions& companions) { companions_ = companions; }
  // The Project menu's New, Open, Save and Save as.
  void SetFileCommands(ProjectFileCommands* files) { files_ = files; }
  ProjectFileCommands* fileCommands() const { return files_; }
  // Project > Export, Import, Import Character, Import Room and the game pool's Export.
  void SetExchangeCommands(ExchangeCommands* exchange) { exchange_ = exchange; }
  // The game pool's context menu "Export": the selected character or room.
  void ExportGamePoolEntry();
  const Companions& companions() const { return companions_; }

  // Shows the frame (maximised when config.ini says so); the first activation follows.
  void ShowMainForm();
  // The first-activation work (window set and options from config.ini, the command-line
  // project, the save-button timer); runs once.
  void FormActivate();
  bool FirstActivation() const { return firstActivation_; }

  // The factory for the MDI window of that form name (one of the seven of kMdiWindows).
  void RegisterMdiWindow(const std::string& formName, MdiFactory factory);
  // Index among the MDI children of the last child of that form name; -1 when none.
  int FindMdiChildByName(const QString& formName) const;
  QWidget* MdiChildByName(const QString& formName) const;
  // Closes every MDI child of that form name; true when there was one.
  bool CloseMdiChildByName(const QString& formName) override;
  // An MDI window closed: its toggle shows the "show" caption again.
  void MdiWindowClosed(const QString& formName);
  // Shows a script in the script window, as the windows that open scripts do: `id` (a ScriptId)
  // goes into ScriptRequest, and the window is created through its show action when it is
  // closed, else brought to the front; its next tick opens the script.
  void OpenScript(const std::string& id);

  // The left panel's trees; the main window owns them.
  GamePoolView* gamepool() const { return gamepool_; }
  MediaPoolView* mediapool() const { return mediapool_; }
  // What the trees ask of the main window (its media file dialog is replaceable).
  MainPoolHost& poolHost() const { return *poolHost_; }

  // "Create Game...": the builder, its dialogs (the save dialog is replaceable) and its timer.
  GameBuilder& builder() const { return *builder_; }
  QtBuildPrompter& buildPrompter() const { return *buildPrompter_; }
  const QTimer& delay() const { return delay_; }

  QAction* Action(const QString& name) const { return actions_->Find(name); }
  const MainActions& actions() const { return *actions_; }

  void ShowBusyPopup(const QString& text);
  void HideBusyPopup();

  // The project menu's script check: every script under the busy popup, then the first error,
  // or "No errors found." when there is none.
  void Action2Execute();

  // Recounts the tables into the status bar's panels 0 and 1.
  void StatusBar1Click();
  // Panel 2: the hint of what the pointer is over.
  void SetStatusHint(const QString& text);
  QString StatusText(int panel) const;

  // The frame caption "Quendrel (" + project name + ")".
  void UpdateCaption();
  // Enables, focuses and shows the frame again (when a dialog that disabled it closes).
  void EnableMainForm();

  // The question before the editor closes: false when it is to stay open (Cancel, or Yes and
  // the save did not happen).
  bool AskToSaveChanges();

  Project& project() const { return project_; }
  UiMessages& messages() const { return messages_; }
  const std::filesystem::path& EditorDir() const { return editorDir_; }
  const std::filesystem::path& ConfigDir() const { return configDir_; }

  // What the project reset and the file commands ask of the main window.
  bool IsOpen(ProjectWindow window) const override;
  void Close(ProjectWindow window) override;
  void ResetLanguageTool() override;
  void ResetFontWindow() override;
  void RebuildTrees() override;
  void RefreshStatusBar() override { StatusBar1Click(); }
  void ReopenWindow(ProjectWindow window) override;
  void SetStatusText(const std::string& text) override;
  void ProjectLoaded() override;
  void ShowMissingFiles(const MissingFiles& missing) override;

  // GameSetupHost
  void ProjectNameChanged() override { UpdateCaption(); }
  int GamePoolNodeCount() const override;
  void GameSetupClosed() override { EnableMainForm(); }

protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void BuildLayout();
  void ConnectActions();
  void LayoutPools();
  void WindowToggle(const MdiWindowInfo& info);
  void CreateMdiWindow(const MdiWindowInfo& info);
  void RoomModeExecute(RoomMode mode);
  void ShowRoomModes();
  void SetUiLanguage(const char* language);
  void ShowLanguageChecks();
  void ShowCompanion(QWidget* window);
  void OpenCommandLineProject();
  void FileCommand(CommandResult (ProjectFileCommands::*command)());
  void ExchangeCommand(CommandResult (ExchangeCommands::*command)());

  Project& project_;
  PoolTrees& trees_;
  UiMessages& messages_;
  ProjectFileCommands* files_ = nullptr;
  ExchangeCommands* exchange_ = nullptr;
  std::filesystem::path editorDir_;
  std::filesystem::path configDir_;
  std::vector<std::string> arguments_;
  Companions companions_;

  std::unique_ptr<MainActions> actions_;
  QMdiArea* mdiArea_ = nullptr;
  QSplitter* splitter_ = nullptr;
  QWidget* Mainpanel_ = nullptr;
  GamePoolView* gamepool_ = nullptr;
  MediaPoolView* mediapool_ = nullptr;
  QLabel* panels_[3] = {};
  QTimer savetimer_;
  QTimer delay_;
  std::unique_ptr<MainPoolHost> poolHost_;
  std::unique_ptr<QtBuildPrompter> buildPrompter_;
  std::unique_ptr<MainBuildHost> buildHost_;
  std::unique_ptr<GameBuilder> builder_;
  std::map<std::string, MdiFactory> factories_;
  bool firstActivation_ = true;
  bool startMaximised_ = false;
};

}  // namespace quendrel
