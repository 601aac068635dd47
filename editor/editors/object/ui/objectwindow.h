#pragma once
// The object editor "objbox": one object definition of `Objects` with its 10 states of up to 30
// frames, each frame up to two images placed in the object's box and a frame script line. The
// state bar `Panel1` and the frame bar `Panel2` above the preview `Panel3` (the box at 1:1 in
// `GroupBox1`), the size fields `editwidth` and `editheight`, the speed track bar, the test
// button and "Lighten Object" (`effectadd`). `ObjectRequest` names the object to show; "free"
// or an unknown name empties the window.
//
// Images come from the media pool by drag and drop onto the preview (which slot they fill
// follows PlanPreviewDrop; "Fit Images" gives an empty object the first picture's size) or onto
// a frame cell; sounds onto a frame cell become its "playsound (name)" line. An image is
// selected and dragged with the mouse, nudged with the arrow keys and removed with Delete or
// its menu. The box follows the size fields within 10 .. 3 x GameWidth and 10 .. 2 x GameHeight
// and the window is laid out around it (LayoutObjectWindow).
#include "editor/editors/frames/ui/boxframewindow.h"
#include "editor/model/slots.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;

namespace quendrel {

class ObjectWindow : public BoxFrameWindow {
  Q_OBJECT
public:
  ObjectWindow(MainWindow& mainForm, const MdiWindowInfo& info);

  QGroupBox& groupBox() const { return *groupBox_; }
  QLineEdit& widthField() const { return *editwidth_; }
  QLineEdit& heightField() const { return *editheight_; }
  QCheckBox& lighten() const { return *effectadd_; }

  // The size fields applied (Enter or leaving a field).
  void ApplySize();

protected:
  void ShowRequest(const std::string& name) override;
  void ResetRequest() override;
  void ShowCurrentFrame() override;
  void ShowTestFrame(int frame) override;
  void TestStarted() override;
  void TestStopped() override;
  QMenu* FrameMenu() override;
  bool FitImages() const override;
  void BoxFitted() override;
  FrameLineTarget::Kind ScriptLineKind() const override { return FrameLineTarget::Kind::Object; }
  std::string OwnerName() const override;
  int StatusHint() const override { return 251; }

private:
  void BuildMenus();
  void ConnectPreview();
  void ConnectFields();
  void EnableObjectControls(bool enabled);
  // The window laid out for the size fields' box.
  void UpdateWindow();
  void ShowSizeFields();

  QGroupBox* groupBox_ = nullptr;
  QLabel* dropLabel_ = nullptr;
  QLabel* dropHere_ = nullptr;
  QLabel* widthLabel_ = nullptr;
  QLabel* heightLabel_ = nullptr;
  QLineEdit* editwidth_ = nullptr;
  QLineEdit* editheight_ = nullptr;
  QCheckBox* effectadd_ = nullptr;
};

}  // namespace quendrel
