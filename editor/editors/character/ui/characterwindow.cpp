/*
 * Builds and runs the window in which a character's actions, frames and options are edited. Input
 * goes from a widget to character_ or to the frame editor behind editor(); the window then reads
 * the values back, lays itself out for the current box and redraws the frame. Values that code
 * writes into the option widgets are written inside Fill, because several of the connected signals
 * also fire for changes made by code. Handlers that switch the entry or action, or alter the
 * action from the menu, stop a running test first and pull the alignment mark into the box last.
 */
#include "editor/editors/character/ui/characterwindow.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

#include "common/config/configfile.h"
#include "common/text/numbers.h"
#include "editor/editors/character/characterlayout.h"
#include "editor/editors/character/characterrules.h"
#include "editor/editors/character/ui/previewmarker.h"
#include "editor/editors/frames/ui/animationbar.h"
#include "editor/editors/frames/ui/framepreview.h"
#include "editor/model/project.h"
#include "editor/pools/pooldrag.h"
#include "editor/texts/configkeys.h"
#include "editor/ui/mainwindow.h"
#include "editor/ui/nameentrydialog.h"
#include "editor/ui/uitext.h"

namespace quendrel {
namespace {

constexpr char kExtraMenuKey[] = "Extramenu";

// An empty name gives UI text 241; "hero" gives "<hero>".
QString ImageCaption(const std::string& name) { return name.empty() ? UiText(241) : "<" + FromCp1252(name) + ">"; }

// textColor keeps red in its low byte.
QColor FromTextColor(int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
// The inverse of FromTextColor: red 0x12, green 0x34, blue 0x56 gives 0x563412. Alpha is dropped.
int32_t ToTextColor(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

QStringList ToQt(const std::vector<std::string>& texts) {
  QStringList list;
  for (const std::string& t : texts) list << FromCp1252(t);
  return list;
}

}  // namespace

// character_ is given the same project and frame editor that the base class holds, so both work on
// one shown entry. The controls are built before anything is connected, since the Connect methods
// dereference the widgets.
CharacterWindow::CharacterWindow(MainWindow& mainForm, const MdiWindowInfo& info)
    : BoxFrameWindow(mainForm, info, BarGeometry{1, 10}, kObjectFrameBar), character_(project(), editor()) {
  // Both colour choices, for the text and for the preview background, go through this member. A
  // cancelled dialog returns an invalid colour, which both callers ignore.
  chooseColour = [this](const QColor& initial) { return QColorDialog::getColor(initial, this); };
  // Read before BuildControls, which picks the toggle button's caption from it. Any value other
  // than "no" shows the panel.
  extraShown_ = common::ReadConfigValue(kConfigFileName, mainForm.ConfigDir(), kExtraMenuKey) != "no";
  BuildControls();
  BuildExtraPanel();
  BuildMenus();
  ConnectPreview();
  ConnectFields();
  ConnectOptions();
  Fill([this] {
    EnableCharacterControls(false);
    EntryReset();
  });
  project().ActionNameReply.clear();
  UpdateWindow();
}

void CharacterWindow::BuildControls() {
  setWindowTitle(UiText(342));
  // There is no state bar: the action list chooses the action.
  stateBar().hide();
  frameBar().setObjectName("Panel2");
  stateLabel_->setText(UiText(343));
  stateLabel_->setObjectName("Label2");
  stateLabel_->adjustSize();
  frameLabel_->setObjectName("Label1");

  aktionbox_ = new QComboBox(this);
  aktionbox_->setObjectName("aktionbox");
  // The list starts with the names a new character has. Its 36 items stay for the life of the
  // window; ShowActionNames later changes their texts in place.
  aktionbox_->addItems(ToQt(ActionNames(nullptr)));
  aktionbox_->setMaxVisibleItems(12);
  aktionbox_->setFixedWidth(156);
  button1_ = new QPushButton(UiText(345), this);
  button1_->setObjectName("button1");
  button1_->setFixedHeight(14);
  button1_->adjustSize();

  widthLabel_ = new QLabel(UiText(230), this);
  widthLabel_->setObjectName("Label4");
  heightLabel_ = new QLabel(UiText(231), this);
  heightLabel_->setObjectName("Label8");
  editwidth_ = new QLineEdit("100", this);
  editwidth_->setObjectName("editwidth");
  editheight_ = new QLineEdit("100", this);
  editheight_->setObjectName("editheight");
  for (QLineEdit* field : {editwidth_, editheight_}) {
    field->setMaxLength(3);
    field->setFixedWidth(36);
  }
  colourLabel_ = new QLabel(UiText(344), this);
  colourLabel_->setObjectName("Label5");
  shape3_ = new ColourSwatch(this);
  shape3_->setObjectName("Shape3");
  shape3_->SetColour(QColor(0, 128, 0));

  groupBox_ = new QGroupBox(UiText(241) + "/" + UiText(241), this);
  groupBox_->setObjectName("GroupBox1");
  // The preview is a child of the group box and the two markers are children of the preview, so
  // marker positions are box coordinates and the markers are clipped at the preview's edge.
  preview_ = new BoxPreview(groupBox_);
  image3_ = new PreviewMarker(PreviewMarker::Kind::Footpoint, preview_);
  image3_->setObjectName("Image3");
  image3_->setToolTip(UiText(337));
  // The cross is 21 wide, so at x = -110 it lies wholly left of the preview and stays unseen until
  // PlaceMarks puts it on a footpoint.
  image3_->move(-110, 0);
  image4_ = new PreviewMarker(PreviewMarker::Kind::Alignment, preview_);
  image4_->setObjectName("Image4");
  image4_->setToolTip(UiText(543));
  image4_->move(mark_.x, mark_.y);
  image4_->hide();
  bitbtn1_ = new QToolButton(this);
  bitbtn1_->setObjectName("BitBtn1");
  bitbtn1_->setText("+");
  bitbtn1_->setToolTip(UiText(543));

  walkSpeedLabel_ = new QLabel(UiText(346), this);
  walkSpeedLabel_->setObjectName("Label9");
  // The label has the narrow column right of the preview to itself.
  QFont small = walkSpeedLabel_->font();
  small.setPointSizeF(small.pointSizeF() * 0.8);
  walkSpeedLabel_->setFont(small);
  walkspeed_ = new QComboBox(this);
  walkspeed_->setObjectName("walkspeed");
  // Index 0 is speed 1, hence the +1 and -1 in ConnectOptions and ShowOptions.
  for (int n = 1; n <= 9; ++n) walkspeed_->addItem(QString::number(n));
  walkspeed_->setFixedWidth(44);
  button2_ = new QPushButton(extraShown_ ? "x" : "v", this);
  button2_->setObjectName("Button2");
  button2_->setFixedSize(17, 17);
  for (QWidget* w : std::initializer_list<QWidget*>{widthLabel_, heightLabel_, colourLabel_, walkSpeedLabel_})
    w->adjustSize();
}

void CharacterWindow::BuildExtraPanel() {
  extrapanel_ = new QWidget(this);
  extrapanel_->setObjectName("extrapanel");
  fontLabel_ = new QLabel(UiText(409), extrapanel_);
  fontLabel_->setObjectName("fontlabel");
  fontLabel_->move(8, 6);
  charfont_ = new QComboBox(extrapanel_);
  charfont_->setObjectName("charfont");
  charfont_->setGeometry(8, 20, 150, 22);
  walkSoundLabel_ = new QLabel(UiText(406), extrapanel_);
  walkSoundLabel_->setObjectName("walksoundlabel");
  walkSoundLabel_->move(8, 46);
  walksound_ = new QLineEdit(extrapanel_);
  walksound_->setObjectName("walksound");
  walksound_->setGeometry(8, 60, 150, 22);
  charzoom_ = new QLineEdit("100", extrapanel_);
  charzoom_->setObjectName("charzoom");
  charzoom_->setMaxLength(3);
  charzoom_->setGeometry(166, 20, 36, 22);
  percent_ = new QLabel("%", extrapanel_);
  percent_->move(206, 24);
  dontzoom_ = new QCheckBox(UiText(407), extrapanel_);
  dontzoom_->setObjectName("dontzoom");
  dontzoom_->move(166, 46);
  leftani_ = new QCheckBox(UiText(408), extrapanel_);
  leftani_->setObjectName("leftani");
  leftani_->move(8, 92);
  memres_ = new QCheckBox(UiText(426), extrapanel_);
  memres_->setObjectName("memres");
  memres_->move(166, 92);
  ghostmode_ = new QCheckBox(UiText(548), extrapanel_);
  ghostmode_->setObjectName("ghostmode");
  ghostmode_->setToolTip(UiText(549));
  ghostmode_->move(166, 66);
  for (QWidget* w : std::initializer_list<QWidget*>{fontLabel_, walkSoundLabel_, percent_, dontzoom_, leftani_,
                                                    memres_, ghostmode_})
    w->adjustSize();
}

void CharacterWindow::BuildMenus() {
  BuildImageMenus();

  optionpopup_ = new QMenu(this);
  optionpopup_->setObjectName("optionpopup");
  // The character editor is handed the question function and returns whether the action was
  // changed; the window is refreshed by ActionChanged only after a true result.
  const auto confirm = [this](const std::string& q) { return Confirm(q); };
  auto add = [this](int text, const char* name, auto handler) {
    QAction* a = optionpopup_->addAction(UiText(text));
    // CustomizeClick looks up "renameaction" and "pasteaction" by these names and uses the result
    // unchecked, so a name changed here must be changed there too.
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, handler);
  };
  add(526, "copyaction", [this] { character_.CopyAction(); });
  add(527, "pasteaction", [this, confirm] {
    if (character_.PasteAction(confirm)) ActionChanged();
  });
  add(528, "deleteaction", [this, confirm] {
    if (character_.ResetAction(confirm)) ActionChanged();
  });
  optionpopup_->addSeparator();
  add(525, "renameaction", [this] { RenameClick(); });
  optionpopup_->addSeparator();
  add(347, "equalizesizes", [this, confirm] {
    if (character_.EqualizeSizes(confirm)) ActionChanged();
  });
  add(348, "equalizeall", [this, confirm] {
    if (character_.EqualizeActions(confirm)) ActionChanged();
  });
  optionpopup_->addSeparator();
  add(550, "backgroundcolor", [this] { PickBackground(); });
}

// Maps a flag to its check box. Ghost leaves the switch for the final return, so the function has
// a result on every path. The boxes must exist first, as it dereferences them.
QCheckBox& CharacterWindow::flagBox(CharacterEditor::Flag flag) const {
  switch (flag) {
    case CharacterEditor::Flag::NoZoom: return *dontzoom_;
    case CharacterEditor::Flag::RealLeft: return *leftani_;
    case CharacterEditor::Flag::MemResident: return *memres_;
    case CharacterEditor::Flag::Ghost: break;
  }
  return *ghostmode_;
}

void CharacterWindow::ConnectPreview() {
  BoxPreview& p = *preview_;
  // Drags are refused while no entry is shown or a test runs, and otherwise accepted only if they
  // carry something that drops as an image.
  p.accepts = [this](const QMimeData* data) {
    if (!editor().Shown() || Testing()) return false;
    const std::optional<PoolDrag> drag = PoolDragOf(data);
    return drag && MediaDropOf(*drag) == BarDrop::Image;
  };
  p.dropped = [this](const QMimeData* data, PreviewTarget target, QPoint at) {
    const std::optional<PoolDrag> drag = PoolDragOf(data);
    if (!drag) return;
    // A character's box never takes a picture's size.
    editor().DropOnPreview(target, drag->text, {at.x(), at.y()}, false,
                           [this](const std::string& q) { return Confirm(q); });
    ShowCurrentFrame();
    RedrawBars();
    QueueCacheMessages();
  };
  p.imagePressed = [this](int slot, QMouseEvent* e) { ImagePressed(slot, e); };
  p.imageMoved = [this](int slot, QMouseEvent* e) { ImageMoved(slot, e); };
  // A press on the empty box clears the selection in the window and in the preview together, then
  // gives the preview the keyboard focus so that key presses reach it.
  p.boxPressed = [this](QMouseEvent*) {
    if (!editor().Shown()) return;
    StopTest();
    selected_ = 0;
    preview_->Select(0);
    preview_->setFocus(Qt::MouseFocusReason);
  };
  p.doubleClicked = [this] { PickBackground(); };
  p.keyPressed = [this](QKeyEvent* e) { PreviewKey(e); };
  image3_->pressed = [this](QMouseEvent* e) {
    if (!editor().Shown()) return;
    StopTest();
    MarkerPressed(e);
  };
  image3_->moved = [this](QMouseEvent* e) { CrossMoved(e); };
  // The alignment mark's place is kept in mark_ and not in the character, so unlike the cross it
  // can be dragged with no entry shown.
  image4_->pressed = [this](QMouseEvent* e) { MarkerPressed(e); };
  image4_->moved = [this](QMouseEvent* e) { MarkMoved(e); };
  connect(bitbtn1_, &QToolButton::clicked, this, [this] { image4_->setVisible(!image4_->isVisible()); });
}

void CharacterWindow::ConnectFields() {
  // QComboBox::activated is sent for a choice by the user, not for setCurrentIndex, so ShowRequest
  // and BeforeMailbox can set the index without running ActionChosen.
  connect(aktionbox_, &QComboBox::activated, this, &CharacterWindow::ActionChosen);
  for (QLineEdit* field : {editwidth_, editheight_}) {
    connect(field, &QLineEdit::textEdited, this, [this, field] { SizeTyped(field); });
    // Enter or leaving either field applies width and height together, as ApplySize reads both.
    connect(field, &QLineEdit::editingFinished, this, &CharacterWindow::ApplySize);
  }
  connect(button1_, &QPushButton::clicked, this, &CharacterWindow::CustomizeClick);
  connect(button2_, &QPushButton::clicked, this, &CharacterWindow::ExtraToggleClick);
}

// Connects the options to character_. The combo boxes' currentIndexChanged, textChanged and
// toggled also fire when code sets a value, which is why ShowRequest calls ShowOptions inside
// Fill.
void CharacterWindow::ConnectOptions() {
  shape3_->pressed = [this] {
    if (!character_.Shown()) return;
    const QColor colour = chooseColour(shape3_->colour());
    if (!colour.isValid()) return;
    character_.SetTextColor(ToTextColor(colour));
    shape3_->SetColour(colour);
  };
  connect(walkspeed_, &QComboBox::currentIndexChanged, this, [this](int i) { character_.SetWalkSpeed(i + 1); });
  connect(charfont_, &QComboBox::currentIndexChanged, this, [this](int i) { character_.SetFont(i); });
  connect(walksound_, &QLineEdit::textChanged, this,
          [this](const QString& text) { character_.SetWalkSound(ToCp1252(text)); });
  for (const CharacterEditor::Flag flag : {CharacterEditor::Flag::NoZoom, CharacterEditor::Flag::RealLeft,
                                           CharacterEditor::Flag::MemResident, CharacterEditor::Flag::Ghost})
    connect(&flagBox(flag), &QCheckBox::toggled, this, [this, flag](bool on) { character_.SetFlag(flag, on); });
  // textEdited is not sent by setText, so ZoomTyped can rewrite the field without being called
  // again.
  connect(charzoom_, &QLineEdit::textEdited, this, &CharacterWindow::ZoomTyped);
  connect(charzoom_, &QLineEdit::editingFinished, this, &CharacterWindow::CompleteZoomField);
}

// Leaves out the colour swatch, whose handler checks Shown() itself, and the extra panel toggle,
// which changes only the window's layout and works without a character.
void CharacterWindow::EnableCharacterControls(bool enabled) {
  for (QWidget* w : std::initializer_list<QWidget*>{aktionbox_, button1_, widthLabel_, heightLabel_, editwidth_,
                                                    editheight_, colourLabel_, bitbtn1_, walkSpeedLabel_,
                                                    walkspeed_, fontLabel_, charfont_, walkSoundLabel_, walksound_,
                                                    charzoom_, percent_, dontzoom_, leftani_, memres_, ghostmode_})
    w->setEnabled(enabled);
}

// The editor shows the entry first, since everything after it reads the entry's values.
// UpdateWindow then sizes the preview for the box before the frame and the cross are drawn in it,
// and PullMark fits the mark to that same box.
void CharacterWindow::ShowRequest(const std::string& name) {
  StopTest();
  const int index = project().Characters.FindExact(name);
  editor().Show(index, CharacterFrames(project(), index));
  setWindowTitle(UiText(341) + FromCp1252(name) + ")");
  Fill([this] {
    EnableCharacterControls(true);
    ShowActionNames();
    aktionbox_->setCurrentIndex(0);
    ShowOptions();
    ShowActionValues();
  });
  EntryShown();
  UpdateWindow();
  ShowCurrentFrame();
  PullMark();
}

// Returns the window to its state without a character: test stopped, copied action dropped,
// controls disabled, both picture slots emptied and the cross moved out of sight, where it waits
// for the next PlaceMarks.
void CharacterWindow::ResetRequest() {
  StopTest();
  editor().Reset();
  character_.ClearClipboard();
  setWindowTitle(UiText(342));
  Fill([this] {
    EnableCharacterControls(false);
    ShowActionNames();
  });
  EntryReset();
  selected_ = 0;
  preview_->ShowImage(1, QImage(), {});
  preview_->ShowImage(2, QImage(), {});
  groupBox_->setTitle(UiText(241) + "/" + UiText(241));
  image3_->move(-110, image3_->y());
}

// Takes up a name entered through RenameClick. When ApplyActionNameReply returns false there is
// nothing to show; otherwise the names are rewritten and the list is set to the current action,
// whose index is its number less 1.
void CharacterWindow::BeforeMailbox() {
  if (!character_.ApplyActionNameReply()) return;
  Fill([this] {
    ShowActionNames();
    aktionbox_->setCurrentIndex(character_.action() - 1);
  });
}

// Starts at item 16, which is action 17: the first 16 names are UI texts and the same for every
// character, while the later ones come from extraNames.
void CharacterWindow::ShowActionNames() {
  const std::vector<std::string> names = ActionNames(character_.Shown() ? &character_.Read() : nullptr);
  for (int i = 16; i < static_cast<int>(names.size()); ++i) aktionbox_->setItemText(i, FromCp1252(names[i]));
}

// Needs a shown character, as it reads the record without a check, and must run inside the
// caller's Fill.
void CharacterWindow::ShowOptions() {
  const Rcharacter& c = character_.Read();
  shape3_->SetColour(FromTextColor(c.textColor));
  // A speed outside 1..9 selects nothing (-1) rather than a wrong number.
  walkspeed_->setCurrentIndex(c.walkSpeed >= 1 && c.walkSpeed <= 9 ? c.walkSpeed - 1 : -1);
  dontzoom_->setChecked(c.noZoom);
  leftani_->setChecked(c.realLeft);
  memres_->setChecked(c.memResident);
  ghostmode_->setChecked(c.ghost);
  charzoom_->setText(QString::number(c.startZoom));
  walksound_->setText(FromCp1252(c.walkSound));
  // The list must be rebuilt before the font is chosen, because ShownFont is given the number of
  // entries now in it.
  RebuildFontList();
  charfont_->setCurrentIndex(character_.ShownFont(charfont_->count()));
}

void CharacterWindow::ShowActionValues() {
  const BoxSize box = editor().Box();
  editwidth_->setText(QString::number(box.width));
  editheight_->setText(QString::number(box.height));
}

// Keeps the choice by its text, not its position: "3 - Small (8)" is found again wherever it now
// stands, and if that text is gone the list falls back to "Default". ShowOptions calls this from
// within ShowRequest's Fill, so Fill calls nest here.
void CharacterWindow::RebuildFontList() {
  Fill([this] {
    const QString chosen = charfont_->currentText();
    charfont_->clear();
    charfont_->addItems(ToQt(FontListEntries(project().Fonts)));
    const int again = charfont_->findText(chosen);
    charfont_->setCurrentIndex(again >= 0 ? again : 0);
  });
}

// List index 0 is state 1. The state is selected before the speed, the size fields and the frame
// are refreshed, since they are read from the current state; the window takes its new size before
// the mark is pulled into the box.
void CharacterWindow::ActionChosen(int index) {
  if (!editor().Shown()) return;
  StopTest();
  editor().SelectState(index + 1);
  ShowSpeed();
  Fill([this] { ShowActionValues(); });
  ShowCurrentFrame();
  UpdateWindow();
  RedrawBars();
  PullMark();
  QueueCacheMessages();
}

// Draws both picture slots of the current frame, each at its own offset; a slot without a picture
// gets an empty image. It also clears the selection, so a caller that wants to keep it must save
// it first, as ApplySize does.
void CharacterWindow::ShowCurrentFrame() {
  if (!editor().Shown()) return;
  const AnimFrame frame = editor().Current();
  for (int slot = 1; slot <= 2; ++slot) {
    const CachedImage* picture = editor().Picture(editor().frame(), slot);
    const FrameImage& image = frame.Slot(slot);
    preview_->ShowImage(slot, picture ? picture->image : QImage(), QPoint(image.x, image.y));
  }
  groupBox_->setTitle(ImageCaption(frame.image[0].name) + "/" + ImageCaption(frame.image[1].name));
  selected_ = 0;
  preview_->Select(0);
  PlaceMarks();
}

// The cross's corner lies 11 left of and above the footpoint: foot (60, 199) puts it at (49, 188).
// Raising image4_ last leaves the alignment mark above the cross, and both above the other
// children of the preview.
void CharacterWindow::PlaceMarks() {
  const Point foot = character_.Footpoint();
  const Point corner = CrossCornerOf(foot);
  image3_->move(corner.x, corner.y);
  image3_->setToolTip(UiText(337) + " " + QString::number(foot.x) + " / " + QString::number(foot.y));
  image3_->raise();
  image4_->raise();
}

// After a change to a smaller box the mark may lie outside it: at x = 150 with a box 100 wide it
// moves to 90. A mark already within the limit keeps its place.
void CharacterWindow::PullMark() {
  mark_ = PullMarkInto(mark_, editor().Shown() ? editor().Box() : BoxSize{100, 100});
  image4_->move(mark_.x, mark_.y);
}

// Draws the frame it is given rather than the editor's current one, and leaves the title, the
// selection and the markers alone, so that ShowCurrentFrame can restore the edited frame
// afterwards.
void CharacterWindow::ShowTestFrame(int frame) {
  const AnimFrame shown = editor().animation().Frame(editor().state(), frame);
  for (int slot = 1; slot <= 2; ++slot) {
    const CachedImage* picture = editor().Picture(frame, slot);
    const FrameImage& image = shown.Slot(slot);
    preview_->ShowImage(slot, picture ? picture->image : QImage(), QPoint(image.x, image.y));
  }
}

// Hides the selection frames and the cross for the test; TestStopped brings both back. The
// alignment mark keeps its visibility in either case.
void CharacterWindow::TestStarted() {
  preview_->ShowSelectionFrames(false);
  image3_->hide();
}

void CharacterWindow::TestStopped() {
  preview_->ShowSelectionFrames(true);
  image3_->show();
}

// The removing entry is enabled afresh for each call, according to whether the current frame holds
// anything. It is found by its object name, which must match the one given when the menu was
// built.
QMenu* CharacterWindow::FrameMenu() {
  deletemenu_->findChild<QAction*>("Entfernen2")->setEnabled(editor().Current().Filled());
  return deletemenu_;
}

std::string CharacterWindow::OwnerName() const { return project().Characters[editor().entry()].name; }

std::string CharacterWindow::StateText() const { return ActionName(character_.Read(), editor().state()); }

// Notes where inside the marker the press fell, in the marker's own coordinates. The cross and the
// alignment mark share dragOrigin_, since a single drag goes on at a time.
void CharacterWindow::MarkerPressed(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  dragOrigin_ = {at.x(), at.y()};
  selected_ = 0;
  preview_->Select(0);
}

void CharacterWindow::CrossMoved(QMouseEvent* event) {
  if (!character_.Shown() || !(event->buttons() & Qt::LeftButton)) return;
  const QPoint at = event->position().toPoint();
  // The marker moves by the cursor's distance from the press point: at x = 40, pressed at 5 and
  // now at 9, it goes to 44. The cursor is then over point 5 again, so steps do not add up.
  const Point corner =
      character_.MoveCross({image3_->x() + at.x() - dragOrigin_.x, image3_->y() + at.y() - dragOrigin_.y});
  // The widget takes the corner that MoveCross returns, not the one asked for, and the tooltip
  // reads the footpoint back, so both show what the character holds.
  image3_->move(corner.x, corner.y);
  const Point foot = character_.Footpoint();
  image3_->setToolTip(UiText(337) + " " + QString::number(foot.x) + " / " + QString::number(foot.y));
}

void CharacterWindow::MarkMoved(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) return;
  const QPoint at = event->position().toPoint();
  const BoxSize box = editor().Shown() ? editor().Box() : BoxSize{100, 100};
  // Dragged like the cross, but clamped here because no record is involved. In the 100 x 100 box
  // used without an entry, the corner stays within -11 .. 89.
  mark_ = ClampCrossCorner({image4_->x() + at.x() - dragOrigin_.x, image4_->y() + at.y() - dragOrigin_.y}, box);
  image4_->move(mark_.x, mark_.y);
}

// Non-digits are dropped before the sizes are applied, and the fields are then filled from the box
// itself, so they show the size in force rather than the text typed.
void CharacterWindow::ApplySize() {
  if (!character_.Shown()) return;
  character_.ApplySize(DigitsOnly(ToCp1252(editwidth_->text())), DigitsOnly(ToCp1252(editheight_->text())));
  Fill([this] { ShowActionValues(); });
  UpdateWindow();
  // ShowCurrentFrame clears the selection; it is saved and set again so that leaving a size field
  // does not deselect the picture being edited.
  const int selected = selected_;
  ShowCurrentFrame();
  PullMark();
  selected_ = selected;
  preview_->Select(selected);
}

void CharacterWindow::ZoomTyped() {
  // The type needs its namespace here, as inside the class ZoomTyped names this method.
  const quendrel::ZoomTyped typed = TypeZoom(ToCp1252(charzoom_->text()));
  if (FromCp1252(typed.digits) != charzoom_->text()) {
    const int cursor = charzoom_->cursorPosition();
    charzoom_->setText(FromCp1252(typed.digits));
    // Setting the text moves the cursor to the end, so it is put back, at most at the new end:
    // "1x5" with the cursor at 2 becomes "15" with the cursor still at 2.
    charzoom_->setCursorPosition(std::min(cursor, static_cast<int>(typed.digits.size())));
  }
  // While "50" is being typed, "5" stores nothing and "50" is stored at once; a lone "5" waits for
  // CompleteZoomField, which makes it 10.
  if (typed.store) character_.SetStartZoom(*typed.store);
}

void CharacterWindow::CompleteZoomField() {
  if (!character_.Shown()) return;
  const int zoom = CompleteZoom(DigitsOnly(ToCp1252(charzoom_->text())));
  Fill([this, zoom] { charzoom_->setText(QString::number(zoom)); });
  // Stored only when it differs, so passing through the field without a change does not set the
  // zoom again.
  if (character_.Read().startZoom != zoom) character_.SetStartZoom(zoom);
}

void CharacterWindow::CustomizeClick() {
  if (!character_.Shown()) return;
  // Both entries are updated just before the menu opens, as renaming depends on the current action
  // and pasting on an earlier copy.
  optionpopup_->findChild<QAction*>("renameaction")->setEnabled(character_.CanRename());
  optionpopup_->findChild<QAction*>("pasteaction")->setEnabled(character_.CanPaste());
  Popup(optionpopup_);
}

// Changes the window at once; the choice is written to the configuration in FormClose.
void CharacterWindow::ExtraToggleClick() {
  extraShown_ = !extraShown_;
  button2_->setText(extraShown_ ? "x" : "v");
  UpdateWindow();
}

void CharacterWindow::PickBackground() {
  if (!editor().Shown()) return;
  const QColor colour = chooseColour(preview_->background());
  if (colour.isValid()) preview_->SetBackground(colour);
}

// Opens the name entry for the current action, with its present name selected so that typing
// replaces it. The new name is not set here: BeforeMailbox takes it up later.
void CharacterWindow::RenameClick() {
  NameEntryDialog* entry = mainForm_.companions().texteingabe;
  if (!entry || !character_.CanRename()) return;
  StopTest();
  // The main window and this window (inside it) wait for the name; the entry enables both.
  mainForm_.setEnabled(false);
  // The callback captures the main window and not this one, so it does not depend on this window
  // still existing when the entry ends.
  MainWindow* form = &mainForm_;
  entry->AskActionName(character_.character(), character_.action(), [form] { form->EnableMainForm(); });
  entry->Edit1->setText(FromCp1252(ActionName(character_.Read(), character_.action())));
  entry->Edit1->selectAll();
}

// The refresh after a menu command has changed the action: the same steps as in ActionChosen,
// without selecting a state. The size fields and the window come before the frame, since the box
// may have changed.
void CharacterWindow::ActionChanged() {
  StopTest();
  ShowSpeed();
  Fill([this] { ShowActionValues(); });
  UpdateWindow();
  ShowCurrentFrame();
  RedrawBars();
  PullMark();
  QueueCacheMessages();
}

// Moves every control to its place for the current box, or for 100 x 100 while no entry is shown.
// Must run after each change of the box or of extraShown_, as nothing else resizes the preview.
void CharacterWindow::UpdateWindow() {
  const BoxSize box = editor().Shown() ? editor().Box() : BoxSize{100, 100};
  const CharacterWindowLayout l = LayoutCharacterWindow(box.width, box.height, extraShown_);
  stateLabel_->move(l.actionLabel);
  aktionbox_->move(l.actionList);
  button1_->move(l.customize);
  frameLabel_->move(l.frameLabel);
  frameBar().move(l.frameBar);
  widthLabel_->move(l.widthLabel);
  editwidth_->move(l.widthField);
  heightLabel_->move(l.heightLabel);
  editheight_->move(l.heightField);
  colourLabel_->move(l.colourLabel);
  shape3_->move(l.colourSwatch);
  groupBox_->setGeometry(l.groupBox);
  // The offset (2, 15) matches the group box, which the layout makes 4 wider and 17 higher than
  // the box.
  preview_->setGeometry(2, 15, box.width, box.height);
  walkSpeedLabel_->move(l.walkSpeedLabel);
  walkspeed_->move(l.walkSpeed);
  playstop().move(l.testButton);
  bitbtn1_->move(l.markToggle);
  speedLabel().move(l.speedLabel);
  speedBar().move(l.speedBar);
  button2_->move(l.extraToggle);
  extrapanel_->setGeometry(l.extraPanel);
  speedLabel().adjustSize();
  setFixedSize(l.window);
  // The surrounding MDI frame does not follow a fixed size by itself, so it is adjusted here;
  // without a parent there is nothing to adjust.
  if (parentWidget()) parentWidget()->adjustSize();
}

void CharacterWindow::showEvent(QShowEvent* event) {
  FrameWindow::showEvent(event);
  // Each activation of the window rebuilds the font list, as the fonts may have changed.
  if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()); frame && !activationHooked_) {
    // Show events can come repeatedly; the flag keeps the signal connected once, so that an
    // activation does not rebuild the list several times.
    activationHooked_ = true;
    connect(frame, &QMdiSubWindow::aboutToActivate, this, [this] {
      RedrawBars();
      RebuildFontList();
    });
  }
}

// Saves the panel's state under the key that the constructor reads, so the next window opens the
// same way.
void CharacterWindow::FormClose() {
  FrameWindow::FormClose();
  common::WriteConfigValue(kConfigFileName, mainForm_.ConfigDir(), kExtraMenuKey, extraShown_ ? "yes" : "no");
}

}  // namespace quendrel
