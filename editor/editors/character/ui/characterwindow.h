#pragma once
// The character editor "charbox": one character definition of `Characters` with its 36 actions
// (standing, walking and talking in three directions, bored, pick-up and 20 extra actions named
// by the character) of up to 30 frames, each frame up to two images placed in the action's own
// box and a frame script line. The action list `aktionbox` and the frame bar `Panel2` above the
// preview `Panel3` (the box at 1:1 in `GroupBox1`) with the footpoint cross and the alignment
// mark; the size fields, the text colour swatch, the speed track bar, the test button, the walk
// speed list and the extra panel (font, walking sound, start zoom and four flags);
// "Customize" opens the action menu (copy, paste, reset, rename, equalize, background colour).
// `CharacterRequest` names the character to show; "free" or an unknown name empties the window
// and the action clipboard.
//
// Images come from the media pool onto the preview (no fitting: an image that fills an empty
// slot takes the drop point) or onto a frame cell. Renaming goes through the name entry, whose
// accepted name comes back in ActionNameReply and is taken on the next timer tick, before the
// mailbox.
#include <functional>

#include "editor/editors/character/charactereditor.h"
#include "editor/editors/frames/ui/boxframewindow.h"
#include "editor/model/slots.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace quendrel {

class ColourSwatch;
class PreviewMarker;

class CharacterWindow : public BoxFrameWindow {
  Q_OBJECT
public:
  CharacterWindow(MainWindow& mainForm, const MdiWindowInfo& info);

  CharacterEditor& character() { return character_; }
  QGroupBox& groupBox() const { return *groupBox_; }
  QComboBox& actionList() const { return *aktionbox_; }
  QPushButton& customize() const { return *button1_; }
  QLineEdit& widthField() const { return *editwidth_; }
  QLineEdit& heightField() const { return *editheight_; }
  ColourSwatch& colourSwatch() const { return *shape3_; }
  PreviewMarker& footpointCross() const { return *image3_; }
  PreviewMarker& alignmentMark() const { return *image4_; }
  QToolButton& markToggle() const { return *bitbtn1_; }
  QComboBox& walkSpeed() const { return *walkspeed_; }
  QPushButton& extraToggle() const { return *button2_; }
  QWidget& extraPanel() const { return *extrapanel_; }
  QComboBox& fontList() const { return *charfont_; }
  QLineEdit& walkSound() const { return *walksound_; }
  QLineEdit& zoomField() const { return *charzoom_; }
  QCheckBox& flagBox(CharacterEditor::Flag flag) const;
  bool ExtraPanelShown() const { return extraShown_; }

  // The colour dialog; a test puts its own chooser in (an invalid colour is Cancel).
  std::function<QColor(const QColor& initial)> chooseColour;

  // The size fields applied (Enter or leaving a field).
  void ApplySize();
  // The start zoom field completed (Enter or leaving it).
  void CompleteZoomField();
  // A press on "Customize": the action menu, prepared, opened at the pointer.
  void CustomizeClick();
  void ExtraToggleClick();
  // The font list rebuilt, as on every activation.
  void RebuildFontList();

protected:
  void BeforeMailbox() override;
  void ShowRequest(const std::string& name) override;
  void ResetRequest() override;
  void ShowCurrentFrame() override;
  void ShowTestFrame(int frame) override;
  void TestStarted() override;
  void TestStopped() override;
  QMenu* FrameMenu() override;
  FrameLineTarget::Kind ScriptLineKind() const override { return FrameLineTarget::Kind::Character; }
  std::string OwnerName() const override;
  std::string StateText() const override;
  int StatusHint() const override { return 338; }
  void FormClose() override;
  void showEvent(QShowEvent* event) override;

private:
  void BuildControls();
  void BuildExtraPanel();
  void BuildMenus();
  void ConnectPreview();
  void ConnectFields();
  void ConnectOptions();
  void EnableCharacterControls(bool enabled);
  void ShowOptions();
  void ShowActionNames();
  void ShowActionValues();
  void ActionChosen(int index);
  void UpdateWindow();
  void PlaceMarks();
  void PullMark();
  void MarkerPressed(QMouseEvent* event);
  void CrossMoved(QMouseEvent* event);
  void MarkMoved(QMouseEvent* event);
  void ZoomTyped();
  void PickBackground();
  void RenameClick();
  // After a paste, reset or equalize: the fields, the layout, the preview and the bars.
  void ActionChanged();

  CharacterEditor character_;
  QComboBox* aktionbox_ = nullptr;
  QPushButton* button1_ = nullptr;
  QLabel* widthLabel_ = nullptr;
  QLabel* heightLabel_ = nullptr;
  QLineEdit* editwidth_ = nullptr;
  QLineEdit* editheight_ = nullptr;
  QLabel* colourLabel_ = nullptr;
  ColourSwatch* shape3_ = nullptr;
  QGroupBox* groupBox_ = nullptr;
  PreviewMarker* image3_ = nullptr;
  PreviewMarker* image4_ = nullptr;
  QToolButton* bitbtn1_ = nullptr;
  QLabel* walkSpeedLabel_ = nullptr;
  QComboBox* walkspeed_ = nullptr;
  QPushButton* button2_ = nullptr;
  QWidget* extrapanel_ = nullptr;
  QLabel* fontLabel_ = nullptr;
  QComboBox* charfont_ = nullptr;
  QLabel* walkSoundLabel_ = nullptr;
  QLineEdit* walksound_ = nullptr;
  QLineEdit* charzoom_ = nullptr;
  QLabel* percent_ = nullptr;
  QCheckBox* dontzoom_ = nullptr;
  QCheckBox* leftani_ = nullptr;
  QCheckBox* memres_ = nullptr;
  QCheckBox* ghostmode_ = nullptr;
  QMenu* optionpopup_ = nullptr;
  bool extraShown_ = true;
  bool activationHooked_ = false;
  Point mark_{20, 20};
};

}  // namespace quendrel
