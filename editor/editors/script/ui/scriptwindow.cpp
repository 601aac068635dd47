/*
 * Shows one script at a time and writes each change of its text straight back into the project.
 * ShowRequest saves the old script, loads the new one and sets `currentId_`; an empty `currentId_`
 * means no script is open. Edits arrive in skriptChange, which calls speichern, and programmatic
 * loads run inside Fill so that they aren't taken for edits. Key and mouse releases refresh the
 * hints, and the caret context found there stays in `context_` for the insertion of a suggestion.
 * Project data is CP-1252 and widget text is QString, so text is converted wherever it crosses
 * over.
 */
#include "editor/editors/script/ui/scriptwindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QFontDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "common/config/configfile.h"
#include "common/text/lines.h"
#include "common/text/numbers.h"
#include "editor/builder/gamebuilder.h"
#include "editor/editors/script/completion.h"
#include "editor/editors/script/liveupdate.h"
#include "editor/editors/script/recentscripts.h"
#include "editor/editors/script/scriptid.h"
#include "editor/editors/script/ui/scripteditor.h"
#include "editor/editors/script/ui/scriptlexer.h"
#include "editor/model/project.h"
#include "editor/texts/configkeys.h"
#include "editor/ui/mainwindow.h"
#include "editor/ui/uimessages.h"
#include "editor/ui/uitext.h"
#include "platform/fs/storedpath.h"

namespace quendrel {
namespace {

constexpr int kDefaultWidth = 281;
constexpr int kDefaultHeight = 372;
constexpr int kToolRowHeight = 25;
constexpr int kHintPanelHeight = 80;
const QColor kHintPanelColour(254, 242, 194);
const QColor kHintListColour(253, 234, 157);
constexpr char kTabsRefused[] = "TABs not allowed!!";

// One of the command menu's 14 submenu icons: a small square of its own colour.
QIcon SubmenuIcon(int index) {
  // The index spreads the hues around the colour circle: 1 gives 360 / 14 = 25, and 3 gives 1080 /
  // 14 = 77. The remainder keeps the hue below 360, as fromHsv requires.
  QPixmap pixmap(12, 12);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setPen(Qt::black);
  painter.setBrush(QColor::fromHsv((index * 360 / 14) % 360, 160, 230));
  painter.drawRect(1, 1, 10, 10);
  return QIcon(pixmap);
}

// Qt reads a single "&" in a menu text as the mark of a shortcut letter; doubling it shows the
// character itself.
QString MenuText(const std::string& caption) { return FromCp1252(caption).replace("&", "&&"); }

std::filesystem::path PresetsFolder(const MainWindow& form) { return InstallDataFolder(form.EditorDir()); }

}  // namespace

// The order of construction matters: the layout takes in widgets that the build methods create,
// and ReadSettings needs both the lexer and the hint panel. The window starts with its script
// controls off, until ShowRequest opens something.
ScriptWindow::ScriptWindow(MainWindow& mainForm, const MdiWindowInfo& info, ScriptWindowState& state)
    : MdiEditorWindow(mainForm, info), state_(state) {
  setWindowTitle(UiText(185));
  BuildToolRow();

  skript = new ScriptEditor(this);
  skript->setObjectName("skript");
  skript->setMinimumSize(395, 350);
  lexer_ = new ScriptLexer(skript);
  skript->setLexer(lexer_);
  skript->setMarginLineNumbers(0, true);
  skript->setMarginsBackgroundColor(QColor(192, 192, 192));
  skript->setMarginWidth(1, 0);
  // The editor's own context menu is suppressed because eventFilter opens PopupMenu1 when the
  // right button is released.
  skript->setContextMenuPolicy(Qt::PreventContextMenu);
  skript->installEventFilter(this);
  // Keys reach the editor widget, but mouse events go to its viewport, so both are filtered.
  skript->viewport()->installEventFilter(this);
  // Without tracking, move events come only while a button is held, and the status hint would not
  // appear on a plain hover.
  skript->viewport()->setMouseTracking(true);
  connect(skript, &QsciScintilla::textChanged, this, &ScriptWindow::skriptChange);
  connect(skript, &QsciScintilla::linesChanged, this, &ScriptWindow::UpdateMarginWidth);

  BuildHintPanel();
  BuildEditMenu();
  BuildCommandMenu();

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* row = new QWidget(this);
  row->setObjectName("toolrow");
  row->setFixedHeight(kToolRowHeight);
  auto* rowLayout = new QHBoxLayout(row);
  rowLayout->setContentsMargins(2, 1, 2, 1);
  rowLayout->setSpacing(2);
  for (QWidget* w : std::initializer_list<QWidget*>{Button2, Button1, Button4, Button3, Button5, Button6, recent}) {
    w->setParent(row);
    rowLayout->addWidget(w);
  }
  rowLayout->addStretch(1);
  layout->addWidget(row);
  layout->addWidget(skript, 1);
  layout->addWidget(hintpanel);

  ReadSettings();
  // The font dialog starts from this font, which holds the user's last full choice, while the
  // lexer takes over only parts of it.
  fontChoice_ = lexer_->ScriptFont();
  // The dialog sits behind a callable that can be replaced; an empty result means the user
  // cancelled.
  chooseFont = [this](const QFont& current) -> std::optional<QFont> {
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, current, this);
    if (!ok) return std::nullopt;
    return font;
  };
  UpdateMarginWidth();
  SetScriptControls(false);
  Button5->setEnabled(false);
}

ScriptWindow::~ScriptWindow() = default;

// ---- building -----------------------------------------------------------------------------------

void ScriptWindow::BuildToolRow() {
  auto button = [this](const char* name, const QString& text) {
    auto* b = new QToolButton(this);
    b->setText(text);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setObjectName(name);
    // Buttons that take no focus leave the keyboard with the editor when they are clicked.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
  };
  Button2 = button("Button2", "A");
  Button1 = button("Button1", "Undo");
  Button4 = button("Button4", "{ }");
  Button4->setToolTip(UiText(198));
  Button3 = button("Button3", UiText(192));
  QFont bold = Button3->font();
  bold.setBold(true);
  Button3->setFont(bold);
  Button3->setToolTip(UiText(199));
  Button5 = button("Button5", "Instant Update");
  Button6 = button("Button6", "?");
  recent = new QToolButton(this);
  recent->setObjectName("recent");
  recent->setArrowType(Qt::DownArrow);
  recent->setFocusPolicy(Qt::NoFocus);
  recentpopup = new QMenu(this);
  recentpopup->setObjectName("recentpopup");
  // The entries are created once without text; recentClick fills them and hides the empty ones
  // before each popup. The numbers run from 1 like the recent list, while the array starts at 0.
  for (int k = 1; k <= 5; ++k) {
    QAction* item = recentpopup->addAction(QString());
    item->setObjectName(QString("recent%1").arg(k));
    connect(item, &QAction::triggered, this, [this, k] { RecentChosen(k); });
    recentItems[k - 1] = item;
  }
  connect(Button1, &QToolButton::clicked, this, &ScriptWindow::Button1Click);
  connect(Button2, &QToolButton::clicked, this, &ScriptWindow::Button2Click);
  // `commands` doesn't exist yet at this point; the lambda reads the member only on a click, after
  // BuildCommandMenu has set it.
  connect(Button3, &QToolButton::clicked, this, [this] { commands->popup(QCursor::pos()); });
  connect(Button4, &QToolButton::clicked, this, &ScriptWindow::Button4Click);
  connect(Button5, &QToolButton::clicked, this, &ScriptWindow::Button5Click);
  connect(Button6, &QToolButton::clicked, this, &ScriptWindow::Button6Click);
  connect(recent, &QToolButton::clicked, this, &ScriptWindow::recentClick);
}

void ScriptWindow::BuildHintPanel() {
  hintpanel = new QFrame(this);
  hintpanel->setObjectName("hintpanel");
  hintpanel->setFixedHeight(kHintPanelHeight);
  // A child widget doesn't paint its palette's window colour unless it fills its own background.
  hintpanel->setAutoFillBackground(true);
  QPalette palette = hintpanel->palette();
  palette.setColor(QPalette::Window, kHintPanelColour);
  hintpanel->setPalette(palette);
  auto* layout = new QVBoxLayout(hintpanel);
  layout->setContentsMargins(2, 0, 2, 2);
  layout->setSpacing(1);
  auto* top = new QHBoxLayout;
  top->setSpacing(4);
  auto* info = new QLabel("Info :", hintpanel);
  hintlabel = new QLabel(hintpanel);
  hintlabel->setObjectName("hintlabel");
  QFont bold = hintlabel->font();
  bold.setBold(true);
  hintlabel->setFont(bold);
  info->setFixedHeight(19);
  hintlabel->setFixedHeight(19);
  top->addWidget(info);
  top->addWidget(hintlabel, 1);
  layout->addLayout(top);
  auto* divider = new QFrame(hintpanel);
  divider->setFrameShape(QFrame::HLine);
  divider->setFrameShadow(QFrame::Sunken);
  layout->addWidget(divider);
  auto* lists = new QHBoxLayout;
  lists->setSpacing(0);
  QFont small("Arial");
  small.setPointSize(8);
  // The loop works on the addresses of the two members, so it can create both lists and store them
  // in one pass.
  for (QListWidget** list : {&helplist1, &helplist2}) {
    *list = new QListWidget(hintpanel);
    (*list)->setObjectName(list == &helplist1 ? "helplist1" : "helplist2");
    (*list)->setFont(small);
    (*list)->setUniformItemSizes(true);
    (*list)->setFocusPolicy(Qt::NoFocus);
    QPalette p = (*list)->palette();
    p.setColor(QPalette::Base, kHintListColour);
    (*list)->setPalette(p);
    (*list)->setEnabled(false);
    lists->addWidget(*list, 1);
    // A click goes the same way as the Tab key, with the item's text turned back into CP-1252
    // first.
    connect(*list, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { InsertSuggestion(ToCp1252(item->text())); });
  }
  layout->addLayout(lists, 1);
}

void ScriptWindow::BuildEditMenu() {
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName("PopupMenu1");
  Auschneiden1 = PopupMenu1->addAction(UiText(193));
  Auschneiden1->setObjectName("Auschneiden1");
  Kopieren1 = PopupMenu1->addAction(UiText(194));
  Kopieren1->setObjectName("Kopieren1");
  insert = PopupMenu1->addAction(UiText(195));
  insert->setObjectName("insert");
  connect(Auschneiden1, &QAction::triggered, this, &ScriptWindow::Auschneiden1Click);
  connect(Kopieren1, &QAction::triggered, this, &ScriptWindow::Kopieren1Click);
  connect(insert, &QAction::triggered, this, &ScriptWindow::insertClick);
}

// Builds the preset submenu first, with its built-in, textscene and custom entries, and then the
// command submenus from the table. The entries capture what they insert by value, since the local
// arrays and loop variables are gone by the time one is chosen.
void ScriptWindow::BuildCommandMenu() {
  commands = new QMenu(this);
  commands->setObjectName("commands");
  int icon = 0;
  QMenu* presets = commands->addMenu(SubmenuIcon(icon), UiText(196));
  presets->setObjectName("Vorlagen1");
  EigeneVorlagen1 = presets->addMenu(SubmenuIcon(icon), UiText(560));
  EigeneVorlagen1->setObjectName("EigeneVorlagen1");
  // Stays disabled unless presets.txt can be read and holds at least one caption.
  EigeneVorlagen1->setEnabled(false);
  presets->addSeparator();
  const struct {
    const char* name;
    int text;
    PresetKind kind;
  } builtIn[] = {{"Gegenstand2", 32, PresetKind::Item},
                 {"Character2", 31, PresetKind::Character},
                 {"Objekt1", 30, PresetKind::Object},
                 {"Raum1", 29, PresetKind::Room}};
  for (const auto& b : builtIn) {
    QAction* a = presets->addAction(SubmenuIcon(icon), UiText(b.text));
    a->setObjectName(b.name);
    connect(a, &QAction::triggered, this, [this, kind = b.kind] { InsertBuiltInPreset(kind); });
  }
  presets->addSeparator();
  for (int rows = 1; rows <= 9; ++rows) {
    QAction* a = presets->addAction(SubmenuIcon(icon), MenuText(TextsceneLevelCaption(rows)));
    a->setObjectName(QString("t%1").arg(rows));
    connect(a, &QAction::triggered, this, [this, rows] { InsertTextsceneLevel(rows); });
  }

  // The author's presets: one item per header of presets.txt, numbered in file order.
  if (const auto file = platform::FindFileInFolder(PresetsFolder(mainForm_), "presets.txt")) {
    Lines lines;
    if (common::ReadTextLines(*file, lines)) {
      int n = 0;
      for (const std::string& caption : PresetCaptions(lines)) {
        // The entry keeps only its number, by which InsertCustomPreset finds the body again, so
        // the count has to follow the order of the captions.
        ++n;
        QAction* a = EigeneVorlagen1->addAction(SubmenuIcon(0), MenuText(caption));
        a->setObjectName(QString("preset%1").arg(n));
        a->setData(n);
        connect(a, &QAction::triggered, this, [this, n] { InsertCustomPreset(n); });
        EigeneVorlagen1->setEnabled(true);
      }
    }
  }

  for (const CommandSubmenu& sub : CommandSubmenus()) {
    if (sub.objectName == kMenuSeparator) {
      commands->addSeparator();
      continue;
    }
    // Counted after the separator check, so a separator doesn't use up a colour.
    ++icon;
    const QString title = sub.captionText ? UiText(sub.captionText) : QString::fromUtf8(sub.caption.data(),
                                                                                        static_cast<int>(sub.caption.size()));
    QMenu* menu = commands->addMenu(SubmenuIcon(icon), title);
    menu->setObjectName(QString::fromUtf8(sub.objectName.data(), static_cast<int>(sub.objectName.size())));
    for (std::string_view item : sub.items) {
      if (item == kMenuSeparator) {
        menu->addSeparator();
        continue;
      }
      // The click passes on the original caption, not the menu text, in which "&" has been doubled
      // and the encoding changed.
      const std::string caption(item);
      QAction* a = menu->addAction(SubmenuIcon(icon), MenuText(caption));
      connect(a, &QAction::triggered, this, [this, caption] { InsertCommandTemplate(caption); });
    }
  }
}

// Reads size and font under this window's own key prefix, while the hint panel's key has none. A
// missing or non-numeric value falls back to the default or the current setting.
void ScriptWindow::ReadSettings() {
  const common::ConfigValues config(kConfigFileName, mainForm_.ConfigDir());
  const std::string word = info().configWord;
  auto number = [&](const char* key, int fallback) {
    const std::string value = config.Get(word + key);
    return value == kValueNotSet ? fallback : common::StrToIntDef(value, fallback);
  };
  // A stored size below the minimum is raised to it, so a damaged entry can't give a tiny window.
  width_ = std::max(number(" Width", kDefaultWidth), kMinWidth);
  height_ = std::max(number(" Height", kDefaultHeight), kMinHeight);
  QFont font = lexer_->ScriptFont();
  if (const std::string name = config.Get(word + " Font"); name != kValueNotSet) font.setFamily(FromCp1252(name));
  // 0 stands for a missing size and leaves the default point size in place.
  if (const int size = number(" Size", 0); size > 0) font.setPointSize(size);
  charset_ = std::clamp(number(" Char", charset_), 0, 255);
  lexer_->SetScriptFont(font);
  // Anything but "0" shows the panel, including a missing value; FormClose stores "-1" for shown.
  hintpanel->setVisible(config.Get("Hint Panel") != "0");
}

// The size belongs to the surrounding frame, which is the parent widget, so it is set on showing
// rather than in the constructor. `sized_` limits this to the first time, so that hiding and
// showing again keeps a size the user has chosen.
void ScriptWindow::showEvent(QShowEvent* event) {
  MdiEditorWindow::showEvent(event);
  if (sized_ || !parentWidget()) return;
  sized_ = true;
  parentWidget()->setMinimumSize(kMinWidth, kMinHeight);
  parentWidget()->resize(width_, height_);
}

// ---- opening and writing back -------------------------------------------------------------------

void ScriptWindow::SetScriptControls(bool open) {
  Button1->setEnabled(open);
  Button3->setEnabled(open);
  Button4->setEnabled(open);
  skript->setEnabled(open);
  // Opening a script doesn't enable Button5, because that also depends on a running game, which
  // TimerTick checks.
  if (!open) Button5->setEnabled(false);
}

// Switches to another script; a request for the one already open changes nothing, so caret and
// undo history stay.
void ScriptWindow::ShowRequest(const std::string& id) {
  Project& p = project();
  if (id == currentId_) return;
  // Has to come first: the editor still holds the old text, and speichern stores the scroll
  // position in recent entry 1, which the push below is about to change.
  if (!currentId_.empty()) speichern();
  currentId_.clear();
  boundName_.clear();
  SetScriptControls(true);
  const OpenedScript opened = OpenScriptText(p, id);
  // Fill marks the change as programmatic, so skriptChange neither flags the project as modified
  // nor writes anything back.
  Fill([&] { skript->SetLines(opened.lines); });
  linesStale_ = true;
  UpdateMarginWidth();
  if (opened.found) setWindowTitle(FromCp1252(opened.Caption()));
  PushRecentScript(p.RecentScripts, id, opened.found ? opened.Title() : std::string());
  // Set only once the new text is loaded, so the id never stands beside the text of another
  // script.
  currentId_ = id;
  boundName_ = opened.boundName;
  // Read after the push, when entry 1 stands for this script. A missing or unreadable value gives
  // 0, which SetFirstVisibleLine treats as the top.
  skript->SetFirstVisibleLine(common::StrToIntDef(p.RecentScripts[1].topLine, 0));
  // Otherwise Undo could bring the previous script's text back, and it would be written into this
  // one.
  skript->ClearUndoAndModified();
}

// Closes the script but keeps the window. Saving comes before the id and the text are cleared; the
// other way round, an empty text would be written into the script.
void ScriptWindow::ResetRequest() {
  if (!currentId_.empty()) speichern();
  currentId_.clear();
  boundName_.clear();
  SetScriptControls(false);
  Fill([&] { skript->SetLines({}); });
  linesStale_ = true;
  UpdateMarginWidth();
  setWindowTitle(UiText(185));
  skript->ClearUndoAndModified();
}

// Keeps one copy of the text that write-back and hints share, and reads the editor again only
// after a change. The reference shows the new text after the next refresh, so don't hold it across
// an edit.
const Lines& ScriptWindow::EditorLines() {
  if (linesStale_) {
    skript->ReadLinesInto(lines_);
    linesStale_ = false;
  }
  return lines_;
}

// Requires an open script. Only a removed cell script sets ProjectModified here, because ordinary
// edits have already set it in skriptChange. The scroll position is stored even when the text is
// not written back.
void ScriptWindow::speichern() {
  Project& p = project();
  if (!CellScriptErased(p, currentId_) && WriteBackScript(p, currentId_, boundName_, EditorLines(), writingBack_))
    p.ProjectModified = true;
  p.RecentScripts[1].topLine = common::IntToStr(skript->FirstVisibleLine());
}

void ScriptWindow::skriptChange() {
  // Comes before the Filling check, since a programmatic load makes the cached lines outdated too.
  linesStale_ = true;
  if (Filling()) return;
  project().ProjectModified = true;
  Button1->setEnabled(true);
  // Passed to WriteBackScript as `typing`, so a walkmap cell that is emptied for a moment keeps
  // its script flag. Calls from switching or closing leave it false and let the empty cell go.
  writingBack_ = true;
  if (!currentId_.empty()) speichern();
  writingBack_ = false;
}

void ScriptWindow::TimerTick() {
  Button5->setEnabled(!currentId_.empty() && GameRunsIn(project().LastGameDir));
}

void ScriptWindow::FormClose() {
  if (!currentId_.empty()) speichern();
  const std::filesystem::path folder = mainForm_.ConfigDir();
  const std::string word = info().configWord;
  // The stored size is the frame's, matching what showEvent restores; without a parent the
  // window's own size is used.
  const QWidget* frame = parentWidget() ? parentWidget() : this;
  const QFont& font = lexer_->ScriptFont();
  const std::pair<std::string, std::string> keys[] = {
      {word + " Width", common::IntToStr(frame->width())},
      {word + " Height", common::IntToStr(frame->height())},
      {word + " Font", ToCp1252(font.family())},
      {word + " Size", common::IntToStr(font.pointSize())},
      {word + " Char", common::IntToStr(charset_)},
      {"Hint Panel", hintpanel->isHidden() ? "0" : "-1"},
  };
  for (const auto& [key, value] : keys) common::WriteConfigValue(kConfigFileName, folder, key, value);
}

// ---- tool row -----------------------------------------------------------------------------------

void ScriptWindow::Button1Click() {
  project().ProjectModified = true;
  skript->undo();
  Button1->setEnabled(false);
}

void ScriptWindow::Button2Click() {
  if (const std::optional<QFont> chosen = chooseFont(fontChoice_)) {
    fontChoice_ = *chosen;
    ApplyFont(*chosen);
  }
  skript->setFocus();
}

// Takes only family and size from the choice, because bold and italic belong to the keyword and
// comment styles. A font sized in pixels reports a point size of -1, and then the old size stays.
void ScriptWindow::ApplyFont(const QFont& chosen) {
  QFont font = lexer_->ScriptFont();
  font.setFamily(chosen.family());
  if (chosen.pointSize() > 0) font.setPointSize(chosen.pointSize());
  lexer_->SetScriptFont(font);
  UpdateMarginWidth();
}

// Runs on each change of the line count and after a font change, as the width is measured from
// sample text: 120 lines give "9999".
void ScriptWindow::UpdateMarginWidth() {
  // The gutter widens with the line count: one digit more than the count has.
  skript->setMarginWidth(0, QString(QString::number(skript->LineCount()).size() + 1, '9'));
}

void ScriptWindow::Button4Click() {
  InsertBlock(BraceBlock(skript->CaretColumn()));
}

void ScriptWindow::Button5Click() {
  std::string error;
  if (!WriteScriptUpdate(project().LastGameDir, currentId_, skript->ReadLines(), &error))
    mainForm_.messages().Error(FromCp1252(error));
}

void ScriptWindow::Button6Click() {
  hintpanel->setVisible(hintpanel->isHidden());
  skript->setFocus();
}

// ---- edit menu ----------------------------------------------------------------------------------

void ScriptWindow::Auschneiden1Click() {
  skript->cut();
  state_.ClipboardFilled = true;
}

void ScriptWindow::Kopieren1Click() {
  skript->copy();
  state_.ClipboardFilled = true;
}

void ScriptWindow::insertClick() {
  // Checked before pasting, so no tab ever enters the document this way; eventFilter makes the
  // same check for the keyboard shortcut.
  if (QApplication::clipboard()->text().contains('\t')) {
    RefuseTabPaste();
    return;
  }
  skript->paste();
}

void ScriptWindow::RefuseTabPaste() {
  // The pasted text is refused as a whole: the editor's text and its undo history stay as they
  // were.
  mainForm_.messages().Error(kTabsRefused);
  project().ProjectModified = true;
  Button1->setEnabled(false);
}

// ---- recent scripts -----------------------------------------------------------------------------

void ScriptWindow::recentClick() {
  Project& p = project();
  // Pruned just before showing, because the scripts may have been deleted or renamed since the
  // menu was last opened.
  PruneRecentScripts(p, p.RecentScripts);
  for (int k = 1; k <= 5; ++k) {
    recentItems[k - 1]->setText(MenuText(p.RecentScripts[k].title));
    recentItems[k - 1]->setVisible(!p.RecentScripts[k].title.empty());
  }
  recentpopup->popup(QCursor::pos());
}

void ScriptWindow::RecentChosen(int k) {
  Project& p = project();
  // Only leaves the request in the project; the switch itself happens when ShowRequest is called
  // with that id.
  if (RecentScriptList::InRange(k)) p.ScriptRequest = p.RecentScripts[k].id;
}

// ---- hints and completion -----------------------------------------------------------------------

void ScriptWindow::RefreshHints() {
  const Lines& lines = EditorLines();
  const int count = static_cast<int>(lines.size());
  const int line = skript->CaretLine();
  const int lineLength = line <= count ? static_cast<int>(lines[static_cast<size_t>(line - 1)].size()) : 0;
  // The scan runs back from the caret to the nearest ")", "{" or "}" and on to the end of the
  // caret's line: the text from the nearest earlier line that holds one of them to the caret's
  // line gives the same context as the whole script.
  int from = std::min(line - 1, count);
  while (from > 1 && lines[static_cast<size_t>(from - 1)].find_first_of("){}") == std::string::npos) --from;
  from = std::max(from, 1);
  int index = skript->CaretIndex(lines, from);
  if (index < 0) {
    from = 1;
    index = skript->CaretIndex(lines, from);
  }
  std::string text;
  for (int i = from; i <= std::min(line, count); ++i) {
    if (i > from) text += "\r\n";
    text += lines[static_cast<size_t>(i - 1)];
  }
  context_ = DetectCaretContext(text, lineLength, skript->CaretColumn(), index);
  hintlabel->setText(FromCp1252(context_.hint));
  const CompletionListSet& lists = project().CompletionLists;
  // The lists are enabled when the category has any words at all, even if none matches what is
  // typed so far.
  const bool filled = CompletionListSet::InRange(context_.category) && lists[context_.category].Count() > 0;
  const Suggestions s = FindSuggestions(context_, lists);
  ShowSuggestions(s.left, s.right, filled);
}

void ScriptWindow::ShowSuggestions(const std::vector<std::string>& left, const std::vector<std::string>& right,
                                   bool enabled) {
  helplist1->clear();
  helplist2->clear();
  for (const std::string& word : left) helplist1->addItem(FromCp1252(word));
  for (const std::string& word : right) helplist2->addItem(FromCp1252(word));
  helplist1->setEnabled(enabled);
  helplist2->setEnabled(enabled);
}

bool ScriptWindow::InsertFirstSuggestion() {
  if (helplist1->count() == 0) return false;
  InsertSuggestion(ToCp1252(helplist1->item(0)->text()));
  return true;
}

// Uses the `context_` of the last RefreshHints, so the caret should not have moved since then. The
// line is replaced before the caret is set, as the new column may exist only in the new text.
void ScriptWindow::InsertSuggestion(const std::string& choice) {
  helplist1->clearSelection();
  helplist2->clearSelection();
  skript->setFocus();
  const int line = skript->CaretLine();
  // The qualified name is needed because this method hides the free function of the same name.
  const LineEdit edit = quendrel::InsertSuggestion(skript->LineText(line), skript->CaretColumn(), context_, choice);
  skript->ReplaceLine(line, edit.line);
  skript->SetCaret(line, edit.caretColumn);
  // Emptying the lists means a second Tab inserts nothing until the next refresh fills them again.
  ShowSuggestions({}, {}, false);
}

// ---- templates and presets ----------------------------------------------------------------------

void ScriptWindow::InsertCommandTemplate(const std::string& caption) {
  const int line = skript->CaretLine();
  const TemplateInsertion in = InsertTemplate(skript->LineText(line), skript->CaretColumn(), TemplateFor(caption));
  skript->beginUndoAction();
  if (in.newLineAbove)
    skript->InsertLinesAbove(line, {in.line});
  else
    skript->ReplaceLine(line, in.line);
  skript->endUndoAction();
  skript->SetCaret(line, in.caretColumn);
  skript->setFocus();
}

void ScriptWindow::InsertBlock(const BlockInsertion& block) {
  if (block.lines.empty()) return;
  const int line = skript->CaretLine();
  // Read before the insertion, for blocks that name no caret column of their own.
  const int column = skript->CaretColumn();
  skript->InsertLinesAbove(line, block.lines);
  skript->SetCaret(line + block.caretLine, block.caretColumn > 0 ? block.caretColumn : column);
  skript->setFocus();
}

void ScriptWindow::InsertBuiltInPreset(PresetKind kind) {
  InsertBlock(PresetBlock(BuiltInPreset(kind, project(), currentId_)));
}

void ScriptWindow::InsertTextsceneLevel(int rows) { InsertBlock(PresetBlock(TextsceneLevelPreset(rows))); }

void ScriptWindow::InsertCustomPreset(int number) {
  // presets.txt is read anew at every choice; one that has gone away changes nothing.
  const std::filesystem::path folder = PresetsFolder(mainForm_);
  const auto file = platform::FindFileInFolder(folder, "presets.txt");
  Lines lines;
  std::string error;
  if (!file || !common::ReadTextLines(*file, lines, &error)) {
    // A file that was not found never reaches the reader, so no error text exists yet and one is
    // made here.
    if (error.empty()) error = "Cannot open " + (folder / "presets.txt").string() + ": No such file or directory";
    mainForm_.messages().Error(QString::fromStdString(error));
    return;
  }
  InsertBlock(PresetBlock(PresetBody(lines, number)));
}

// ---- events -------------------------------------------------------------------------------------

bool ScriptWindow::eventFilter(QObject* watched, QEvent* event) {
  const bool onEditor = watched == skript || watched == skript->viewport();
  if (!onEditor) return MdiEditorWindow::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      // Both Tab keys are swallowed even when there is nothing to suggest, so they never put a tab
      // or an indentation into the script.
      if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
        if (key->key() == Qt::Key_Tab) InsertFirstSuggestion();
        return true;
      }
      if (key->matches(QKeySequence::Paste) && QApplication::clipboard()->text().contains('\t')) {
        RefuseTabPaste();
        return true;
      }
      if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Cut)) state_.ClipboardFilled = true;
      break;
    }
    case QEvent::KeyRelease: {
      auto* key = static_cast<QKeyEvent*>(event);
      // Skipping the refresh keeps the lists empty after Tab has inserted a suggestion; otherwise
      // releasing the key would fill them again.
      if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) return true;
      // Done on release because the key has then taken effect, so text and caret are up to date.
      if (!hintpanel->isHidden()) RefreshHints();
      break;
    }
    case QEvent::MouseButtonRelease: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::RightButton) {
        // The entries are set just before the menu opens: Paste needs an earlier cut or copy in
        // this program, the other two a selection.
        insert->setEnabled(state_.ClipboardFilled);
        Auschneiden1->setEnabled(skript->hasSelectedText());
        Kopieren1->setEnabled(skript->hasSelectedText());
        PopupMenu1->popup(mouse->globalPosition().toPoint());
      }
      // A click may have moved the caret, so the old context no longer applies.
      if (!hintpanel->isHidden()) RefreshHints();
      break;
    }
    case QEvent::MouseMove: mainForm_.SetStatusHint(UiText(191)); break;
    default: break;
  }
  return MdiEditorWindow::eventFilter(watched, event);
}

// Catches a Tab that arrives through Qt's focus handling instead of the event filter. Returning
// true tells Qt that the move is done, although the focus stays put.
bool ScriptWindow::focusNextPrevChild(bool) {
  // Tab never moves the focus out of the editor or between the window's controls.
  if (skript->hasFocus()) InsertFirstSuggestion();
  return true;
}

}  // namespace quendrel
