#pragma once
// The editor program's start: the single-instance lock, then the main form and, in this order,
// the commands-and-flags window, the name entry, the game settings dialog, the about box, the
// busy popup, the font window, the missing-files dialog, the language tool and the frame-script
// entry. These live until the program ends; they are shown and hidden, never made again.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "editor/model/project.h"
#include "editor/tree/pooltrees.h"
#include "platform/instance/instancelock.h"

class QWidget;

namespace quendrel {

class CompanionStandIn;
class ProjectFileCommands;
class QtFilePrompter;
class TForm1;
class TForm12;
class TForm13;
class TForm16;
class Tgamesetup;
class Tmissingfiles;
class Ttexteingabe;
class UiMessages;

struct EditorOptions {
  std::filesystem::path editorDir;   // the program's folder
  std::filesystem::path configDir;   // empty: ConfigFolder(editorDir)
  std::filesystem::path runtimeDir;  // where the lock file lives; empty: platform::RuntimeFolder()
  std::vector<std::string> arguments;  // the command line, program first
  UiMessages* messages = nullptr;    // null: message boxes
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
  TForm1& mainForm() { return *mainForm_; }
  Tgamesetup& gamesetup() { return *gamesetup_; }
  Ttexteingabe& texteingabe() { return *texteingabe_; }
  TForm12& about() { return *about_; }
  TForm13& busyPopup() { return *busy_; }
  Tmissingfiles& missingfiles() { return *missingfiles_; }
  TForm16& languagetool() { return *languagetool_; }
  QWidget& commandlist();
  QWidget& fontwindow();
  const std::filesystem::path& ConfigDir() const { return options_.configDir; }

private:
  EditorOptions options_;
  platform::InstanceLock lock_;
  std::unique_ptr<UiMessages> ownMessages_;
  std::unique_ptr<Project> project_;
  PoolTrees trees_;
  std::unique_ptr<QtFilePrompter> prompter_;
  std::unique_ptr<TForm1> mainForm_;
  std::unique_ptr<ProjectFileCommands> files_;
  std::unique_ptr<CompanionStandIn> commandlist_;
  std::unique_ptr<Ttexteingabe> texteingabe_;
  std::unique_ptr<Tgamesetup> gamesetup_;
  std::unique_ptr<TForm12> about_;
  std::unique_ptr<TForm13> busy_;
  std::unique_ptr<CompanionStandIn> fontwindow_;
  std::unique_ptr<Tmissingfiles> missingfiles_;
  std::unique_ptr<TForm16> languagetool_;
  std::unique_ptr<CompanionStandIn> skriptzeile_;
};

// The whole program: QApplication settings, start, event loop. Returns the exit code.
int RunEditor(int argc, char** argv);

}  // namespace quendrel
