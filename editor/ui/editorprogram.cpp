/*
 * Builds the editor's windows and command objects, connects them with callbacks and owns them
 * until the program ends. The constructor fills in missing options, Start takes the lock and
 * creates the objects, and Show brings up the main form, so the calls must come in that order. The
 * project, the trees and the message service are handed on by reference or pointer to the objects
 * that work on them. RunEditor puts all this inside a QApplication and returns its exit code.
 */
#include "editor/ui/editorprogram.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <clocale>
#include <cstdio>

#include "editor/editors/fonts/ui/fontwindow.h"
#include "editor/editors/character/ui/characterwindow.h"
#include "editor/editors/cursor/ui/cursorwindow.h"
#include "editor/editors/item/ui/itemwindow.h"
#include "editor/editors/object/ui/objectwindow.h"
#include "editor/editors/preview/ui/devicemediabackend.h"
#include "editor/editors/preview/ui/previewwindow.h"
#include "editor/editors/room/ui/roomwindow.h"
#include "editor/editors/script/ui/scriptwindow.h"
#include "editor/editors/verbs/ui/verbswindow.h"
#include "editor/exchange/exchangecommands.h"
#include "editor/files/filecommands.h"
#include "editor/languages/ui/dialogueexportpage.h"
#include "editor/languages/ui/soundlistpage.h"
#include "editor/languages/ui/languagetool.h"
#include "editor/shell/configfolder.h"
#include "editor/ui/framescriptdialog.h"
#include "editor/ui/qtfileprompter.h"
#include "editor/ui/mainwindow.h"
#include "editor/ui/aboutbox.h"
#include "editor/ui/busypopup.h"
#include "editor/ui/gamesettingsdialog.h"
#include "editor/ui/mainexchangehost.h"
#include "editor/ui/missingfilesdialog.h"
#include "editor/ui/nameentrydialog.h"
#include "editor/ui/qtexchangeprompter.h"
#include "editor/ui/uimessages.h"
#include "editor/ui/uitext.h"

namespace quendrel {

EditorProgram::EditorProgram(EditorOptions options) : options_(std::move(options)) {
  // An empty folder asks for the default. After this constructor options_.messages is never null,
  // which Start relies on when it dereferences it; ownMessages_ stays null when the caller brought
  // a service of its own.
  if (options_.configDir.empty()) options_.configDir = ConfigFolder(options_.editorDir);
  if (options_.runtimeDir.empty()) options_.runtimeDir = platform::RuntimeFolder();
  if (!options_.messages) {
    ownMessages_ = std::make_unique<QtUiMessages>();
    options_.messages = ownMessages_.get();
  }
}

EditorProgram::~EditorProgram() {
  // The windows go before the project they show.
  exchange_.reset();
  // The exchange commands, freed just above, were given the host, the prompter and files_, so
  // these go after them. The main form goes last because the file commands, the exchange host and
  // several companions were given it.
  exchangeHost_.reset();
  exchangePrompter_.reset();
  files_.reset();
  skriptzeile_.reset();
  languagetool_.reset();
  missingfiles_.reset();
  fontwindow_.reset();
  busy_.reset();
  about_.reset();
  gamesetup_.reset();
  texteingabe_.reset();
  commandlist_.reset();
  mainForm_.reset();
}

bool EditorProgram::Start() {
  std::string error;
  // When another editor holds the lock, project_, mainForm_ and the other pointers stay null, so
  // the accessors that dereference them may be used only after Start has returned true.
  switch (lock_.Acquire("quendrel", options_.runtimeDir, &error)) {
    case platform::InstanceLock::Result::AlreadyRunning: return false;
    case platform::InstanceLock::Result::Failed:
      // Without a lock folder the editor still runs; only the second-instance check is lost.
      std::fprintf(stderr, "quendrel: no single-instance lock: %s\n", error.c_str());
      break;
    case platform::InstanceLock::Result::Acquired: break;
  }

  project_ = std::make_unique<Project>();
  prompter_ = std::make_unique<QtFilePrompter>(*options_.messages);
  MainWindow::Setup setup;
  setup.project = project_.get();
  setup.trees = &trees_;
  setup.messages = options_.messages;
  setup.editorDir = options_.editorDir;
  setup.configDir = options_.configDir;
  setup.arguments = options_.arguments;
  mainForm_ = std::make_unique<MainWindow>(setup);
  MainWindow& form = *mainForm_;
  // The factories make the form's inner windows. FindMdiWindow's result is dereferenced at once,
  // so each name must be one that it knows. roomState_ and scriptState_ are members here and so
  // survive the closing of their windows.
  form.RegisterMdiWindow("room", [this](MainWindow& f) { return new RoomWindow(f, *FindMdiWindow("room"), roomState_); });
  form.RegisterMdiWindow("objbox", [](MainWindow& f) { return new ObjectWindow(f, *FindMdiWindow("objbox")); });
  form.RegisterMdiWindow("charbox", [](MainWindow& f) { return new CharacterWindow(f, *FindMdiWindow("charbox")); });
  form.RegisterMdiWindow("itembox", [](MainWindow& f) { return new ItemWindow(f, *FindMdiWindow("itembox")); });
  form.RegisterMdiWindow("mausbox", [](MainWindow& f) { return new CursorWindow(f, *FindMdiWindow("mausbox")); });
  form.RegisterMdiWindow("skriptwindow", [this](MainWindow& f) {
    return new ScriptWindow(f, *FindMdiWindow("skriptwindow"), scriptState_);
  });
  form.RegisterMdiWindow("Form2", [this](MainWindow& f) {
    // The backend is made inside the factory, so each preview window gets its own and takes
    // ownership of it.
    std::unique_ptr<MediaPreviewBackend> backend =
        options_.previewBackend ? options_.previewBackend() : std::make_unique<DeviceMediaBackend>();
    return new PreviewWindow(f, *FindMdiWindow("Form2"), trees_, std::move(backend));
  });
  // Captures the form by reference, which holds because the companions that get this callback are
  // freed before mainForm_.
  auto enableMain = [&form] { form.EnableMainForm(); };

  commandlist_ = std::make_unique<VerbsWindow>(*project_, *options_.messages, enableMain);
  texteingabe_ = std::make_unique<NameEntryDialog>(*project_, *options_.messages);
  gamesetup_ = std::make_unique<GameSettingsDialog>(*project_, *options_.messages, options_.configDir, form);
  about_ = std::make_unique<AboutBox>(enableMain);
  busy_ = std::make_unique<BusyPopup>();
  fontwindow_ = std::make_unique<FontWindow>(*project_, enableMain);
  // files_ is still null at this point. The callbacks capture `this` and read files_ and
  // missingfiles_ only when they run, so they must not be called before the file commands are made
  // below.
  missingfiles_ = std::make_unique<MissingFilesDialog>(
      [this] {
        files_->MissingFilesAdd();
        missingfiles_->ShowLists(files_->Missing());
      },
      [this, &form] {
        files_->MissingFilesClosed();
        form.EnableMainForm();
      });
  languagetool_ = std::make_unique<LanguageTool>(*project_, enableMain);
  skriptzeile_ = std::make_unique<FrameScriptDialog>(*project_, form);
  // The language tool asks for a new language through the name entry.
  NameEntryDialog& entry = *texteingabe_;
  LanguageTool& tool = *languagetool_;
  tool.askLanguageName = [&entry] {
    // The name entry serves several questions, told apart by its mode flags; both are set here so
    // that a value left from an earlier question does not count.
    entry.LanguageEntryMode = true;
    entry.ActionNameMode = false;
    entry.Edit1->clear();
    entry.Label1->setText(UiText(555));
    entry.show();
  };
  // Its Yes/No question goes through the message service, whose Yes/No box carries the
  // confirmation caption the tool asks for.
  UiMessages& messages = *options_.messages;
  tool.askQuestion = [&messages](const QString& text, const QString&) { return messages.Confirm(text); };
  for (ExportPage* page : {static_cast<ExportPage*>(tool.TabSheet1), static_cast<ExportPage*>(tool.TabSheet3)}) {
    page->showInformation = [&messages](const QString& text) { messages.Information(text); };
    page->showError = [&messages](const QString& text) { messages.Error(text); };
  }
  // The answer to askLanguageName comes back in two calls: languageAdded with the new name, and
  // languageEntryClosed, set below, which lets the tool resume.
  entry.languageAdded = [&tool](const std::string& name) { tool.LanguageAdded(name); };
  // The verbs window asks the name entry for the names of booleans.
  commandlist_->askBoolName = [&entry](bool add, int index, std::function<void(int)> closed) {
    entry.AskBoolName(add, index, std::move(closed));
  };
  entry.languageEntryClosed = [&tool] { tool.ResumeAfterLanguageEntry(); };

  MainWindow::Companions companions;
  companions.commandlist = commandlist_.get();
  companions.texteingabe = texteingabe_.get();
  companions.gamesetup = gamesetup_.get();
  companions.about = about_.get();
  companions.busy = busy_.get();
  companions.fontwindow = fontwindow_.get();
  companions.missingfiles = missingfiles_.get();
  companions.languagetool = languagetool_.get();
  companions.skriptzeile = skriptzeile_.get();
  companions.resetLanguageTool = [&tool] { tool.Reset(); };
  companions.resetFontWindow = [this] { fontwindow_->Reset(); };
  companions.languagesLoaded = [&tool] { tool.ProjectOpened(); };
  form.SetCompanions(companions);

  FileCommandOptions fileOptions;
  fileOptions.backupsDir = options_.configDir / "backups";
  // The file commands need the form and the form needs the file commands, so the form is made
  // first and gets them afterwards through SetFileCommands.
  files_ = std::make_unique<ProjectFileCommands>(*project_, trees_, *prompter_, form, fileOptions);
  form.SetFileCommands(files_.get());
  exchangePrompter_ = std::make_unique<QtExchangePrompter>(*options_.messages);
  exchangeHost_ = std::make_unique<MainExchangeHost>(form);
  // A project import from a read-only place unpacks where config.ini lives: the editor's folder
  // when it is writable, else the user's configuration folder.
  exchange_ = std::make_unique<ExchangeCommands>(*project_, trees_, *files_, *exchangePrompter_, *exchangeHost_,
                                                 options_.configDir);
  form.SetExchangeCommands(exchange_.get());
  return true;
}

void EditorProgram::Show() { mainForm_->ShowMainForm(); }


int RunEditor(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Quendrel");
  // Numbers are read and written with "." whatever the user's locale says.
  std::setlocale(LC_NUMERIC, "C");
  // On Unix the QApplication constructor takes the C locale from the environment, so the setlocale
  // call above must stay after it. This call does the same for conversions that go through
  // QLocale.
  QLocale::setDefault(QLocale::c());

  EditorOptions options;
  options.editorDir = QCoreApplication::applicationDirPath().toStdString();
  // QApplication has taken its own options out of argv.
  options.arguments.assign(argv, argv + argc);
  // Declared after `app`, so it is destroyed first: widgets must not outlive the QApplication.
  EditorProgram program(options);
  if (!program.Start()) return 0;
  program.Show();
  return QApplication::exec();
}

}  // namespace quendrel
