/*
 * Edits the project's game settings directly: there is no working copy, and each change by the
 * user is written to project_.gamesetup at once. The helpers Check, Edit, Radio, Bar and Shape
 * create a control, connect it to one GameSettings member and record the pair in a binding list.
 * The Build functions use them once, in the constructor, to lay out the tabs. Each show runs Fill,
 * which walks the binding lists and copies the settings back into the controls with their signals
 * blocked. The OK button, Escape and the window's close button all end in Button1Click, which
 * hides the dialog only if the settings pass the check.
 */
#include "editor/ui/gamesettingsdialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>
#include <tuple>

#include "common/config/configfile.h"
#include "editor/shell/gamesetuprules.h"
#include "editor/texts/configkeys.h"
#include "editor/ui/colorshape.h"
#include "editor/ui/uimessages.h"
#include "editor/ui/uitext.h"

namespace quendrel {
namespace {

// A row of a label and a control.
void Row(QFormLayout* form, QLabel* label, QWidget* control) { form->addRow(label, control); }

// The odd size gives the picture a true middle pixel, (10, 10): both lines cross there, and the
// circle, starting at 2 and 16 wide, is centred there as well (2 + 16 / 2 = 10).
QPixmap CoinMarkerPicture() {
  QPixmap pixmap(21, 21);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setPen(QPen(Qt::red, 2));
  painter.drawEllipse(2, 2, 16, 16);
  painter.drawLine(10, 0, 10, 20);
  painter.drawLine(0, 10, 20, 10);
  return pixmap;
}

}  // namespace

GameSettingsDialog::GameSettingsDialog(Project& project, UiMessages& messages, std::filesystem::path configDir,
                       GameSetupHost& host)
    : QDialog(nullptr), project_(project), messages_(messages), configDir_(std::move(configDir)), host_(host) {
  setObjectName("gamesetup");
  setWindowTitle(UiText(277));
  // The two pickers are replaceable function members, so the code that uses them does not depend
  // on the Qt dialogs. An empty path means that the user cancelled.
  iconPicker = [this] {
    return QFileDialog::getOpenFileName(this, QString(), QString(), "Symbol (*.ico)");
  };
  colorPicker = [this](const QColor& current) -> std::optional<QColor> {
    const QColor chosen = QColorDialog::getColor(current, this);
    // QColorDialog reports a cancel as an invalid colour; it becomes nullopt here, so callers
    // never store it.
    if (!chosen.isValid()) return std::nullopt;
    return chosen;
  };

  tabs_ = new QTabWidget(this);
  tabs_->addTab(BuildGeneral(), UiText(368));
  tabs_->addTab(BuildScriptAndTaskbar(), UiText(369));
  tabs_->addTab(BuildMenuAndColors(), UiText(370));
  tabs_->addTab(BuildTextscene(), "Textscene");
  tabs_->addTab(BuildCoinInterface(), "Coin-Interface");
  // The names go by tab index, so they must follow the order of the addTab calls above.
  tabs_->widget(0)->setObjectName("TabSheet1");
  tabs_->widget(1)->setObjectName("TabSheet2");
  tabs_->widget(2)->setObjectName("TabSheet3");
  tabs_->widget(3)->setObjectName("TabSheet4");
  tabs_->widget(4)->setObjectName("TabSheet5");
  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("Button1");
  // Push buttons in a QDialog are auto-default, so Enter in a text field would otherwise press OK
  // and close the dialog.
  ok->setAutoDefault(false);
  connect(ok, &QPushButton::clicked, this, &GameSettingsDialog::Button1Click);
  setMinimumWidth(580);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_);
  layout->addWidget(ok, 0, Qt::AlignRight);
}

// ---- control helpers -------------------------------------------------------------------------

QLabel* GameSettingsDialog::Label(QWidget* parent, const char* name, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  return label;
}

QCheckBox* GameSettingsDialog::Check(QWidget* parent, const char* name, const QString& text,
                             bool GameSettings::*member, bool modifies, std::function<void()> extra) {
  auto* box = new QCheckBox(text, parent);
  box->setObjectName(name);
  // The binding lets Fill set the box from the setting, and blockable_ lets Fill do so without
  // running the handler below. A control missing from blockable_ would write settings and call
  // Modified each time the dialog is shown.
  checks_.push_back({box, member, modifies, extra});
  blockable_.push_back(box);
  connect(box, &QCheckBox::toggled, this, [this, member, modifies, extra](bool on) {
    // The setting is written before `extra` runs, because the extras take the new value from
    // project_.gamesetup and not from the box.
    project_.gamesetup.*member = on;
    if (modifies) Modified();
    if (extra) extra();
  });
  return box;
}

QLineEdit* GameSettingsDialog::Edit(QWidget* parent, const char* name, std::string GameSettings::*member) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edits_.push_back({edit, member});
  blockable_.push_back(edit);
  // Stores the text at each keystroke, converted to code page 1252. Handlers that callers connect
  // later to the same signal run after this one, since Qt calls slots in the order of connection,
  // so they find the setting already updated.
  connect(edit, &QLineEdit::textChanged, this, [this, member](const QString& text) {
    project_.gamesetup.*member = ToCp1252(text);
    Modified();
  });
  return edit;
}

QButtonGroup* GameSettingsDialog::Radio(QWidget* parent, const char* name, const QString& title, const QStringList& items,
                                int32_t GameSettings::*member, std::function<void()> extra) {
  auto* box = new QGroupBox(title, parent);
  box->setObjectName(name);
  auto* layout = new QVBoxLayout(box);
  auto* group = new QButtonGroup(box);
  for (int i = 0; i < items.size(); ++i) {
    auto* button = new QRadioButton(items[i], box);
    button->setObjectName(QString("%1_%2").arg(name).arg(i));
    // The button's id is its position in `items`, and that id is the stored value. Reordering the
    // items would change the meaning of settings already saved.
    group->addButton(button, i);
    layout->addWidget(button);
    blockable_.push_back(button);
  }
  indexes_.push_back({group, nullptr, member});
  // idToggled is emitted by the group and not by its buttons, so the group has to be blocked
  // during Fill as well.
  blockable_.push_back(group);
  connect(group, &QButtonGroup::idToggled, this, [this, member, extra](int id, bool on) {
    // Changing the selection toggles two buttons, the old one off and the new one on; only the
    // second carries the new value.
    if (!on) return;
    project_.gamesetup.*member = id;
    Modified();
    if (extra) extra();
  });
  return group;
}

QSlider* GameSettingsDialog::Bar(QWidget* parent, const char* name, int maximum, int32_t GameSettings::*member,
                         std::function<void()> extra) {
  auto* bar = new QSlider(Qt::Horizontal, parent);
  bar->setObjectName(name);
  bar->setRange(0, maximum);
  // An index binding holds either a group or a slider, and the other pointer is null; Fill tests
  // both.
  indexes_.push_back({nullptr, bar, member});
  blockable_.push_back(bar);
  connect(bar, &QSlider::valueChanged, this, [this, member, extra](int value) {
    project_.gamesetup.*member = value;
    Modified();
    if (extra) extra();
  });
  return bar;
}

ColorShape* GameSettingsDialog::Shape(QWidget* parent, const char* name, int32_t GameSettings::*member) {
  auto* shape = new ColorShape(name, parent);
  // Shapes are not added to blockable_, because SetColor emits no signal.
  colors_.push_back({shape, member});
  connect(shape, &ColorShape::pressed, this, [this, shape, member] { ShapeMouseDown(shape, member); });
  return shape;
}

// ---- tab sheets ------------------------------------------------------------------------------

QWidget* GameSettingsDialog::BuildGeneral() {
  auto* page = new QWidget;
  auto* form = new QFormLayout(page);
  auto* projectname = Edit(page, "projectname", &GameSettings::projectname);
  // Connected after the handler made in Edit, so the host is told once the new name is already in
  // the settings.
  connect(projectname, &QLineEdit::textChanged, this, [this] { host_.ProjectNameChanged(); });
  Row(form, Label(page, "Label1", UiText(278)), projectname);

  gameres_ = new QComboBox(page);
  gameres_->setObjectName("gameres");
  gameres_->addItems({UiText(280), "320x200", "320x240", "800x600 ", "1024x768"});
  blockable_.push_back(gameres_);
  // Connected only after addItems, which selects the first entry and emits this signal. Connected
  // earlier, it would run gameresChange while the dialog is being built and close the room window.
  connect(gameres_, &QComboBox::currentIndexChanged, this, &GameSettingsDialog::gameresChange);
  Label2_ = Label(page, "Label2", UiText(279));
  Row(form, Label2_, gameres_);

  form->addRow(Check(page, "noanti", UiText(451), &GameSettings::noanti));
  form->addRow(Check(page, "CheckBox4", UiText(439), &GameSettings::CheckBox4));

  auto* panel2 = new QFrame(page);
  panel2->setObjectName("Panel2");
  panel2->setFrameShape(QFrame::Panel);
  panel2->setFrameShadow(QFrame::Sunken);
  panel2->setFixedSize(56, 40);
  Image1_ = new QLabel(panel2);
  Image1_->setObjectName("Image1");
  Image1_->setGeometry(4, 4, 48, 32);  // the 32 x 32 icon, or the word "None"
  Image1_->setAlignment(Qt::AlignCenter);
  // QLabel has no click signal, so the press is caught in eventFilter.
  Image1_->installEventFilter(this);
  Row(form, Label(page, "Label10", UiText(291)), panel2);

  Row(form, Label(page, "Label11", UiText(282)), Edit(page, "loadinggfx", &GameSettings::loadinggfx));
  // The numbers are text ids for the caption and the tooltip; a hint of 0 means no tooltip.
  for (auto [name, text, hint, member] : {
           std::tuple{"textonoff", 293, 294, &GameSettings::textonoff},
           std::tuple{"itemicon", 295, 296, &GameSettings::itemicon},
           std::tuple{"groupitems", 531, 0, &GameSettings::groupitems},
           std::tuple{"commandtext", 297, 298, &GameSettings::commandtext},
       }) {
    QCheckBox* box = Check(page, name, UiText(text), member);
    if (hint) box->setToolTip(UiText(hint));
    form->addRow(box);
  }

  Edit3_ = Edit(page, "Edit3", &GameSettings::Edit3);
  Edit3_->setMaxLength(3);
  Edit3_->installEventFilter(this);
  connect(Edit3_, &QLineEdit::textChanged, this, [this](const QString& text) {
    // By now Edit's handler has stored the raw text. If "1a" is reduced to "1", setText emits
    // textChanged again and the setting becomes "1"; on that second pass the text equals its
    // filtered form, so the recursion ends.
    const QString kept = FromCp1252(KeepDigitsAndMinus(ToCp1252(text)));
    if (kept != text) Edit3_->setText(kept);
  });
  connect(Edit3_, &QLineEdit::editingFinished, this, [this] {
    if (Edit3_->text().isEmpty()) Edit3_->setText("0");
  });
  Row(form, Label(page, "Label26", UiText(402)), Edit3_);

  auto* options = new QGroupBox(UiText(414), page);
  options->setObjectName("Label19");
  auto* optionsLayout = new QVBoxLayout(options);
  // SilentDelete on the project is a copy of this setting, kept in step only by the user's
  // toggles, as Fill blocks the signal.
  QCheckBox* silentDelete = Check(options, "CheckBox1", UiText(313), &GameSettings::CheckBox1, true, [this] {
    project_.SilentDelete = project_.gamesetup.CheckBox1;
  });
  // The notice follows the user's click only, never a fill.
  connect(silentDelete, &QCheckBox::clicked, this, [this](bool on) {
    if (on) messages_.Information(UiText(276));
  });
  optionsLayout->addWidget(silentDelete);
  optionsLayout->addWidget(Check(options, "infozeile", UiText(314), &GameSettings::infozeile, true, [this] {
    project_.InfoLine = project_.gamesetup.infozeile;
  }));
  // `false` leaves out the call to Modified: this setting and the next are stored, but changing
  // them alone does not count as a change of the project.
  optionsLayout->addWidget(Check(options, "fitimage", UiText(315), &GameSettings::fitimage, false));
  optionsLayout->addWidget(Check(options, "makebackup", UiText(418), &GameSettings::makebackup, false));
  form->addRow(options);
  form->addRow(Check(page, "protect", UiText(532), &GameSettings::protect, true, [this] {
    // Switching protection on flags all four kinds of media as changed. Switching it off returns
    // here and leaves the flags as they are.
    if (!project_.gamesetup.protect) return;
    project_.ImagesChanged = project_.SoundsChanged = project_.MusicChanged = project_.MoviesChanged = true;
  }));
  return page;
}

QWidget* GameSettingsDialog::BuildScriptAndTaskbar() {
  auto* page = new QWidget;
  auto* form = new QFormLayout(page);
  auto* startskript = Edit(page, "startskript", &GameSettings::startskript);
  startskript->setToolTip(UiText(284));
  Row(form, Label(page, "Label3", UiText(283)), startskript);
  Row(form, Label(page, "Label15", UiText(281)), Edit(page, "mainscript", &GameSettings::mainscript));
  Radio(page, "screenchange", UiText(285),
        {UiText(286), UiText(287), UiText(288), UiText(289), "Shutters", "Clock", "Blend", "Blend Slow"},
        &GameSettings::screenchange);
  // Radio returns the button group, which is not a widget, so the box around the buttons is looked
  // up by its object name.
  auto* screenchange = page->findChild<QGroupBox*>("screenchange");
  screenchange->setToolTip(UiText(290));
  form->addRow(screenchange);

  auto* bedienfeld = Check(page, "bedienfeld", UiText(299), &GameSettings::bedienfeld, true, [this] { EnableTaskbar(); });
  bedienfeld->setToolTip(UiText(300));
  form->addRow(bedienfeld);
  Edit1_ = Edit(page, "Edit1", &GameSettings::Edit1);
  Edit1_->setMaxLength(3);
  // The same filter as for Edit3, but without the minus sign, so the height cannot be negative.
  connect(Edit1_, &QLineEdit::textChanged, this, [this](const QString& text) {
    const QString kept = FromCp1252(KeepDigits(ToCp1252(text)));
    if (kept != text) Edit1_->setText(kept);
  });
  connect(Edit1_, &QLineEdit::editingFinished, this, &GameSettingsDialog::NormaliseTaskbarHeight);
  auto* Label9 = Label(page, "Label9", UiText(231));
  Row(form, Label9, Edit1_);
  auto* bedienraum = Edit(page, "bedienraum", &GameSettings::bedienraum);
  auto* Label8 = Label(page, "Label8", UiText(301));
  Row(form, Label8, bedienraum);
  Radio(page, "bedienpopup", UiText(302), {UiText(304), UiText(305), UiText(306)}, &GameSettings::bedienpopup);
  auto* bedienpopup = page->findChild<QGroupBox*>("bedienpopup");
  bedienpopup->setToolTip(UiText(303));
  form->addRow(bedienpopup);
  auto* taskhide = Check(page, "taskhide", UiText(405), &GameSettings::taskhide);
  form->addRow(taskhide);
  auto* Label27 = Label(page, "Label27", UiText(461));
  auto* sides = new QWidget(page);
  auto* sidesLayout = new QHBoxLayout(sides);
  sidesLayout->setContentsMargins(0, 0, 0, 0);
  // oben and unten are radio buttons of one group, each bound to its own setting.
  auto* oben = new QRadioButton(UiText(463), sides);
  auto* unten = new QRadioButton(UiText(462), sides);
  oben->setObjectName("oben");
  unten->setObjectName("unten");
  for (auto [button, member] : {std::pair{oben, &GameSettings::oben}, std::pair{unten, &GameSettings::unten}}) {
    // A CheckBinding takes radio buttons as well as check boxes, so Fill treats these two like any
    // other box.
    checks_.push_back({button, member, true, {}});
    blockable_.push_back(button);
    // Radio buttons with the same parent exclude each other by default. A click that switches
    // sides toggles both, one off and one on, so each handler call writes its own setting and the
    // two end up opposite.
    connect(button, &QRadioButton::toggled, this, [this, member](bool on) {
      project_.gamesetup.*member = on;
      Modified();
    });
    sidesLayout->addWidget(button);
  }
  Row(form, Label27, sides);
  // The controls that EnableTaskbar switches. The bedienfeld box itself is left out, since it
  // could not be ticked again once disabled. The lists of the other switchable groups leave out
  // their box for the same reason.
  taskbarControls_ = {Edit1_, bedienraum, Label8, Label9, taskhide, Label27, oben, unten, bedienpopup};

  Row(form, Label(page, "Label18", UiText(403)), Edit(page, "anywhereobj", &GameSettings::anywhereobj));
  transany_ = Bar(page, "transany", 100, &GameSettings::transany, [this] {
    transany_->setToolTip(QString::number(transany_->value()) + " %");
  });
  Row(form, Label(page, "Label25", UiText(435)), transany_);
  return page;
}

QWidget* GameSettingsDialog::BuildMenuAndColors() {
  auto* page = new QWidget;
  auto* form = new QFormLayout(page);
  auto* colours = new QGroupBox(UiText(307), page);
  colours->setObjectName("GroupBox2");
  auto* coloursForm = new QFormLayout(colours);
  Row(coloursForm, Label(colours, "Label5", UiText(308)), Shape(colours, "bordercolor", &GameSettings::bordercolor));
  Row(coloursForm, Label(colours, "Label4", UiText(309)),
      Shape(colours, "backgroundcolor", &GameSettings::backgroundcolor));
  Row(coloursForm, Label(colours, "Label6", UiText(310)), Shape(colours, "textcolor", &GameSettings::textcolor));
  form->addRow(colours);

  form->addRow(Check(page, "CheckBox2", UiText(311), &GameSettings::CheckBox2, true, [this] { EnableCustomMenu(); }));
  auto* Label12 = Label(page, "Label12", UiText(312));
  auto* Edit2 = Edit(page, "Edit2", &GameSettings::Edit2);
  Row(form, Label12, Edit2);
  customMenuControls_ = {Label12, Edit2};

  auto* Label22 = Label(page, "Label22", UiText(241));
  // Pairs the label with the setting that it describes. ShowFadeTexts refreshes the labels of all
  // the pairs, so the three fade sliders can share it.
  fadeLabels_.push_back({Label22, &GameSettings::fadebarmenu});
  Row(form, Label(page, "Label21", UiText(467)),
      Bar(page, "fadebarmenu", 2000, &GameSettings::fadebarmenu, [this] { ShowFadeTexts(); }));
  form->addRow(QString(), Label22);
  Row(form, Label(page, "Label13", UiText(371)), Shape(page, "offtextcolor", &GameSettings::offtextcolor));
  Row(form, Label(page, "Label14", UiText(372)), Shape(page, "infotextcolor", &GameSettings::infotextcolor));
  Row(form, Label(page, "Label7", UiText(316)), Shape(page, "targacolor", &GameSettings::targacolor));
  return page;
}

QWidget* GameSettingsDialog::BuildTextscene() {
  auto* page = new QWidget;
  auto* form = new QFormLayout(page);
  Radio(page, "textscene_style", "Style", {"Solid", "50% Transparent", "Additive", "None"},
        &GameSettings::textscene_style);
  Radio(page, "textscene_border", "Border", {"Rectangles", "Lines", "Box", "None"}, &GameSettings::textscene_border);
  auto* styles = new QWidget(page);
  auto* stylesLayout = new QHBoxLayout(styles);
  stylesLayout->setContentsMargins(0, 0, 0, 0);
  // Adding the boxes to this layout makes `styles` their parent, which puts them side by side in a
  // single row of the form.
  stylesLayout->addWidget(page->findChild<QGroupBox*>("textscene_style"));
  stylesLayout->addWidget(page->findChild<QGroupBox*>("textscene_border"));
  form->addRow(styles);

  auto* Label24 = Label(page, "Label24", UiText(241));
  fadeLabels_.push_back({Label24, &GameSettings::scenefadebar});
  Row(form, Label(page, "Label20", UiText(425)),
      Bar(page, "scenefadebar", 2000, &GameSettings::scenefadebar, [this] { ShowFadeTexts(); }));
  form->addRow(QString(), Label24);
  Row(form, Label(page, "Label32", "Area :"), Shape(page, "textscene_area", &GameSettings::textscene_area));
  Row(form, Label(page, "Label33", "Selected :"), Shape(page, "textscene_selected", &GameSettings::textscene_selected));
  Row(form, Label(page, "Label34", "Border :"), Shape(page, "textscene_bcolor", &GameSettings::textscene_bcolor));
  Row(form, Label(page, "Label35", "Text :"), Shape(page, "Shape1", &GameSettings::Shape1));
  Radio(page, "RadioGroup1", "Choices", {"Text", "Symbol"}, &GameSettings::RadioGroup1, [this] {
    // The id is 0 for "Text" and 1 for "Symbol", so MultipleChoice becomes true for symbols.
    project_.MultipleChoice = project_.gamesetup.RadioGroup1 != 0;
  });
  form->addRow(page->findChild<QGroupBox*>("RadioGroup1"));
  form->addRow(Check(page, "CheckBox3", UiText(422), &GameSettings::CheckBox3, true, [this] { EnableTextsceneImage(); }));
  auto* Texts = Label(page, "Texts", UiText(423));
  auto* textscenebg = Edit(page, "textscenebg", &GameSettings::textscenebg);
  Row(form, Texts, textscenebg);
  textsceneImageControls_ = {Texts, textscenebg};
  return page;
}

QWidget* GameSettingsDialog::BuildCoinInterface() {
  auto* page = new QWidget;
  auto* form = new QFormLayout(page);
  form->addRow(Check(page, "CheckBox5", UiText(465), &GameSettings::CheckBox5, true, [this] { CheckBox5Click(); }));
  auto* Label28 = Label(page, "Label28", UiText(466));
  auto* coinroom = Edit(page, "coinroom", &GameSettings::coinroom);
  Row(form, Label28, coinroom);
  auto* CheckBox6 = Check(page, "CheckBox6", UiText(468), &GameSettings::CheckBox6);
  form->addRow(CheckBox6);
  auto* Label29 = Label(page, "Label29", UiText(467));
  auto* coinfadebar = Bar(page, "coinfadebar", 2000, &GameSettings::coinfadebar, [this] { ShowFadeTexts(); });
  Row(form, Label29, coinfadebar);
  auto* Label31 = Label(page, "Label31", UiText(241));
  fadeLabels_.push_back({Label31, &GameSettings::coinfadebar});
  form->addRow(QString(), Label31);
  auto* Label30 = Label(page, "Label30", "Center :");
  auto* panel6 = new QFrame(page);
  panel6->setObjectName("Panel6");
  panel6->setFrameShape(QFrame::Box);
  panel6->setFixedSize(200, 150);
  Image3_ = new QLabel(panel6);
  Image3_->setObjectName("Image3");
  Image3_->setFixedSize(21, 21);
  Image3_->setPixmap(CoinMarkerPicture());
  // The marker is dragged with the mouse, which eventFilter handles.
  Image3_->installEventFilter(this);
  Row(form, Label30, panel6);
  coinControls_ = {Label28, coinroom, CheckBox6, Label29, Label30, Label31, coinfadebar};
  return page;
}

// ---- showing -----------------------------------------------------------------------------------

void GameSettingsDialog::Fill() {
  // The blockers last until the end of the function. Without them, filling would run the users'
  // handlers: Modified would be called, the room window could be closed and the coin notice could
  // appear.
  std::vector<QSignalBlocker> blockers;
  blockers.reserve(blockable_.size());
  for (QObject* o : blockable_) blockers.emplace_back(o);
  const GameSettings& s = project_.gamesetup;
  for (const CheckBinding& b : checks_) b.box->setChecked(s.*b.member);
  for (const EditBinding& b : edits_) b.edit->setText(FromCp1252(s.*b.member));
  for (const IndexBinding& b : indexes_) {
    // A slider limits what it is given to its range: a stored 2500 on a bar that ends at 2000 is
    // shown as 2000, while the setting stays 2500 because the signal is blocked.
    if (b.slider) b.slider->setValue(s.*b.member);
    if (b.group) {
      // button() returns null for a value that no button stands for; the selection is then left
      // alone.
      if (QAbstractButton* button = b.group->button(s.*b.member)) button->setChecked(true);
    }
  }
  for (const ColorBinding& b : colors_) b.shape->SetColor(s.*b.member);
  // A value out of range, such as -1, is shown as the first entry; the setting itself is not
  // touched.
  gameres_->setCurrentIndex(s.gameres >= 0 && s.gameres < kResolutionCount ? s.gameres : 0);
  // From here on Fill does by hand what the blocked handlers would have done: tooltip, enabled
  // states, fade texts, icon and marker follow the settings just shown.
  transany_->setToolTip(QString::number(s.transany) + " %");
  EnableTaskbar();
  EnableCustomMenu();
  EnableTextsceneImage();
  EnableCoinInterface();
  ShowFadeTexts();
  ShowIcon();
  PlaceCoinMarker();
}

void GameSettingsDialog::FormActivate() {
  // The resolution can be chosen only while the game pool has at most five nodes: with 5 the box
  // is enabled, with 6 it is greyed together with its label. The count is taken at each show, not
  // while the dialog is open.
  const bool empty = host_.GamePoolNodeCount() <= 5;
  gameres_->setEnabled(empty);
  Label2_->setEnabled(empty);
}

void GameSettingsDialog::showEvent(QShowEvent* event) {
  // Filling at each show picks up settings that changed while the dialog was hidden. It comes
  // before the base call, so the controls are right when the show event is passed on.
  Fill();
  FormActivate();
  QDialog::showEvent(event);
}

void GameSettingsDialog::EnableTaskbar() {
  for (QWidget* w : taskbarControls_) w->setEnabled(project_.gamesetup.bedienfeld);
}

void GameSettingsDialog::EnableCustomMenu() {
  for (QWidget* w : customMenuControls_) w->setEnabled(project_.gamesetup.CheckBox2);
}

void GameSettingsDialog::EnableTextsceneImage() {
  for (QWidget* w : textsceneImageControls_) w->setEnabled(project_.gamesetup.CheckBox3);
}

void GameSettingsDialog::EnableCoinInterface() {
  for (QWidget* w : coinControls_) w->setEnabled(project_.gamesetup.CheckBox5);
  // The marker is not in coinControls_, and it is hidden instead of greyed.
  Image3_->setVisible(project_.gamesetup.CheckBox5);
}

void GameSettingsDialog::ShowFadeTexts() {
  for (const auto& [label, member] : fadeLabels_) label->setText(UiText(FadeTimeText(project_.gamesetup.*member)));
}

void GameSettingsDialog::ShowIcon() {
  const QPixmap icon(FromCp1252(project_.GameIconFile));
  // An icon file that is set but cannot be loaded is treated like no icon: the label shows the
  // word instead of a picture.
  if (project_.GameIconFile.empty() || icon.isNull()) {
    Image1_->setPixmap(QPixmap());
    Image1_->setText(UiText(292));
    return;
  }
  // Keeps the proportions inside 32 x 32: a 64 x 32 picture becomes 32 x 16.
  Image1_->setPixmap(icon.scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// The stored position is relative to the panel, as the marker is a child of it.
void GameSettingsDialog::PlaceCoinMarker() { Image3_->move(project_.gamesetup.Image3Left, project_.gamesetup.Image3Top); }

// ---- changes by the user -----------------------------------------------------------------------

void GameSettingsDialog::gameresChange(int index) {
  // The qualified name calls the free function; without it, the name would mean this member.
  // HiResFlag is remembered until OK, where it helps to decide whether the resolution notice is
  // due.
  if (quendrel::gameresChange(project_, index)) HiResFlag = true;
  host_.CloseMdiChildByName("room");
}

void GameSettingsDialog::NormaliseTaskbarHeight() {
  const QString height = FromCp1252(quendrel::NormaliseTaskbarHeight(ToCp1252(Edit1_->text()), project_.GameHeight));
  // Writing the field makes its handler store the height and call Modified, so it is done only
  // when the text really differs.
  if (height != Edit1_->text()) Edit1_->setText(height);
}

void GameSettingsDialog::CheckBox5Click() {
  EnableCoinInterface();
  if (!project_.gamesetup.CheckBox5) return;
  // The notice is shown once per configuration folder: the answer is written to the config file
  // after the first time, so later ticks find it and stay quiet.
  if (common::ReadConfigValue(kConfigFileName, configDir_, kKeyCoinInfo) != kValueYes) {
    messages_.Information(UiText(469));
    common::WriteConfigValue(kConfigFileName, configDir_, kKeyCoinInfo, kValueYes);
  }
}

void GameSettingsDialog::Image1Click() {
  const QString path = iconPicker ? iconPicker() : QString();
  if (path.isEmpty()) return;
  Modified();
  project_.GameIconFile = ToCp1252(path);
  ShowIcon();
  // The chosen path is kept even when the picture cannot be loaded; ShowIcon has then already put
  // up the word, and the message tells the user why.
  if (QPixmap(path).isNull()) messages_.Error(path + ": the icon file cannot be read.");
}

void GameSettingsDialog::ShapeMouseDown(ColorShape* shape, int32_t GameSettings::*member) {
  Modified();
  if (!colorPicker) return;
  const std::optional<QColor> chosen = colorPicker(ColorFromWindows(shape->Color()));
  if (!chosen) return;
  // The picker works with QColor and the settings with packed values: (255, 128, 0) is stored as
  // 255 + 128 * 256 = 33023. The shape is then set from the stored value, so both agree.
  project_.gamesetup.*member = WindowsFromColor(*chosen);
  shape->SetColor(project_.gamesetup.*member);
}

bool GameSettingsDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Image1_ && event->type() == QEvent::MouseButtonPress) {
    Image1Click();
    return true;
  }
  if (watched == Edit3_ && event->type() == QEvent::KeyPress && Edit3_->text().isEmpty()) {
    // The event is not consumed: the key goes on to the field, which now holds "0" instead of
    // nothing.
    Edit3_->setText("0");
  }
  if (watched == Image3_) {
    if (event->type() == QEvent::MouseButtonPress) {
      Modified();
      // Kept in the marker's own coordinates, as the point by which it was gripped.
      markerPress_ = static_cast<QMouseEvent*>(event)->position().toPoint();
      return true;
    }
    if (event->type() == QEvent::MouseMove) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (!(mouse->buttons() & Qt::LeftButton)) return true;
      // The position is relative to the marker, which moves along, so the difference is the step
      // since the last move and not the whole way. Gripped at x = 10 with Left = 50, a move to x =
      // 13 gives 53; the pointer is then at 10 again, and 2 more pixels give 55, as long as the
      // clamp allows it.
      const QPoint delta = mouse->position().toPoint() - markerPress_;
      GameSettings& s = project_.gamesetup;
      s.Image3Top = ClampCoinMarkerTop(s.Image3Top + delta.y());
      s.Image3Left = ClampCoinMarkerLeft(s.Image3Left + delta.x());
      PlaceCoinMarker();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// ---- leaving -----------------------------------------------------------------------------------

void GameSettingsDialog::Button1Click() {
  // Copied before the check, so the project has the current loading image even when the dialog
  // stays open.
  project_.LoadingImage = project_.gamesetup.loadinggfx;
  // Escape and the window's close button do not take the focus from the height field, so
  // editingFinished may not have run. The normalised text reaches the settings through the field's
  // handler, and it must do so before they are checked.
  NormaliseTaskbarHeight();
  // Zero means that the settings pass; another value is the id of the text to show. The dialog
  // then stays open for the user to correct them.
  if (const int error = GameSetupCheck(project_.gamesetup)) {
    messages_.Error(UiText(error));
    return;
  }
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without a screen the width passed on is 0.
  const int screenWidth = screen ? screen->geometry().width() : 0;
  if (HiResNoticeDue(project_.gamesetup.gameres, HiResFlag, screenWidth)) messages_.Information(UiText(274));
  hide();
  // The host is told last, when the dialog is already hidden.
  host_.GameSetupClosed();
}

void GameSettingsDialog::closeEvent(QCloseEvent* event) {
  // The window must not close by itself, because the check may fail; Button1Click hides it when
  // the settings pass.
  event->ignore();
  Button1Click();
}

// QDialog calls this for Escape. The base version is not called, as it would hide the dialog
// without the check.
void GameSettingsDialog::reject() { Button1Click(); }

}  // namespace quendrel
