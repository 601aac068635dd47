/*
 * Edits the project's verb grid, boolean flags and three action-line texts in place: each user
 * change goes straight into project_.commandlist and sets ProjectModified. Fill and FillFlags
 * carry data the other way, with blocked signals and filling_ keeping a refill from counting as an
 * edit. Names for new or renamed flags come from the askBoolName callback, and the window stays
 * disabled until it answers. OK and a close request both end in Button1Click, which hides the
 * window only if CommitVerbs accepts the verbs.
 */
#include "editor/editors/verbs/ui/verbswindow.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include "editor/editors/verbs/verbrules.h"
#include "editor/texts/uitexts.h"
#include "editor/ui/uimessages.h"
#include "editor/ui/uitext.h"

namespace quendrel {
namespace {

constexpr int kVerbRows = VerbGrid::LastVerbRow;  // grid rows 1..19 show as table rows 0..18

QGroupBox* Group(const QString& title, QWidget* content, QWidget* parent) {
  auto* box = new QGroupBox(title, parent);
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(6, 4, 6, 6);
  layout->addWidget(content);
  return box;
}

}  // namespace

// Besides building the widgets, construction replaces the three action-line texts in project_ with
// the defaults, without setting ProjectModified. A project whose own texts must survive therefore
// has to be loaded afterwards.
VerbsWindow::VerbsWindow(Project& project, UiMessages& messages, std::function<void()> onHidden)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      project_(project),
      messages_(messages),
      onHidden_(std::move(onHidden)) {
  setObjectName("commandlist");
  setWindowTitle(UiText(328));

  StringGrid1 = new QTableWidget(kVerbRows, VerbGrid::ColCount, this);
  StringGrid1->setObjectName("StringGrid1");
  StringGrid1->setHorizontalHeaderLabels({UiText(320), UiText(321)});
  StringGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  StringGrid1->verticalHeader()->setDefaultSectionSize(18);
  StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
  // Fill calls setText on item(r, c), which is null for a cell that was never given an item, so
  // each cell gets one here.
  for (int r = 0; r < kVerbRows; ++r)
    for (int c = 0; c < VerbGrid::ColCount; ++c) StringGrid1->setItem(r, c, new QTableWidgetItem);

  CheckListBox1 = new QListWidget(this);
  CheckListBox1->setObjectName("CheckListBox1");
  CheckListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
  CheckListBox1->installEventFilter(this);
  Button2 = new QPushButton("+", this);
  Button2->setObjectName("Button2");
  Button2->setToolTip(UiText(331));
  Button3 = new QPushButton("-", this);
  Button3->setObjectName("Button3");
  Button3->setToolTip(UiText(332));
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName("PopupMenu1");
  QAction* add = PopupMenu1->addAction(UiText(192));
  add->setObjectName("Hinzufgen1");

  linktext = new QLineEdit(this);
  linktext->setObjectName("linktext");
  givelink = new QLineEdit(this);
  givelink->setObjectName("givelink");
  walktext = new QLineEdit(this);
  walktext->setObjectName("walktext");
  Button1 = new QPushButton("OK", this);
  Button1->setObjectName("Button1");

  auto* bools = new QWidget(this);
  auto* boolsLayout = new QVBoxLayout(bools);
  boolsLayout->setContentsMargins(0, 0, 0, 0);
  boolsLayout->addWidget(CheckListBox1, 1);
  auto* boolButtons = new QHBoxLayout;
  boolButtons->addWidget(Button2);
  boolButtons->addWidget(Button3);
  boolsLayout->addLayout(boolButtons);

  auto* top = new QHBoxLayout;
  top->addWidget(Group(UiText(329), StringGrid1, this), 3);
  top->addWidget(Group(UiText(330), bools, this), 2);
  auto* texts = new QHBoxLayout;
  texts->addWidget(Group("Linktext", linktext, this));
  texts->addWidget(Group("GiveLink", givelink, this));
  texts->addWidget(Group(UiText(335), walktext, this));
  texts->addWidget(Button1, 0, Qt::AlignBottom);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addLayout(texts);
  resize(563, 359);

  // Showing never runs these: Fill blocks the signals.
  connect(StringGrid1, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (filling_) return;
    // Table rows start at 0 and verb rows at 1: an edit in column 1 of table row 4 lands in
    // Cells(1, 5).
    project_.commandlist.StringGrid1.Cells(item->column(), item->row() + 1) = ToCp1252(item->text());
    project_.ProjectModified = true;
  });
  connect(CheckListBox1, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    if (filling_) return;
    // The list row doubles as the flag index, which holds because FillFlags adds the items in the
    // order of the project's list.
    const int index = CheckListBox1->row(item);
    if (index < 0 || index >= project_.commandlist.CheckListBox1.Count()) return;
    project_.commandlist.CheckListBox1.SetChecked(index, item->checkState() == Qt::Checked);
    project_.ProjectModified = true;
  });
  // One handler serves all three edits through a pointer to member. textEdited fires for typing
  // but not for setText, so Fill cannot trigger it.
  for (auto [edit, field] : {std::pair{linktext, &CommandSettings::linktext}, {givelink, &CommandSettings::givelink},
                             {walktext, &CommandSettings::walktext}}) {
    connect(edit, &QLineEdit::textEdited, this, [this, field = field](const QString& text) {
      project_.commandlist.*field = ToCp1252(text);
      project_.ProjectModified = true;
    });
  }
  connect(CheckListBox1, &QListWidget::itemDoubleClicked, this, &VerbsWindow::RenameBool);
  // A scroll area reports the menu position in viewport coordinates, hence the mapping through
  // viewport().
  connect(CheckListBox1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { PopupMenu1->popup(CheckListBox1->viewport()->mapToGlobal(at)); });
  connect(add, &QAction::triggered, this, &VerbsWindow::AddBool);
  connect(Button2, &QPushButton::clicked, this, &VerbsWindow::AddBool);
  connect(Button3, &QPushButton::clicked, this, &VerbsWindow::RemoveBool);
  connect(Button1, &QPushButton::clicked, this, &VerbsWindow::Button1Click);

  // The start-up project's action-line texts in the editor's language.
  project_.commandlist.linktext = GetLangText(333);
  project_.commandlist.givelink = GetLangText(334);
  project_.commandlist.walktext = GetLangText(336);
}

void VerbsWindow::Fill() {
  filling_ = true;
  {
    const QSignalBlocker grid(StringGrid1);
    const VerbGrid& verbs = project_.commandlist.StringGrid1;
    for (int r = 0; r < kVerbRows; ++r)
      for (int c = 0; c < VerbGrid::ColCount; ++c) StringGrid1->item(r, c)->setText(FromCp1252(verbs.Cells(c, r + 1)));
    const QSignalBlocker a(linktext), b(givelink), w(walktext);
    linktext->setText(FromCp1252(project_.commandlist.linktext));
    givelink->setText(FromCp1252(project_.commandlist.givelink));
    walktext->setText(FromCp1252(project_.commandlist.walktext));
  }
  filling_ = false;
  // The current row is read before FillFlags clears the list, so a refill keeps the selection.
  FillFlags(CheckListBox1->currentRow());
}

// Rebuilds the list from the project and selects the given row. A row outside the list leaves
// nothing selected: with three flags, 2 selects the last, while 3 and -1 select none. Items are
// destroyed by the rebuild, so no item pointer may be kept across this call.
void VerbsWindow::FillFlags(int selected) {
  filling_ = true;
  {
    const QSignalBlocker block(CheckListBox1);
    CheckListBox1->clear();
    for (const BoolFlag& flag : project_.commandlist.CheckListBox1.Items()) {
      auto* item = new QListWidgetItem(FromCp1252(flag.name), CheckListBox1);
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
      item->setCheckState(flag.checked ? Qt::Checked : Qt::Unchecked);
    }
    CheckListBox1->setCurrentRow(selected >= 0 && selected < CheckListBox1->count() ? selected : -1);
  }
  filling_ = false;
}

void VerbsWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Centres the window on the primary screen: on a 1920x1080 screen at the origin, a 563x359
  // window goes to (959, 539) - (281, 179) = (678, 360).
  if (const QScreen* screen = QGuiApplication::primaryScreen()) move(screen->geometry().center() - rect().center());
  Fill();
}

void VerbsWindow::closeEvent(QCloseEvent* event) {
  // The window goes away only through OK.
  event->ignore();
  // The event is already ignored, so a failed check leaves the window open; a passed one hides it
  // in here.
  Button1Click();
}

// Returns true once the window is hidden and onHidden_ has run. If the check fails, its message is
// shown, as an error or as information, and the window stays open with the entries for correction.
bool VerbsWindow::Button1Click() {
  // A cell still being edited hands its text over first (leaving the cell commits it).
  StringGrid1->setCurrentItem(nullptr);
  const VerbCheck check = CommitVerbs(project_);
  if (!check.ok()) {
    if (check.error)
      messages_.Error(UiText(check.text));
    else
      messages_.Information(UiText(check.text));
    return false;
  }
  Fill();  // the compacted rows
  hide();
  if (onHidden_) onHidden_();
  return true;
}

// Without a callback nothing happens. Otherwise the window is disabled first, so the user cannot
// change the list here while index is in use. The callback must call back to end the question, or
// the window stays disabled, and the window must still exist when it does.
void VerbsWindow::AskName(bool add, int index) {
  if (!askBoolName) return;
  setEnabled(false);
  askBoolName(add, index, [this](int selected) {
    setEnabled(true);
    FillFlags(selected);
    show();
    raise();
    activateWindow();
  });
}

void VerbsWindow::AddBool() { AskName(true, -1); }

void VerbsWindow::RenameBool() {
  const int index = CheckListBox1->currentRow();
  if (index >= 0) AskName(false, index);
}

void VerbsWindow::RemoveBool() {
  const int index = CheckListBox1->currentRow();
  RemoveBoolFlag(project_, index);
  // Selects the flag that moved into the gap. With three flags, removing row 1 selects min(1, 1) =
  // 1 and removing row 2 selects min(2, 1) = 1; once the list is empty, the result is -1 and
  // nothing is selected.
  FillFlags(std::min(index, project_.commandlist.CheckListBox1.Count() - 1));
}

bool VerbsWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == CheckListBox1 && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Delete is consumed even with no row selected, so the list widget itself never handles it.
    if (key == Qt::Key_Delete) {
      if (CheckListBox1->currentRow() >= 0) RemoveBool();
      return true;
    }
    if (key == Qt::Key_Insert) {
      AddBool();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace quendrel
