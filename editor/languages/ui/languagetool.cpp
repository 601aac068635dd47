/*
 * Shows origin texts beside one translation and writes edits straight into the project's language
 * lists. A change of tab or language refills the grid, choosing a row loads it into the two edits,
 * and typing there updates both the grid cell and the list entry. The row number held in editRow_
 * links edits, grid and lists, so whatever rebuilds the grid has to clear it. Programmatic changes
 * to the grid and choosers are mostly made with signals blocked, followed by one explicit refill
 * where needed. The texts are collected from the scripts once per opening, when the translation
 * page is first shown.
 */
#include "editor/languages/ui/languagetool.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "editor/languages/textgrid.h"
#include "editor/languages/translationslots.h"
#include "editor/languages/ui/dialogueexportpage.h"
#include "editor/languages/ui/soundlistpage.h"
#include "editor/languages/updatetexts.h"
#include "editor/ui/uitext.h"

namespace quendrel {
namespace {

constexpr int kColumns = 5;
constexpr int kMarkColumn = 2;
constexpr int kVoiceColumn = 3;
constexpr int kTextColumn = 4;

}  // namespace

// The pages are built before Reset runs, because Reset touches widgets of all three.
LanguageTool::LanguageTool(Project& project, std::function<void()> onClosed)
    : QWidget(nullptr, Qt::Window), project_(project), onClosed_(std::move(onClosed)) {
  setObjectName("Form16");
  setWindowTitle(UiText(440));
  askQuestion = [this](const QString& text, const QString& caption) {
    return QMessageBox::question(this, caption, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
  };

  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName("PageControl1");
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(4, 4, 4, 4);
  outer->addWidget(PageControl1);

  // The pages are created without a parent; addTab below hands them to the tab widget, which then
  // owns them.
  TabSheet1 = new DialogueExportPage(project_);
  Label5 = TabSheet1->Label5;
  sprache2 = TabSheet1->sprache2;

  TabSheet2 = new QWidget;
  TabSheet2->setObjectName("TabSheet2");
  BuildTranslatePage();

  TabSheet3 = new SoundListPage(project_);
  // A finished export closes the whole tool through close(), so closeEvent and with it the
  // onClosed callback run just as for the window's own close button.
  for (ExportPage* page : {static_cast<ExportPage*>(TabSheet1), static_cast<ExportPage*>(TabSheet3)})
    page->closeTool = [this] { close(); };

  PageControl1->addTab(TabSheet1, UiText(441));
  PageControl1->addTab(TabSheet2, UiText(442));
  PageControl1->addTab(TabSheet3, UiText(537));
  // The start page is selected before the signal is connected, otherwise PageControl1Change would
  // already collect texts from the scripts during construction.
  PageControl1->setCurrentWidget(TabSheet2);
  connect(PageControl1, &QTabWidget::currentChanged, this, &LanguageTool::PageControl1Change);
  resize(862, 502);
  Reset();
}

// Creates the widgets first, then the layouts, and connects the signals last, so that no handler
// runs while the page is half built.
void LanguageTool::BuildTranslatePage() {
  TabControl1 = new QTabBar(TabSheet2);
  TabControl1->setObjectName("TabControl1");
  for (const char* tab : {"Speech", "Offspeech", "Showinfo", "Textout", "Setstring", "Row (textscene)"})
    TabControl1->addTab(QString::fromLatin1(tab));
  TabControl1->addTab(UiText(329));

  xgrid = new QTableWidget(0, kColumns, TabSheet2);
  xgrid->setObjectName("xgrid");
  xgrid->setHorizontalHeaderLabels({UiText(455), UiText(458), QString(), UiText(455), UiText(459)});
  xgrid->verticalHeader()->hide();
  xgrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  xgrid->setSelectionMode(QAbstractItemView::SingleSelection);
  xgrid->setWordWrap(true);
  for (const auto& [col, width] : {std::pair{0, 100}, {1, 300}, {2, 20}, {3, 100}, {4, 300}})
    xgrid->setColumnWidth(col, width);

  Label2 = new QLabel(UiText(454), TabSheet2);
  sprache = new QComboBox(TabSheet2);
  sprache->setObjectName("sprache");
  sprache->setMinimumWidth(150);
  Button3 = new QPushButton(UiText(452), TabSheet2);
  Button3->setObjectName("Button3");
  Button4 = new QPushButton(UiText(453), TabSheet2);
  Button4->setObjectName("Button4");
  Button5 = new QPushButton(UiText(457), TabSheet2);
  Button5->setObjectName("Button5");
  Label3 = new QLabel(UiText(459), TabSheet2);
  textzeile = new QLineEdit(TabSheet2);
  textzeile->setObjectName("textzeile");
  Label4 = new QLabel(UiText(455), TabSheet2);
  sprachfile = new QLineEdit(TabSheet2);
  sprachfile->setObjectName("sprachfile");
  // Key releases in both edits pass through eventFilter, which handles Enter and the state mark.
  textzeile->installEventFilter(this);
  sprachfile->installEventFilter(this);

  auto* languageRow = new QHBoxLayout;
  languageRow->addWidget(Label2);
  languageRow->addWidget(sprache);
  languageRow->addWidget(Button3);
  languageRow->addWidget(Button4);
  languageRow->addStretch(1);
  languageRow->addWidget(Button5);
  auto* edits = new QGridLayout;
  edits->addWidget(Label3, 0, 0);
  edits->addWidget(textzeile, 0, 1);
  edits->addWidget(Label4, 1, 0);
  edits->addWidget(sprachfile, 1, 1);
  auto* page = new QVBoxLayout(TabSheet2);
  page->addWidget(TabControl1);
  page->addWidget(xgrid, 1);
  page->addLayout(edits);
  page->addLayout(languageRow);

  // This label belongs to no layout: it has a fixed place over the grid and is shown by
  // UpdateTexts while the texts are collected.
  Panel2 = new QLabel(UiText(456), TabSheet2);
  Panel2->setObjectName("Panel2");
  Panel2->setAlignment(Qt::AlignCenter);
  Panel2->setFrameShape(QFrame::Panel);
  Panel2->setAutoFillBackground(true);
  Panel2->setGeometry(300, 180, 240, 60);
  Panel2->hide();

  connect(TabControl1, &QTabBar::currentChanged, this, [this] { FillTextGrid(); });
  connect(sprache, &QComboBox::currentIndexChanged, this, [this] { FillTextGrid(); });
  // The table counts its rows from 0 without the header, while the handlers count the header as
  // row 0, hence the + 1.
  connect(xgrid, &QTableWidget::cellClicked, this, [this](int row, int) { xgridClick(row + 1); });
  // Moving through the grid by keyboard keeps the edits on the selected row.
  connect(xgrid, &QTableWidget::currentCellChanged, this, [this](int row, int) {
    if (row >= 0) LoadRow(row + 1, false);
  });
  // textEdited is emitted for typing but not for setText, so loading a row into the edits does not
  // write it back as a change.
  connect(textzeile, &QLineEdit::textEdited, this, &LanguageTool::textzeileChange);
  connect(sprachfile, &QLineEdit::textEdited, this, &LanguageTool::sprachfileChange);
  connect(Button3, &QPushButton::clicked, this, &LanguageTool::Button3Click);
  connect(Button4, &QPushButton::clicked, this, &LanguageTool::Button4Click);
  connect(Button5, &QPushButton::clicked, this, &QWidget::close);
}

// Items of the chooser stand for slots in order: item 0 is slot 1. An empty chooser has index -1,
// which gives 0, and an unnamed slot gives 0 too, so callers test for 0 before they write.
int LanguageTool::SelectedSlot() const {
  const int slot = sprache->currentIndex() + 1;
  return slot >= 1 && slot <= LanguageTable::Translations && !project_.Languages[slot].name.empty() ? slot : 0;
}

QString LanguageTool::Cells(int col, int row) const {
  if (col < 0 || col >= kColumns) return {};
  if (row == 0) {
    const QTableWidgetItem* header = xgrid->horizontalHeaderItem(col);
    return header ? header->text() : QString();
  }
  // Row 3 in grid numbering is table row 2; a cell without an item reads as an empty text.
  const QTableWidgetItem* item = xgrid->item(row - 1, col);
  return item ? item->text() : QString();
}

int LanguageTool::GridRowCount() const { return xgrid->rowCount() + 1; }

void LanguageTool::SetCell(int col, int row, const QString& text) {
  if (row < 1 || row > xgrid->rowCount()) return;
  // Writing a cell must not raise table signals, since the text comes from an edit that already
  // shows it.
  const QSignalBlocker block(xgrid);
  if (QTableWidgetItem* item = xgrid->item(row - 1, col))
    item->setText(text);
  else
    xgrid->setItem(row - 1, col, new QTableWidgetItem(text));
}

// The flag is set first, so a page change or a later showing does not collect again until
// closeEvent clears it. A hidden tool gets no grid refill here, because showEvent fills the grid
// when the tool appears.
void LanguageTool::UpdateTexts() {
  TextsUpdated = true;
  const bool visible = isVisible();
  if (visible) {
    Panel2->show();
    Panel2->raise();
    setEnabled(false);
    // The collection below blocks the event loop, so the panel has to be painted at once or it
    // would not be seen.
    Panel2->repaint();
  }
  quendrel::UpdateTexts(project_);
  if (visible) {
    FillTextGrid();
    setEnabled(true);
    Panel2->hide();
  }
}

// Reads the rows for the current tab and slot, replaces the table's content and leaves the edits
// disabled. It also works with slot 0, when no translation is chosen.
void LanguageTool::FillTextGrid() {
  const int tab = TabControl1->currentIndex();
  const std::vector<TextGridRow> rows = TakeTextGridRows(project_.Languages, tab, SelectedSlot());
  {
    // Without the block, setCurrentCell would reach LoadRow through currentCellChanged and enable
    // the edits in the middle of a refill.
    const QSignalBlocker block(xgrid);
    xgrid->clearContents();
    // TextGridRowCount includes the header row, which the table does not count.
    xgrid->setRowCount(TextGridRowCount(rows.size()) - 1);
    for (size_t i = 0; i < rows.size(); ++i) {
      const TextGridRow& r = rows[i];
      const int row = static_cast<int>(i);
      // The order of these pointers is the column order; the mark, voice and text column constants
      // depend on it.
      const std::string* cells[kColumns] = {&r.originVoice, &r.originText, &r.mark, &r.translatedVoice,
                                            &r.translatedText};
      for (int col = 0; col < kColumns; ++col)
        xgrid->setItem(row, col, new QTableWidgetItem(FromCp1252(*cells[col])));
    }
    FitRowHeights();
    xgrid->setCurrentCell(0, 1);
  }
  // The edits held an entry of the grid as it was; they wait for the next row chosen.
  DisableEdits();
}

void LanguageTool::FitRowHeights() {
  for (int row = 1; row <= xgrid->rowCount(); ++row) {
    const QTableWidgetItem* item = xgrid->item(row - 1, 1);
    const int length = item ? static_cast<int>(ToCp1252(item->text()).size()) : 0;
    // Integer division estimates the wrapped lines at 53 characters each: an origin text of 120
    // characters gives 2 * 15 + 20 = 50 pixels, one of 52 gives 20. The Cp1252 form is measured,
    // which has one byte per character.
    xgrid->setRowHeight(row - 1, length / 53 * 15 + 20);
  }
}

void LanguageTool::DisableEdits() {
  // With row 0 the change handlers return early, so no stale row number can direct text into an
  // entry of a refilled list.
  editRow_ = 0;
  for (QWidget* w : {static_cast<QWidget*>(textzeile), static_cast<QWidget*>(Label3),
                     static_cast<QWidget*>(sprachfile), static_cast<QWidget*>(Label4)})
    w->setEnabled(false);
}

void LanguageTool::xgridClick(int row) { LoadRow(row, true); }

// Puts a row's translated text and voice into the edits and makes it the edited row. A mouse click
// asks for the focus; moving by keyboard does not, so the arrow keys go on working in the grid.
void LanguageTool::LoadRow(int row, bool focus) {
  if (SelectedSlot() == 0) return;
  const int tab = TabControl1->currentIndex();
  // The limit comes from the origin list, not from the table, so a table row without an entry
  // behind it merely disables the edits.
  const int entries = static_cast<int>((project_.Languages[0].*TabLists(tab).texts).size());
  if (row < 1 || row > entries) {
    DisableEdits();
    return;
  }
  editRow_ = row;
  const QSignalBlocker blockText(textzeile);
  const QSignalBlocker blockVoice(sprachfile);
  textzeile->setEnabled(true);
  Label3->setEnabled(true);
  textzeile->setText(Cells(kTextColumn, row));
  // The voice edit is enabled just on tabs whose texts have speech files, but its content is
  // replaced on every load, so nothing remains from the previous row.
  const bool voices = TabHasSpeechFiles(tab);
  sprachfile->setEnabled(voices);
  Label4->setEnabled(voices);
  sprachfile->setText(Cells(kVoiceColumn, row));
  if (focus) textzeile->setFocus();
}

void LanguageTool::textzeileChange() {
  const int slot = SelectedSlot();
  if (slot == 0 || editRow_ == 0) return;
  project_.ProjectModified = true;
  // A cleared edit is stored as one blank, the same filler that the list alignment uses for a
  // lacking entry.
  const QString text = textzeile->text().isEmpty() ? QStringLiteral(" ") : textzeile->text();
  SetCell(kTextColumn, editRow_, text);
  // Row 1 of the grid is entry 0 of the list, so the edited row is reduced by one.
  SetTranslatedText(project_.Languages, TabControl1->currentIndex(), slot, editRow_ - 1, ToCp1252(text));
}

void LanguageTool::sprachfileChange() {
  const int slot = SelectedSlot();
  if (slot == 0 || editRow_ == 0) return;
  project_.ProjectModified = true;
  const QString text = sprachfile->text().isEmpty() ? QStringLiteral(" ") : sprachfile->text();
  // The cell is updated together with the list, because LoadRow reads the voice back from the cell
  // when the row is chosen again.
  SetCell(kVoiceColumn, editRow_, text);
  SetTranslatedVoice(project_.Languages, TabControl1->currentIndex(), slot, editRow_ - 1, ToCp1252(text));
}

bool LanguageTool::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == textzeile || watched == sprachfile) && event->type() == QEvent::KeyRelease)
    EditKeyUp(static_cast<QKeyEvent*>(event)->key());
  // The event goes on to the base class, so the edit still gets the key release itself.
  return QWidget::eventFilter(watched, event);
}

void LanguageTool::EditKeyUp(int key) {
  if (SelectedSlot() == 0) return;
  project_.ProjectModified = true;
  // The mark changes in the grid cell alone; the language lists are not touched here.
  if (editRow_ > 0 && Cells(kMarkColumn, editRow_) == "X") SetCell(kMarkColumn, editRow_, "O");
  if (key != Qt::Key_Return && key != Qt::Key_Enter) return;
  // Enter moves on to the next row for continuous translating. With five table rows, Enter on row
  // 4 loads row 5, and on row 5 it stays there because next would be 6.
  const int next = editRow_ + 1;
  if (editRow_ == 0 || next > xgrid->rowCount()) return;
  {
    // Signals are blocked so that the row is not first loaded by currentCellChanged; the LoadRow
    // call below loads it once and sets the focus.
    const QSignalBlocker block(xgrid);
    xgrid->setCurrentCell(next - 1, 1);
  }
  LoadRow(next, true);
  textzeile->selectAll();
}

// Each kind of page has its own window size. Coming to the translation page collects the texts
// unless that has been done since the tool was opened.
void LanguageTool::PageControl1Change() {
  if (PageControl1->currentWidget() == TabSheet2) {
    resize(862, 502);
    if (!TextsUpdated) UpdateTexts();
  } else {
    resize(466, 264);
  }
}

void LanguageTool::Button3Click() {
  project_.ProjectModified = true;
  // Without a callback the tool must not be disabled, since ResumeAfterLanguageEntry is what
  // enables it again.
  if (!askLanguageName) return;
  setEnabled(false);
  askLanguageName();
}

// Expects the language to be in the table already. The new name goes to the end of both choosers
// and is selected for translation, while the export chooser keeps its selection.
void LanguageTool::LanguageAdded(const std::string& name) {
  const QString text = FromCp1252(name);
  {
    // Adding to an empty chooser and then selecting would each refill the grid; with the block the
    // one call below does it.
    const QSignalBlocker block(sprache);
    sprache->addItem(text);
    sprache->setCurrentIndex(sprache->count() - 1);
  }
  sprache2->addItem(text);
  sprache->setEnabled(true);
  Label2->setEnabled(true);
  FillTextGrid();
  Button4->setEnabled(true);
  if (project_.Languages.UsedTranslations() >= LanguageTable::Translations) Button3->setEnabled(false);
}

void LanguageTool::ResumeAfterLanguageEntry() {
  setEnabled(true);
  show();
  raise();
  activateWindow();
}

// After a Yes, removes the language from the project and then from both choosers. If
// RemoveTranslation refuses, for instance, the choosers stay as they are.
void LanguageTool::Button4Click() {
  if (!askQuestion(UiText(460), UiText(365))) return;
  const int index = sprache->currentIndex();
  if (!RemoveTranslation(project_, index + 1)) return;
  {
    const QSignalBlocker block(sprache);
    const QSignalBlocker block2(sprache2);
    sprache->removeItem(index);
    // The export chooser has the origin as item 0, so its items lie one further on: chooser index
    // 2 is slot 3 and export item 3.
    sprache2->removeItem(index + 1);
    sprache2->setCurrentIndex(0);
    if (sprache->count() > 0) sprache->setCurrentIndex(0);
  }
  // A removal frees a slot, so adding is possible again.
  Button3->setEnabled(true);
  if (sprache->count() == 0) {
    sprache->setEnabled(false);
    Label2->setEnabled(false);
    Button4->setEnabled(false);
  }
  FillTextGrid();
}

void LanguageTool::Reset() {
  // Clearing the choosers would otherwise call FillTextGrid while the widgets are only partly
  // reset.
  const QSignalBlocker b1(xgrid), b2(sprache), b3(sprache2), b4(textzeile), b5(sprachfile);
  xgrid->clearContents();
  xgrid->setRowCount(TextGridRowCount(0) - 1);
  FitRowHeights();
  sprache->clear();
  sprache2->clear();
  sprache2->addItem(UiText(464));
  sprache2->setCurrentIndex(0);
  textzeile->clear();
  sprachfile->clear();
  TabSheet1->Reset();
  TabSheet3->Reset();
  sprache->setEnabled(false);
  Label2->setEnabled(false);
  Button4->setEnabled(false);
  Button3->setEnabled(true);
  DisableEdits();
}

// Rebuilds both choosers from the named slots and sets the buttons to match. The grid is not
// filled here; showEvent does that when the tool is next shown.
void LanguageTool::ProjectOpened() {
  {
    const QSignalBlocker b1(sprache), b2(sprache2);
    sprache->clear();
    sprache2->clear();
    sprache2->addItem(UiText(464));
    for (int s = 1; s <= LanguageTable::Translations; ++s) {
      const std::string& name = project_.Languages[s].name;
      if (name.empty()) continue;
      sprache->addItem(FromCp1252(name));
      sprache2->addItem(FromCp1252(name));
    }
    // Index -1 means no selection, which SelectedSlot turns into 0.
    sprache->setCurrentIndex(sprache->count() > 0 ? 0 : -1);
    sprache2->setCurrentIndex(0);
  }
  const bool any = sprache->count() > 0;
  sprache->setEnabled(any);
  Label2->setEnabled(any);
  Button4->setEnabled(any);
  Button3->setEnabled(project_.Languages.UsedTranslations() < LanguageTable::Translations);
}

void LanguageTool::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Spontaneous events come from the window system, for example when a minimised window is
  // restored; they must not refill the grid and drop the row being edited.
  if (event->spontaneous()) return;
  TabSheet1->Activate();
  TabSheet3->Activate();
  // The lists may have changed while the tool was hidden (open, reset, build): the grid is
  // always filled anew, so that no row edits an entry it no longer shows.
  if (PageControl1->currentWidget() == TabSheet2) {
    if (!TextsUpdated)
      UpdateTexts();
    else
      FillTextGrid();
  }
  // FillTextGrid disables the edits itself, but it does not run when an export page is in front.
  DisableEdits();
  if (project_.Languages.UsedTranslations() == 0) {
    sprache->setEnabled(false);
    Label2->setEnabled(false);
  }
}

void LanguageTool::closeEvent(QCloseEvent* event) {
  // Cleared on each close, because the scripts may change before the tool is opened again.
  TextsUpdated = false;
  event->accept();
  QWidget::closeEvent(event);
  // The callback comes last, when the close has been accepted and the tool's own state is settled.
  if (onClosed_) onClosed_();
}

}  // namespace quendrel
