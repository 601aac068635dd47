/*
 * Builds the editor's frame and routes its commands: actions are connected to lambdas that toggle
 * MDI windows, show companion windows, start the builder or run file and exchange commands.
 * Whether an MDI window is open is read both from its toggle action's caption and from the object
 * names of the MDI children, so the two have to change together. The constructor prepares
 * everything that needs no visible frame; FormActivate restores the window set and opens the
 * command-line project after the first show. Companions and command objects are set from outside,
 * and code that uses them returns early while they are null.
 */
#include "editor/ui/mainwindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>

#include "common/config/configfile.h"
#include "editor/builder/gamebuilder.h"
#include "editor/checker/checkallscripts.h"
#include "editor/checker/commandtable.h"
#include "editor/exchange/exchangecommands.h"
#include "editor/pools/ui/gamepoolview.h"
#include "editor/pools/ui/mediapoolview.h"
#include "editor/shell/commandline.h"
#include "editor/shell/statuscounts.h"
#include "editor/texts/positionsave.h"
#include "editor/texts/uitexts.h"
#include "platform/fs/diskname.h"
#include "editor/ui/mainbuildhost.h"
#include "editor/ui/mainpoolhost.h"
#include "editor/ui/mdieditorwindow.h"
#include "editor/ui/qtbuildprompter.h"
#include "editor/ui/aboutbox.h"
#include "editor/ui/busypopup.h"
#include "editor/ui/missingfilesdialog.h"
#include "editor/ui/uimessages.h"
#include "editor/ui/uitext.h"

namespace quendrel {
namespace {

constexpr int kMinWidth = 1024;
constexpr int kMinHeight = 768;

// The menu action and tool bar action of each room editing mode.
struct RoomModeActions {
  RoomMode mode;
  const char* menu;
  const char* tool;
};
// ConnectActions takes the handlers from this table and ShowRoomModes the captions and check
// marks, so a mode without a row here would have neither.
constexpr RoomModeActions kRoomModeActions[] = {
    {RoomMode::Walkmap, "togglewalkmap", "toolbarwalkmap"},
    {RoomMode::Depth, "setupdeep", "toolbardeep"},
    {RoomMode::ItemField, "setupitem", "toolbaritemmap"},
    {RoomMode::FxShape, "FXShapesein1", "toolbarfx"},
};

// The Insert menu's actions and the category (game pool) or media kind (media pool) they add.
struct InsertAction {
  const char* name;
  // The number only has a meaning together with its table: kGameInserts goes to the game pool's
  // Insert and kMediaInserts to the media pool's.
  int what;
};
constexpr InsertAction kGameInserts[] = {
    {"insertroom", kRoomCategory},     {"insertobject", kObjectCategory},   {"insertchar", kCharacterCategory},
    {"insertitem", kItemCategory},     {"insertcutscene", kScriptCategory},
};
constexpr InsertAction kMediaInserts[] = {
    {"insertpic", kImageMedia},
    {"insertsound", kSoundMedia},
    {"insertmusic", kMusicMedia},
    {"insertmovie", kVideoMedia},
};

const char* FormNameOf(ProjectWindow window) {
  switch (window) {
    case ProjectWindow::Cursor: return "mausbox";
    case ProjectWindow::Room: return "room";
    case ProjectWindow::Script: break;
  }
  return "skriptwindow";
}

}  // namespace

// The order of the steps matters. The language comes before the actions, whose captions are UI
// texts; the hosts come before the builder and the pool views that take them by reference; the
// layout and the actions exist before the project reset, which gets this window as its host and
// can call back into it.
MainWindow::MainWindow(const Setup& setup)
    : project_(*setup.project),
      trees_(*setup.trees),
      messages_(*setup.messages),
      editorDir_(setup.editorDir),
      configDir_(setup.configDir),
      arguments_(setup.arguments) {
  setObjectName("Form1");
  project_.EditorDir = platform::FromDiskName(editorDir_);

  // The UI language; English when none is stored yet.
  std::string language = common::ReadConfigValue(kConfigFileName, configDir_, kKeyLang);
  if (language == kValueNotSet) {
    language = kUiLanguageEnglish;
    common::WriteConfigValue(kConfigFileName, configDir_, kKeyLang, language);
  }
  AppUiTexts().SetLanguage(language);

  actions_ = std::make_unique<MainActions>(*this);
  poolHost_ = std::make_unique<MainPoolHost>(*this);
  buildPrompter_ = std::make_unique<QtBuildPrompter>(messages_);
  // The host keeps a reference to delay_, which is declared before the builder objects in the
  // class and therefore outlives them at destruction.
  buildHost_ = std::make_unique<MainBuildHost>(*this, delay_);
  builder_ = std::make_unique<GameBuilder>(project_, *buildPrompter_, *buildHost_,
                                           BuilderOptions{InstallDataFolder(editorDir_)});
  delay_.setObjectName("delay");
  connect(&delay_, &QTimer::timeout, this, [this] { builder_->delayTimer(); });
  BuildLayout();
  ConnectActions();
  ShowLanguageChecks();

  // The script window's command words come from the checker's command table.
  std::vector<std::string> commands;
  for (const ScriptCommand& c : CommandTable()) commands.emplace_back(c.name);
  project_.CompletionLists.FillCommandWords(commands);
  allesneu(project_, this);
  ResetPoolTrees(trees_);
  UpdateCaption();
  gamepool_->SelectTopNode();
  mediapool_->SelectTopNode();
  StatusBar1Click();

  const MainWindowState state = ReadMainWindowState(configDir_);
  // The caption has to follow the hidden bar: 51 is the text while it is hidden and 50 while it is
  // shown, as in the windowtoolbar handler.
  if (!state.toolbarVisible) {
    actions_->ToolBar()->hide();
    Action("windowtoolbar")->setText(UiText(51));
  }
  setMinimumSize(kMinWidth, kMinHeight);
  // A size of 0 or less falls back to the minimum, and Qt raises a smaller one to it: a stored
  // width of 800 gives 1024, while 1600 is kept.
  resize(state.width > 0 ? state.width : kMinWidth, state.height > 0 ? state.height : kMinHeight);
  // Centres the frame on the primary screen. On a 1920 x 1080 screen at the origin, a 1024 x 768
  // frame goes to (959 - 511, 539 - 383) = (448, 156).
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->geometry().center() - rect().center());
  // Only remembered here, because the frame is not shown yet; ShowMainForm acts on it.
  startMaximised_ = state.maximised;

  // The save button polls ProjectModified, so code that changes the project need not notify it.
  // The timer is started at the end of FormActivate, and the button can lag a change by one 250 ms
  // tick.
  connect(&savetimer_, &QTimer::timeout, this,
          [this] { Action("toolbarsave")->setEnabled(project_.ProjectModified); });
}

// As child widgets the pool views would otherwise be deleted by the base class destructor, which
// runs after poolHost_ and the other members are gone.
MainWindow::~MainWindow() {
  // The trees go while the host they call is still there.
  delete gamepool_;
  delete mediapool_;
  // LayoutPools tests these pointers, so a panel resize that arrives later in the teardown finds
  // no views to lay out.
  gamepool_ = nullptr;
  mediapool_ = nullptr;
}

// ---- layout ------------------------------------------------------------------------------------

void MainWindow::BuildLayout() {
  splitter_ = new QSplitter(Qt::Horizontal, this);
  splitter_->setObjectName("drawpanel");
  splitter_->setHandleWidth(4);
  splitter_->setChildrenCollapsible(false);
  Mainpanel_ = new QWidget(splitter_);
  Mainpanel_->setObjectName("Mainpanel");
  Mainpanel_->setMinimumWidth(120);
  Mainpanel_->setMaximumWidth(400);
  // The pool views have no layout manager; the filter sees the panel's resize events and calls
  // LayoutPools.
  Mainpanel_->installEventFilter(this);
  gamepool_ = new GamePoolView(project_, trees_, *poolHost_, Mainpanel_);
  mediapool_ = new MediaPoolView(project_, trees_, *poolHost_, Mainpanel_);
  mdiArea_ = new QMdiArea(splitter_);
  mdiArea_->setObjectName("mdiArea");
  // Without tracking, move events would come only while a mouse button is held, and eventFilter
  // could not clear the hint when the pointer reaches the empty MDI background.
  mdiArea_->viewport()->setMouseTracking(true);
  mdiArea_->viewport()->installEventFilter(this);
  splitter_->addWidget(Mainpanel_);
  splitter_->addWidget(mdiArea_);
  // Index 1 is the MDI area, added after the panel. It takes the extra width when the frame grows,
  // while the panel starts at 167 of 1024 pixels and leaves 857.
  splitter_->setStretchFactor(1, 1);
  splitter_->setSizes({167, kMinWidth - 167});
  setCentralWidget(splitter_);

  QStatusBar* bar = statusBar();
  bar->setObjectName("StatusBar1");
  bar->installEventFilter(this);
  const int widths[3] = {325, 420, 50};
  for (int i = 0; i < 3; ++i) {
    panels_[i] = new QLabel(bar);
    // The build and exchange hosts look up "panel2" by this name to repaint it during blocking
    // work, so the names must stay as they are.
    panels_[i]->setObjectName(QString("panel%1").arg(i));
    panels_[i]->setMinimumWidth(widths[i]);
    panels_[i]->installEventFilter(this);
    bar->addWidget(panels_[i], i == 2 ? 1 : 0);
  }
}

void MainWindow::LayoutPools() {
  // The game pool fills the upper half of the left panel and the media pool the lower half;
  // each pool lays out its tree and its 21-pixel button bar inside.
  if (!gamepool_ || !mediapool_) return;
  const int height = Mainpanel_->height();
  const int width = Mainpanel_->width();
  gamepool_->setGeometry(0, 0, width, height / 2);
  // The lower pool takes the remainder, so an odd height leaves no gap: 701 pixels are split into
  // 350 and 351.
  mediapool_->setGeometry(0, height / 2, width, height - height / 2);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Mainpanel_ && event->type() == QEvent::Resize) LayoutPools();
  // A press on the bar or one of its panels recounts. The bar gets its filter before the labels
  // are made, hence the test that the last panel exists.
  if (event->type() == QEvent::MouseButtonPress && panels_[2] &&
      (watched == statusBar() || watched == panels_[0] || watched == panels_[1] || watched == panels_[2]))
    StatusBar1Click();
  if (mdiArea_ && watched == mdiArea_->viewport() && event->type() == QEvent::MouseMove) SetStatusHint(QString());
  // The events are only observed; passing them on keeps the widgets' normal handling.
  return QMainWindow::eventFilter(watched, event);
}

// ---- actions -----------------------------------------------------------------------------------

void MainWindow::ConnectActions() {
  // Find returns null for an unknown name, and connecting a null action connects nothing, so a
  // name here has to match the one MainActions gave the action.
  auto on = [this](const char* name, auto handler) { connect(Action(name), &QAction::triggered, this, handler); };
  // The captured reference is to the table's own entry, not to a loop copy, so it stays valid when
  // the action fires later.
  for (const MdiWindowInfo& info : kMdiWindows) on(info.action, [this, &info] { WindowToggle(info); });
  on("windowcas", [this] { mdiArea_->cascadeSubWindows(); });
  on("windowtile", [this] { mdiArea_->tileSubWindows(); });
  on("windowtoolbar", [this] {
    QToolBar* bar = actions_->ToolBar();
    // isHidden asks for the bar's own hidden state; isVisible would also be false when only the
    // frame is not shown.
    const bool shown = !bar->isHidden();
    bar->setVisible(!shown);
    Action("windowtoolbar")->setText(UiText(shown ? 51 : 50));
  });
  on("setupcommands", [this] { ShowCompanion(companions_.commandlist); });
  on("setupmouse", [this] {
    // Opens the cursor window first if its caption is text 48; the loop then activates it, whether
    // it is new or was open already.
    if (Action("windowmaus")->text() == UiText(48)) Action("windowmaus")->trigger();
    for (QMdiSubWindow* sub : mdiArea_->subWindowList())
      if (sub->widget() && sub->widget()->objectName() == "mausbox") mdiArea_->setActiveSubWindow(sub);
  });
  on("setupgame", [this] {
    // Leaves before the frame is disabled, since only the dialog's closing, through
    // GameSetupClosed, enables it again.
    if (!companions_.gamesetup) return;
    setEnabled(false);
    companions_.gamesetup->HiResFlag = false;
    companions_.gamesetup->show();
  });
  on("openfonts", [this] { ShowCompanion(companions_.fontwindow); });
  on("Sprachtool1", [this] { ShowCompanion(companions_.languagetool); });
  on("helpmanual", [this] {
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString((editorDir_ / "Manual.html").string())));
  });
  on("helpabout", [this] { ShowCompanion(companions_.about); });
  on("Action2", [this] { Action2Execute(); });
  on("projectmakegame", [this] { builder_->projectmakegameExecute(); });
  for (const InsertAction& a : kGameInserts) on(a.name, [this, what = a.what] { gamepool_->Insert(what); });
  for (const InsertAction& a : kMediaInserts) on(a.name, [this, what = a.what] { mediapool_->Insert(what); });
  // Exit takes the same path as the frame's close button, so closeEvent asks about unsaved changes
  // and records the window state.
  on("projectexit", [this] { close(); });
  on("projectNew", [this] { FileCommand(&ProjectFileCommands::New); });
  on("projectOpen", [this] { FileCommand(&ProjectFileCommands::Open); });
  on("projectsave", [this] { FileCommand(&ProjectFileCommands::Save); });
  on("projectsaveunder", [this] { FileCommand(&ProjectFileCommands::SaveAs); });
  on("exportieren", [this] { ExchangeCommand(&ExchangeCommands::exportierenExecute); });
  on("importieren", [this] { ExchangeCommand(&ExchangeCommands::importierenExecute); });
  on("importchar", [this] { ExchangeCommand(&ExchangeCommands::importcharExecute); });
  on("importroom", [this] { ExchangeCommand(&ExchangeCommands::importroomExecute); });
  for (const RoomModeActions& m : kRoomModeActions) {
    // The FX-shapes menu item reaches the mode through its tool button (it clicks it).
    on(m.mode == RoomMode::FxShape ? m.tool : m.menu, [this, mode = m.mode] { RoomModeExecute(mode); });
  }
  on("Action4", [this] { SetUiLanguage(kUiLanguageEnglish); });
  on("Action3", [this] { SetUiLanguage(kUiLanguageGerman); });
}

// Imitates a modal dialog without blocking: the frame stays disabled until EnableMainForm is
// called. A null window returns first, because nothing would then enable the frame again.
void MainWindow::ShowCompanion(QWidget* window) {
  if (!window) return;
  setEnabled(false);
  window->show();
  window->raise();
  window->activateWindow();
}

void MainWindow::EnableMainForm() {
  setEnabled(true);
  show();
  raise();
  activateWindow();
}

// The room windows are told before ToggleRoomMode runs, so RoomModeSwitched works while the old
// mode is still set in the project. The captions and check marks follow last, from the new state.
void MainWindow::RoomModeExecute(RoomMode mode) {
  for (QMdiSubWindow* sub : mdiArea_->subWindowList())
    if (auto* window = qobject_cast<MdiEditorWindow*>(sub->widget()); window && window->objectName() == "room")
      window->RoomModeSwitched();
  ToggleRoomMode(project_, mode);
  ShowRoomModes();
}

void MainWindow::ShowRoomModes() {
  for (const RoomModeActions& m : kRoomModeActions) {
    const bool on = RoomModeOn(project_, m.mode);
    Action(m.menu)->setText(UiText(RoomModeCaption(m.mode, on)));
    // A click on a checkable button has already flipped its mark; this sets it to the project's
    // real state. setChecked does not emit triggered, so the handler is not entered again.
    Action(m.tool)->setChecked(on);
  }
}

void MainWindow::SetUiLanguage(const char* language) {
  const bool change = AppUiTexts().Language() != language;
  if (change) {
    AppUiTexts().SetLanguage(language);
    // The choice is stored at once, not when the editor closes, and only if it differs from the
    // current language.
    common::WriteConfigValue(kConfigFileName, configDir_, kKeyLang, language);
  }
  ShowLanguageChecks();  // also undoes the check mark a click on the ticked item took away
  if (change) messages_.Information(UiText(181));
}

void MainWindow::ShowLanguageChecks() {
  Action("Action4")->setChecked(AppUiTexts().Language() == kUiLanguageEnglish);
  Action("Action3")->setChecked(AppUiTexts().Language() == kUiLanguageGerman);
}

// ---- MDI windows -------------------------------------------------------------------------------

void MainWindow::RegisterMdiWindow(const std::string& formName, MdiFactory factory) {
  // A name that is not in the window table is ignored; registering a name twice replaces the
  // earlier factory.
  if (FindMdiWindow(formName)) factories_[formName] = std::move(factory);
}

// The caption serves as the state: the "show" text means closed, so the window is created, and
// with a different text it is closed.
void MainWindow::WindowToggle(const MdiWindowInfo& info) {
  if (Action(info.action)->text() == UiText(info.showText))
    CreateMdiWindow(info);
  else
    CloseMdiChildByName(info.formName);
}

// The caption changes only after the window has been made, so without a factory the toggle keeps
// its text. Lookups compare the object name of the inner widget, not of the sub window, so the
// factory has to give its window the form name.
void MainWindow::CreateMdiWindow(const MdiWindowInfo& info) {
  const auto factory = factories_.find(info.formName);
  if (factory == factories_.end()) return;  // no window registered under that name
  MdiEditorWindow* window = factory->second(*this);
  QMdiSubWindow* sub = mdiArea_->addSubWindow(window);
  // Without this, closing would only hide the sub window; it would stay in the area's list and
  // still count as open.
  sub->setAttribute(Qt::WA_DeleteOnClose);
  sub->setObjectName(info.formName);
  sub->show();
  Action(info.action)->setText(UiText(info.hideText));
}

// Searches from the end, so of several children with one name the last is found: room, objbox,
// room gives 2 for "room". The index holds only until a window is added or removed.
int MainWindow::FindMdiChildByName(const QString& formName) const {
  const QList<QMdiSubWindow*> children = mdiArea_->subWindowList();
  for (int i = static_cast<int>(children.size()) - 1; i >= 0; --i)
    if (children[i]->widget() && children[i]->widget()->objectName() == formName) return i;
  return -1;
}

QWidget* MainWindow::MdiChildByName(const QString& formName) const {
  const int index = FindMdiChildByName(formName);
  return index < 0 ? nullptr : mdiArea_->subWindowList()[index]->widget();
}

// The loop runs over a list returned by value, so closing windows does not disturb it. The result
// says that a window was there, not that it agreed to close.
bool MainWindow::CloseMdiChildByName(const QString& formName) {
  bool found = false;
  for (QMdiSubWindow* sub : mdiArea_->subWindowList()) {
    if (sub->widget() && sub->widget()->objectName() == formName) {
      found = true;
      sub->close();
    }
  }
  return found;
}

void MainWindow::MdiWindowClosed(const QString& formName) {
  if (const MdiWindowInfo* info = FindMdiWindow(formName.toStdString()))
    Action(info->action)->setText(UiText(info->showText));
}

void MainWindow::OpenScript(const std::string& id) {
  // Set before the window is created, so that a new script window already finds the request.
  project_.ScriptRequest = id;
  const MdiWindowInfo& info = *FindMdiWindow("skriptwindow");
  if (Action(info.action)->text() == UiText(info.showText)) {
    CreateMdiWindow(info);
    return;
  }
  for (QMdiSubWindow* sub : mdiArea_->subWindowList())
    if (sub->widget() && sub->widget()->objectName() == info.formName) mdiArea_->setActiveSubWindow(sub);
}

// ---- project reset -----------------------------------------------------------------------------

bool MainWindow::IsOpen(ProjectWindow window) const { return FindMdiChildByName(FormNameOf(window)) >= 0; }

void MainWindow::Close(ProjectWindow window) { CloseMdiChildByName(FormNameOf(window)); }

// The constructor's project reset runs before SetCompanions, when these functions are still empty,
// and calling an empty std::function throws.
void MainWindow::ResetLanguageTool() {
  if (companions_.resetLanguageTool) companions_.resetLanguageTool();
}

void MainWindow::ResetFontWindow() {
  if (companions_.resetFontWindow) companions_.resetFontWindow();
}

void MainWindow::RebuildTrees() {
  mediapool_->RebuildRoots();
  gamepool_->RebuildRoots();
}

int MainWindow::GamePoolNodeCount() const { return gamepool_->NodeCount(); }

void MainWindow::ReopenWindow(ProjectWindow window) {
  const MdiWindowInfo* info = FindMdiWindow(FormNameOf(window));
  // Triggers the toggle only while it offers to show the window; an open window would be closed by
  // it.
  if (info && Action(info->action)->text() == UiText(info->showText)) Action(info->action)->trigger();
}

void MainWindow::SetStatusText(const std::string& text) { SetStatusHint(FromCp1252(text)); }

void MainWindow::ProjectLoaded() {
  RebuildTrees();
  if (companions_.languagesLoaded) companions_.languagesLoaded();
  UpdateCaption();
}

void MainWindow::ShowMissingFiles(const MissingFiles& missing) {
  // Returns before ShowCompanion, and the lists are filled before the dialog appears.
  if (!companions_.missingfiles) return;
  companions_.missingfiles->ShowLists(missing);
  ShowCompanion(companions_.missingfiles);
}

// ---- file commands -----------------------------------------------------------------------------

void MainWindow::FileCommand(CommandResult (ProjectFileCommands::*command)()) {
  if (!files_) return;
  (files_->*command)();
  UpdateCaption();
  StatusBar1Click();
}

void MainWindow::ExchangeCommand(CommandResult (ExchangeCommands::*command)()) {
  if (!exchange_) return;
  (exchange_->*command)();
  UpdateCaption();
  StatusBar1Click();
}

void MainWindow::ExportGamePoolEntry() { ExchangeCommand(&ExchangeCommands::gamepoolexportClick); }

// ---- status bar, caption, busy popup -----------------------------------------------------------

void MainWindow::StatusBar1Click() {
  panels_[0]->setText(FromCp1252(MediaCountsText(project_)));
  panels_[1]->setText(FromCp1252(EntityCountsText(project_)));
}

void MainWindow::SetStatusHint(const QString& text) { panels_[2]->setText(text); }

QString MainWindow::StatusText(int panel) const {
  // A panel number outside 0 to 2 gives an empty string instead of reading past the array.
  return panel >= 0 && panel < 3 ? panels_[panel]->text() : QString();
}

void MainWindow::UpdateCaption() { setWindowTitle("Quendrel (" + FromCp1252(project_.gamesetup.projectname) + ")"); }

void MainWindow::ShowBusyPopup(const QString& text) {
  if (companions_.busy) companions_.busy->ShowBusyPopup(text);
}

void MainWindow::HideBusyPopup() {
  if (companions_.busy) companions_.busy->HideBusyPopup();
}

void MainWindow::Action2Execute() {
  ShowBusyPopup(UiText(kCheckingScriptsText));
  const ScriptCheckNotice notice = NoticeOf(CheckAllScripts(project_));
  // The popup goes before the result is reported, so the two are not on screen together.
  HideBusyPopup();
  // The message service captions its error and information boxes as the notice does.
  if (notice.error)
    messages_.Error(FromCp1252(notice.text));
  else
    messages_.Information(FromCp1252(notice.text));
}

// ---- start and close ---------------------------------------------------------------------------

void MainWindow::ShowMainForm() {
  if (startMaximised_)
    showMaximized();
  else
    show();
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // The zero timer runs FormActivate from the event loop, after the show has been handled. Several
  // shows before that can queue several calls; the test at its start lets only the first do the
  // work.
  if (firstActivation_) QTimer::singleShot(0, this, &MainWindow::FormActivate);
}

void MainWindow::FormActivate() {
  if (!firstActivation_) return;
  // What the start-up did to the project does not count as a change to be saved.
  project_.ProjectModified = false;
  // Cleared before the work below, so a call that comes in while windows or messages open returns
  // at once.
  firstActivation_ = false;

  const MainWindowState state = ReadMainWindowState(configDir_);
  project_.gamesetup.fitimage = state.fit;
  project_.gamesetup.makebackup = state.backup;
  // windowOpen is indexed like kMdiWindowKeys, here and in closeEvent; both loops rely on the same
  // order.
  for (size_t i = 0; i < kMdiWindowKeys.size(); ++i) {
    if (!state.windowOpen[i]) continue;
    if (const MdiWindowInfo* info = FindMdiWindow(kMdiWindowKeys[i].formName)) CreateMdiWindow(*info);
  }
  // An empty stored path leaves the project's own folder setting as it is.
  if (!state.openPath.empty()) project_.LastOpenDir = state.openPath;
  if (!state.createPath.empty()) project_.LastGameDir = state.createPath;

  OpenCommandLineProject();
  savetimer_.start(250);
}

void MainWindow::OpenCommandLineProject() {
  const CommandLineProject named = CheckCommandLineProject(ProjectPathFromArguments(arguments_), editorDir_);
  if (named.status == CommandLineProject::Status::None) return;
  // ErrorText gives the number of a UI text, or 0 when the named project can be opened; after an
  // error the project is left untouched.
  if (const int error = named.ErrorText()) {
    messages_.Error(QString::fromStdString(named.path) + " " + UiText(error));
    return;
  }
  project_.ProjectDir = platform::FromDiskName(named.folder);
  project_.OpenWithoutDialog = true;
  if (!files_) return;
  // The Open command takes no arguments, so the folder, the no-dialog flag and the file name are
  // all in place before it runs.
  files_->openFileName = named.file;
  FileCommand(&ProjectFileCommands::Open);
}

// Without file commands there is nothing to ask, and the editor may close.
bool MainWindow::AskToSaveChanges() { return !files_ || files_->AskToSaveChanges(); }

void MainWindow::closeEvent(QCloseEvent* event) {
  // The question comes first: when the editor is to stay open, no window has been closed and
  // nothing recorded.
  if (!AskToSaveChanges()) {
    event->ignore();
    return;
  }
  MainWindowState state;
  state.maximised = isMaximized();
  state.height = height();
  state.width = width();
  state.toolbarVisible = !actions_->ToolBar()->isHidden();
  state.fit = project_.gamesetup.fitimage;
  state.backup = project_.gamesetup.makebackup;
  // The open windows are noted before the loop below closes them; afterwards they would all be
  // recorded as closed.
  for (size_t i = 0; i < kMdiWindowKeys.size(); ++i)
    state.windowOpen[i] = FindMdiChildByName(kMdiWindowKeys[i].formName) >= 0;
  state.openPath = project_.LastOpenDir;
  state.createPath = project_.LastGameDir;

  // Each window writes its own keys as it closes.
  for (const MdiWindowKey& w : kMdiWindowKeys) CloseMdiChildByName(w.formName);

  std::string error;
  // A failed write is reported but does not keep the editor open; the close is accepted either
  // way.
  if (!positionsave(state, configDir_, &error)) messages_.Error(QString::fromStdString(error));
  event->accept();
}

}  // namespace quendrel
