/*
 * Lets the user edit the project's fonts through a list and a set of controls. Control handlers
 * hand a small change to Edit, which finds the slot behind the selected row, writes it and marks
 * the project modified. FillList and ShowSelected carry data the other way, from the table to the
 * widgets, with filling_ raised and signals blocked so that filling a control is not taken for
 * user input. Adding, removing and moving change the table first and then rebuild the list.
 */
#include "editor/editors/fonts/ui/fontwindow.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include "editor/editors/fonts/fontlist.h"
#include "editor/editors/fonts/fontpreview.h"
#include "editor/shell/gamesetuprules.h"
#include "editor/ui/uitext.h"

namespace quendrel {

// The window has no parent widget, so Qt will not delete it along with another one. The project is
// held by reference and must outlive it.
FontWindow::FontWindow(Project& project, std::function<void()> onHidden)
    : QWidget(nullptr, Qt::Window), project_(project), onHidden_(std::move(onHidden)) {
  setObjectName("fontwindow");
  setWindowTitle(UiText(382));

  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName("ListBox1");
  ListBox1->setMinimumWidth(190);
  Button1 = new QPushButton(UiText(192), this);
  Button1->setObjectName("Button1");
  Button2 = new QPushButton(UiText(235), this);
  Button2->setObjectName("Button2");
  UpDown1Up = new QToolButton(this);
  UpDown1Up->setObjectName("UpDown1Up");
  UpDown1Up->setArrowType(Qt::UpArrow);
  UpDown1Down = new QToolButton(this);
  UpDown1Down->setObjectName("UpDown1Down");
  UpDown1Down->setArrowType(Qt::DownArrow);

  fontbox = new QFontComboBox(this);
  fontbox->setObjectName("fontbox");
  fontbox->setFontFilters(QFontComboBox::ScalableFonts);
  bold = new QCheckBox(UiText(384), this);
  bold->setObjectName("bold");
  kursiv = new QCheckBox(UiText(385), this);
  kursiv->setObjectName("kursiv");
  size = new QComboBox(this);
  size->setObjectName("size");
  // Index i stands for size i + 6, so index 0 is 6 and index 22 is 28. The size handler and
  // ShowSelected both rely on this offset.
  for (int points = 6; points <= 28; ++points) size->addItem(QString::number(points));
  zeichensatz = new QComboBox(this);
  zeichensatz->setObjectName("zeichensatz");
  // Items are added in table order, because the combo index itself is what gets stored as the
  // font's charset.
  for (int i = 0; i < static_cast<int>(kCharsetChoices.size()); ++i) zeichensatz->addItem(FromCp1252(CharsetChoiceText(i)));
  fadebar = new QSlider(Qt::Horizontal, this);
  fadebar->setObjectName("fadebar");
  fadebar->setRange(0, 2000);
  Label5 = new QLabel(UiText(241), this);
  Label5->setObjectName("Label5");
  previewLabel = new QLabel(this);
  previewLabel->setObjectName("preview");
  previewLabel->setFixedSize(kFontPreviewWidth, kFontPreviewHeight);
  OK = new QPushButton("OK", this);
  OK->setObjectName("OK");

  // The order of the texts sets the button ids, and those ids are the values stored in the font.
  // The first entry is therefore 0.
  QGroupBox* styleBox = RadioGroup(QString(), {UiText(241), UiText(386), UiText(387), UiText(388)}, style, "style");
  QGroupBox* shadowBox = RadioGroup(UiText(427), {UiText(241), "25%", "50%", "75%"}, schatten, "schatten");
  QGroupBox* fillBox = RadioGroup(UiText(428), {"Normal", "Falloff 1", "Falloff 2", "Scanlines"}, fill, "fill");

  // Left: the list with its buttons; right: the settings, the effects, the preview.
  auto* left = new QVBoxLayout;
  left->addWidget(ListBox1, 1);
  auto* listButtons = new QHBoxLayout;
  listButtons->addWidget(Button1);
  listButtons->addWidget(Button2);
  auto* arrows = new QVBoxLayout;
  arrows->setSpacing(0);
  arrows->addWidget(UpDown1Up);
  arrows->addWidget(UpDown1Down);
  listButtons->addLayout(arrows);
  left->addLayout(listButtons);

  auto* settings = new QGridLayout;
  settings->addWidget(fontbox, 0, 0, 1, 4);
  settings->addWidget(new QLabel(UiText(383), this), 1, 0);
  settings->addWidget(size, 1, 1);
  settings->addWidget(bold, 1, 2);
  settings->addWidget(kursiv, 1, 3);
  settings->addWidget(new QLabel(UiText(389), this), 2, 0);
  settings->addWidget(zeichensatz, 2, 1, 1, 3);
  auto* effects = new QHBoxLayout;
  effects->addWidget(styleBox);
  effects->addWidget(shadowBox);
  effects->addWidget(fillBox);
  auto* fade = new QVBoxLayout;
  fade->addWidget(fadebar);
  fade->addWidget(Label5, 0, Qt::AlignHCenter);
  auto* previewBox = new QVBoxLayout;
  previewBox->addWidget(new QLabel(UiText(318), this));
  previewBox->addWidget(previewLabel);
  auto* bottom = new QHBoxLayout;
  bottom->addLayout(previewBox);
  auto* okColumn = new QVBoxLayout;
  okColumn->addLayout(fade);
  okColumn->addStretch(1);
  okColumn->addWidget(OK);
  bottom->addLayout(okColumn, 1);

  auto* right = new QVBoxLayout;
  right->addLayout(settings);
  right->addLayout(effects);
  right->addLayout(bottom);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left);
  layout->addLayout(right, 1);

  connect(Button1, &QPushButton::clicked, this, &FontWindow::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &FontWindow::Button2Click);
  connect(UpDown1Up, &QToolButton::clicked, this, [this] { MoveClick(true); });
  connect(UpDown1Down, &QToolButton::clicked, this, [this] { MoveClick(false); });
  connect(ListBox1, &QListWidget::itemClicked, this, &FontWindow::ListBox1Click);
  // This also catches selection by keyboard. While FillList works, the rows are incomplete, so the
  // handler stays quiet and FillList calls ShowSelected itself at the end.
  connect(ListBox1, &QListWidget::currentRowChanged, this, [this] {
    if (!filling_) ShowSelected();
  });
  connect(OK, &QPushButton::clicked, this, &QWidget::hide);
  // The row text contains the face name, so it is rewritten after the font has changed. The size
  // handler below does the same.
  connect(fontbox, &QFontComboBox::currentFontChanged, this, [this](const QFont& f) {
    Edit([&](RFont& font) { font.name = ToCp1252(f.family()); });
    RewriteEntry();
  });
  connect(size, &QComboBox::currentIndexChanged, this, [this](int i) {
    // The combo reports -1 when nothing is chosen, which would otherwise be stored as size 5.
    if (i < 0) return;
    Edit([i](RFont& font) { font.size = i + 6; });
    RewriteEntry();
  });
  connect(bold, &QCheckBox::toggled, this, [this](bool on) { Edit([on](RFont& font) { font.bold = on; }); });
  connect(kursiv, &QCheckBox::toggled, this, [this](bool on) { Edit([on](RFont& font) { font.italic = on; }); });
  connect(zeichensatz, &QComboBox::currentIndexChanged, this, [this](int i) {
    // Without the test, an index of -1 would be stored as 65535 in the 16-bit field.
    if (i >= 0) Edit([i](RFont& font) { font.charset = static_cast<uint16_t>(i); });
  });
  // idClicked comes from clicks and not from setChecked, so showing a font does not write these
  // three values back.
  connect(style, &QButtonGroup::idClicked, this, [this](int id) { Edit([id](RFont& font) { font.outline = id; }); });
  connect(schatten, &QButtonGroup::idClicked, this, [this](int id) { Edit([id](RFont& font) { font.shadow = id; }); });
  connect(fill, &QButtonGroup::idClicked, this, [this](int id) { Edit([id](RFont& font) { font.fill = id; }); });
  connect(fadebar, &QSlider::valueChanged, this, [this](int ms) {
    Label5->setText(UiText(FadeTimeText(ms)));
    // The preview does not depend on the fade time, so dragging the slider skips the redraw.
    Edit([ms](RFont& font) { font.fadeTime = ms; }, /*redraw=*/false);
  });

  // The list is still empty here; showEvent fills it later.
  SetControlsEnabled(false);
  DrawPreview();
}

// Creates the group, stores it in the caller's pointer and gives the buttons ids 0, 1, 2 and so on
// in item order. The group belongs to the box and is destroyed with it.
QGroupBox* FontWindow::RadioGroup(const QString& title, const QStringList& items, QButtonGroup*& group,
                                  const char* name) {
  auto* box = new QGroupBox(title, this);
  box->setObjectName(name);
  group = new QButtonGroup(box);
  group->setObjectName(name);
  auto* layout = new QVBoxLayout(box);
  for (int i = 0; i < items.size(); ++i) {
    auto* button = new QRadioButton(items[i], box);
    group->addButton(button, i);
    layout->addWidget(button);
  }
  return box;
}

int FontWindow::SelectedEntry() const { return ListBox1->currentRow(); }

// Looks the row up in the used slots afresh on each call, so no mapping can go stale when the
// table changes. With slots 1 to 3 used, row 1 gives slot 2; row -1 or a row past the end gives 0.
int FontWindow::SelectedSlot() const {
  const int entry = SelectedEntry();
  const std::vector<int> used = FontListSlots(project_.Fonts);
  return entry >= 0 && entry < static_cast<int>(used.size()) ? used[static_cast<size_t>(entry)] : 0;
}

template <class F>
void FontWindow::Edit(F&& change, bool redraw) {
  // Changes made while the controls are being filled are dropped, so merely showing a font neither
  // writes to it nor sets ProjectModified.
  if (filling_) return;
  const int slot = SelectedSlot();
  if (slot == 0) return;
  change(*project_.Fonts.Edit(slot));
  project_.ProjectModified = true;
  if (redraw) DrawPreview();
}

void FontWindow::RewriteEntry() {
  const int slot = SelectedSlot();
  if (slot == 0 || filling_) return;
  // Replacing the text of one row keeps the selection and the control being used as they are,
  // which a full FillList would disturb.
  ListBox1->item(SelectedEntry())->setText(FromCp1252(FontListEntry(slot, project_.Fonts[slot])));
}

void FontWindow::FillList(int entry) {
  filling_ = true;
  {
    // The blocker ends with this inner scope, before ShowSelected runs, so the row changes from
    // clear and setCurrentRow trigger no handler.
    const QSignalBlocker block(ListBox1);
    ListBox1->clear();
    for (int slot : FontListSlots(project_.Fonts))
      ListBox1->addItem(FromCp1252(FontListEntry(slot, project_.Fonts[slot])));
    // An entry the list no longer has turns into -1, which leaves no row selected and the setting
    // controls disabled.
    ListBox1->setCurrentRow(entry >= 0 && entry < ListBox1->count() ? entry : -1);
  }
  filling_ = false;
  UpdateAddButton();
  ShowSelected();
}

void FontWindow::ShowSelected() {
  const int slot = SelectedSlot();
  SetControlsEnabled(slot != 0);
  if (slot != 0) {
    filling_ = true;
    const RFont& font = project_.Fonts[slot];
    // The blockers live until the end of this if block, so all setters below run silently. The
    // button groups are blocked as well as the widgets.
    std::vector<QSignalBlocker> blockers;
    for (QObject* o : std::initializer_list<QObject*>{fontbox, size, bold, kursiv, zeichensatz, style, schatten, fill,
                                                      fadebar})
      blockers.emplace_back(o);
    fontbox->setCurrentFont(QFont(FromCp1252(font.name)));
    fontbox->setEditText(FromCp1252(font.name));  // the stored face, also when this system lacks it
    // Size 12 selects index 6. A size outside 6..28 shows an empty choice, and the stored value
    // stays until the user picks another.
    size->setCurrentIndex(font.size >= 6 && font.size <= 28 ? font.size - 6 : -1);
    bold->setChecked(font.bold);
    kursiv->setChecked(font.italic);
    zeichensatz->setCurrentIndex(font.charset < kCharsetChoices.size() ? font.charset : -1);
    for (auto [group, value] : {std::pair{style, font.outline}, {schatten, font.shadow}, {fill, font.fill}}) {
      if (QAbstractButton* b = group->button(value)) b->setChecked(true);
    }
    fadebar->setValue(font.fadeTime);
    // The slider's signal is blocked, so its handler cannot update this label and it is set here
    // from the stored time.
    Label5->setText(UiText(FadeTimeText(font.fadeTime)));
    filling_ = false;
  }
  DrawPreview();
}

void FontWindow::DrawPreview() {
  const int slot = SelectedSlot();
  // A null font gives the plain grey image. The image is kept in preview_ so that PreviewImage
  // returns what the label shows.
  preview_ = DrawFontPreview(slot != 0 ? &project_.Fonts[slot] : nullptr);
  previewLabel->setPixmap(QPixmap::fromImage(preview_));
}

void FontWindow::SetControlsEnabled(bool enabled) {
  // The list, its buttons and OK are left out, so a font can be added and the window closed while
  // nothing is selected.
  for (QWidget* w : std::initializer_list<QWidget*>{fontbox, bold, kursiv, size, zeichensatz, fadebar})
    w->setEnabled(enabled);
  for (QButtonGroup* g : {style, schatten, fill})
    for (QAbstractButton* b : g->buttons()) b->setEnabled(enabled);
}

void FontWindow::UpdateAddButton() {
  // Once every slot is used, AddFont would only return 0, so the button is disabled.
  Button1->setEnabled(static_cast<int>(FontListSlots(project_.Fonts).size()) < FontTable::Capacity);
}

void FontWindow::Button1Click() {
  if (AddFont(project_.Fonts) == 0) return;
  project_.ProjectModified = true;
  // In a table without gaps the first free slot follows the last used one, so the new font is the
  // last row: with four fonts afterwards, row 3.
  FillList(static_cast<int>(FontListSlots(project_.Fonts).size()) - 1);
}

void FontWindow::Button2Click() {
  const int slot = SelectedSlot();
  if (slot == 0) return;
  // RemoveFont returns a list row and not a slot, so the result goes straight to FillList; -1
  // means the table is now empty.
  const int entry = RemoveFont(project_.Fonts, slot);
  project_.ProjectModified = true;
  FillList(entry);
}

void FontWindow::MoveClick(bool up) {
  const int slot = SelectedSlot();
  if (slot == 0 || FontListSlots(project_.Fonts).size() < 2) return;
  const int moved = MoveFont(project_.Fonts, slot, up);
  // At either end of the list MoveFont returns the same slot, and the project is not marked as
  // modified.
  if (moved == slot) return;
  project_.ProjectModified = true;
  // The slot moves by one and the row moves with it: slot 3 going up becomes 2, so row 2 becomes
  // row 1. The sum is worked out before FillList clears the list.
  FillList(SelectedEntry() + (moved - slot));
}

// A click on the row that is already current sends no currentRowChanged, so this handler reloads
// the controls from the table in that case.
void FontWindow::ListBox1Click() { ShowSelected(); }

// Only the widgets are emptied; the font table is not touched. With signals blocked, clearing the
// list runs no handler, so the controls, the Add button and the preview are updated by hand. No
// row is current any more, so the preview turns plain grey.
void FontWindow::Reset() {
  {
    const QSignalBlocker block(ListBox1);
    ListBox1->clear();
  }
  SetControlsEnabled(false);
  UpdateAddButton();
  DrawPreview();
}

void FontWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Each activation shows the table again; the selection stays while the list still has it.
  FillList(SelectedEntry());
  // The focus starts on OK: a list taking the focus would select its first entry by itself.
  OK->setFocus();
}

void FontWindow::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // Spontaneous hide events come from the window system, for example when the window is minimised,
  // and must not count as closing. The second test keeps an empty callback from being called,
  // which would throw.
  if (!event->spontaneous() && onHidden_) onHidden_();
}

}  // namespace quendrel
