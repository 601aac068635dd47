/*
 * Builds the room editor's lower panel as a fixed pixel layout: the object box, the character box,
 * the room size and view controls, and an effects page lying over the two boxes. Small helpers
 * create each control, name it and place it relative to its parent, which also owns it. The
 * constructor fills in texts, ranges and button ids, but no project values, so the controls start
 * in a neutral state.
 */
#include "editor/editors/room/ui/roomlowerpanel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>

#include "editor/editors/room/roomsize.h"
#include "editor/editors/room/ui/roomminimap.h"
#include "editor/ui/uitext.h"

namespace quendrel {
namespace {

template <class W, class... Args>
W* Make(QWidget* parent, const char* name, QRect at, Args&&... args) {
  // The parent goes last because the Qt constructors used here take it after their own arguments,
  // such as a text or an orientation.
  auto* w = new W(std::forward<Args>(args)..., parent);
  w->setObjectName(name);
  w->setGeometry(at);
  return w;
}

QLabel* Label(QWidget* parent, const char* name, QRect at, const QString& text) {
  return Make<QLabel>(parent, name, at, text);
}

QSlider* Slider(QWidget* parent, const char* name, QRect at, int low, int high) {
  auto* s = Make<QSlider>(parent, name, at, Qt::Horizontal);
  s->setRange(low, high);
  return s;
}

// Item i shows the number from + i. An index therefore equals the number in a list starting at 0,
// and is one less in a list starting at 1.
QComboBox* Numbers(QWidget* parent, const char* name, QRect at, int from, int to) {
  auto* box = Make<QComboBox>(parent, name, at);
  for (int n = from; n <= to; ++n) box->addItem(QString::number(n));
  return box;
}

}  // namespace

RoomLowerPanel::RoomLowerPanel(QWidget* parent) : QWidget(parent) {
  setObjectName("Panel1");
  setFixedHeight(Height);
  // Set on the panel before the children exist; they inherit it, so the fixed rectangles are
  // filled with 8 point text.
  QFont small = font();
  small.setPointSizeF(8);
  setFont(small);

  objbox = Make<QGroupBox>(this, "objbox", {2, 0, 218, 113}, UiText(30));
  Label1 = Label(objbox, "Label1", {6, 16, 84, 16}, UiText(220));
  instlabel = Label(objbox, "instlabel", {90, 16, 124, 16}, QString());
  instlabel->setStyleSheet("font-weight: bold;");
  objlocked = Make<QCheckBox>(objbox, "objlocked", {6, 34, 80, 20}, UiText(221));
  Label2 = Label(objbox, "Label2", {96, 36, 40, 16}, UiText(225));
  ComboBox1 = Numbers(objbox, "ComboBox1", {140, 33, 60, 20}, 0, 10);
  darstellung = Make<QGroupBox>(objbox, "darstellung", {6, 55, 206, 34}, UiText(226));
  darstellungItems = new QButtonGroup(darstellung);
  darstellungItems->setObjectName("darstellungItems");
  for (int i = 0; i < 3; ++i) {
    // The three texts have consecutive numbers, and steps of 66 pixels put the buttons at 6, 72
    // and 138. The name stays empty here because the next line builds it from the index.
    auto* item = Make<QRadioButton>(darstellung, "", {6 + i * 66, 14, 64, 18}, UiText(227 + i));
    item->setObjectName(QString("darstellung%1").arg(i));
    // The explicit id makes the group's checked id equal the position, 0 to 2.
    darstellungItems->addButton(item, i);
  }
  Button1 = Make<QPushButton>(objbox, "Button1", {6, 90, 110, 20}, UiText(224));

  charbox = Make<QGroupBox>(this, "charbox", {222, 0, 196, 113}, UiText(31));
  Label4 = Label(charbox, "Label4", {6, 16, 84, 16}, UiText(220));
  charinst = Label(charbox, "charinst", {90, 16, 102, 16}, QString());
  charinst->setStyleSheet("font-weight: bold;");
  charlocked = Make<QCheckBox>(charbox, "charlocked", {6, 34, 90, 20}, UiText(221));
  CheckBox2 = Make<QCheckBox>(charbox, "CheckBox2", {6, 54, 90, 20}, UiText(223));
  Label5 = Label(charbox, "Label5", {100, 40, 34, 16}, UiText(222));
  // A container of its own for four buttons laid out as a cross.
  Panel4 = Make<QWidget>(charbox, "Panel4", {134, 32, 58, 56});
  RadioButton10 = Make<QRadioButton>(Panel4, "RadioButton10", {20, 0, 18, 18});
  RadioButton9 = Make<QRadioButton>(Panel4, "RadioButton9", {2, 19, 18, 18});
  RadioButton11 = Make<QRadioButton>(Panel4, "RadioButton11", {38, 19, 18, 18});
  RadioButton12 = Make<QRadioButton>(Panel4, "RadioButton12", {20, 38, 18, 18});
  directionItems = new QButtonGroup(Panel4);
  directionItems->setObjectName("directionItems");
  // The ids run bottom 1, top 2, right 3, left 4, which is neither the creation order nor the
  // order of the names. Code reading the checked id depends on this mapping.
  directionItems->addButton(RadioButton12, 1);
  directionItems->addButton(RadioButton10, 2);
  directionItems->addButton(RadioButton11, 3);
  directionItems->addButton(RadioButton9, 4);
  // An exclusive group starts with nothing checked, so this gives it a valid id from the
  // beginning.
  RadioButton12->setChecked(true);
  Button2 = Make<QPushButton>(charbox, "Button2", {6, 90, 88, 20}, UiText(224));
  snapto = Make<QPushButton>(charbox, "snapto", {98, 90, 94, 20}, QStringLiteral("Snap to Walkmap"));

  Label7 = Label(this, "Label7", {424, 2, 90, 14}, UiText(230));
  roomwidth = Slider(this, "roomwidth", {424, 16, 90, 18}, kRoomWidthMin, kRoomWidthMax);
  Label8 = Label(this, "Label8", {424, 36, 90, 14}, UiText(231));
  // The height limits depend on the project's GameRows, which the constructor does not receive; 24
  // to 48 is the range for 24 rows.
  roomheight = Slider(this, "roomheight", {424, 50, 90, 18}, 24, 48);
  Label3 = Label(this, "Label3", {424, 72, 40, 18}, QStringLiteral("Zoom"));
  // Starts at 1, so the item index is the zoom factor less 1, as ZoomFactorIndex and
  // SetZoomFactorIndex count it.
  zoomfactor = Numbers(this, "zoomfactor", {462, 70, 40, 20}, 1, 9);
  Label6 = Label(this, "Label6", {504, 72, 12, 18}, QStringLiteral("%"));
  doublewalkmap = Make<QCheckBox>(this, "doublewalkmap", {512, 90, 126, 20}, UiText(483));
  Panel2 = new RoomMiniMap(this);
  Panel2->move(516, 4);
  reslabel = Label(this, "reslabel", {516, 68, 122, 18}, QString());
  reslabel->setStyleSheet("color: red; font-weight: bold;");

  // Spans x 2 to 418, exactly the width of the object and character boxes together. Being created
  // after them, it is stacked above them.
  fxtab = Make<QWidget>(this, "fxtab", {2, 0, 416, 113});
  // A plain child widget paints no background by default, so the boxes beneath would show through.
  fxtab->setAutoFillBackground(true);
  fxtabs = Make<QTabBar>(fxtab, "fxtabs", {0, 0, 416, 22});
  // The labels count from 1 while the tab bar's own indexes count from 0, so the tab labelled 3
  // has index 2.
  for (int k = 1; k <= 3; ++k) fxtabs->addTab(UiText(480) + " " + QString::number(k));
  activateshape = Make<QCheckBox>(fxtab, "activateshape", {6, 26, 90, 20}, UiText(476));
  Label9 = Label(fxtab, "Label9", {100, 28, 70, 16}, UiText(477));
  fxstyles = Make<QComboBox>(fxtab, "fxstyles", {170, 26, 110, 20});
  // The order of this list fixes the style indexes: text 544 is index 2 although its number does
  // not follow on.
  for (int text : {478, 479, 544}) fxstyles->addItem(UiText(text));
  Label11 = Label(fxtab, "Label11", {6, 50, 274, 16}, UiText(481));
  TrackBar1 = Slider(fxtab, "TrackBar1", {6, 66, 274, 18}, 0, 255);
  CheckBox1 = Make<QCheckBox>(fxtab, "CheckBox1", {6, 88, 200, 20}, UiText(482));
  Label10 = Label(fxtab, "Label10", {210, 91, 40, 16}, UiText(29) + " :");
  fxroom = Make<QLineEdit>(fxtab, "fxroom", {250, 89, 60, 20});
  Label12 = Label(fxtab, "Label12", {290, 26, 60, 16}, QStringLiteral("Position :"));
  Panel3 = Make<QWidget>(fxtab, "Panel3", {316, 44, 96, 66});
  // The selector limits the background to this widget; without it the rule would also reach the
  // labels inside.
  Panel3->setStyleSheet("QWidget#Panel3 { background: rgb(80, 80, 96); }");
  backchar = Make<QLabel>(Panel3, "backchar", {18, 24, 16, 30});
  backchar->setStyleSheet("background: rgb(150, 150, 170);");
  frontchar = Make<QLabel>(Panel3, "frontchar", {40, 6, 16, 30});
  frontchar->setStyleSheet("background: rgb(230, 230, 240);");
  // An explicit hide keeps the page hidden when the panel itself is shown, so the two boxes are
  // visible until the page is shown on its own.
  fxtab->hide();
}

}  // namespace quendrel
