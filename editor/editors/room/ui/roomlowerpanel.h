#pragma once
// The room editor's lower panel `Panel1` (115 pixels high) with its controls, named as in the
// window's form: the object panel `objbox`, the character panel `charbox`, the room size track
// bars, the zoom factor box, the double-walkmap box, the position mini-map with the size label,
// and the effect-shape tabs `fxtab` (over the two instance panels, shown only in FX-shape mode).
// The panel only builds and places the controls; the window fills them and handles them.
#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabBar;

namespace quendrel {

class RoomMiniMap;

class RoomLowerPanel : public QWidget {
  Q_OBJECT
public:
  static constexpr int Height = 115;
  explicit RoomLowerPanel(QWidget* parent);

  // The object panel.
  QGroupBox* objbox;
  QLabel* Label1;
  QLabel* instlabel;
  QCheckBox* objlocked;
  QLabel* Label2;
  QComboBox* ComboBox1;  // state "0".."10"
  QGroupBox* darstellung;
  QButtonGroup* darstellungItems;  // ids 0 back, 1 middle, 2 front
  QPushButton* Button1;

  // The character panel.
  QGroupBox* charbox;
  QLabel* Label4;
  QLabel* charinst;
  QCheckBox* charlocked;
  QLabel* Label5;
  QWidget* Panel4;
  QRadioButton* RadioButton10;  // top: back (2)
  QRadioButton* RadioButton9;   // left: left (4)
  QRadioButton* RadioButton11;  // right: right (3)
  QRadioButton* RadioButton12;  // bottom: front (1)
  QButtonGroup* directionItems;  // ids are the directions 1..4
  QCheckBox* CheckBox2;          // "Unmoveable"
  QPushButton* Button2;
  QPushButton* snapto;

  // Room size, zoom factor and grid.
  QLabel* Label7;
  QSlider* roomwidth;
  QLabel* Label8;
  QSlider* roomheight;
  QLabel* Label3;
  QLabel* Label6;
  QComboBox* zoomfactor;  // "1".."9"
  QCheckBox* doublewalkmap;
  RoomMiniMap* Panel2;
  QLabel* reslabel;

  // The effect-shape tabs and their controls.
  QWidget* fxtab;
  QTabBar* fxtabs;  // "FX Shape 1".."FX Shape 3"
  QCheckBox* activateshape;
  QLabel* Label9;
  QComboBox* fxstyles;
  QLabel* Label11;
  QSlider* TrackBar1;  // strength 0..255
  QCheckBox* CheckBox1;
  QLabel* Label12;
  QWidget* Panel3;
  QLabel* frontchar;
  QLabel* backchar;
  QLabel* Label10;
  QLineEdit* fxroom;
};

}  // namespace quendrel
