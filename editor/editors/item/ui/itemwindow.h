#pragma once
// The item editor "itembox": one inventory item of `Items` with its 10 states of up to 25
// frames, each frame one image and a frame script line. The state bar `Panel2` above the frame
// bar `Panel1`, the 50 x 50 preview `Mainimage` (the picture stretched over it) in `GroupBox1`,
// the speed track bar, the test button and "Edit Script" (`Button1`), which always asks the
// script window for the item's script ("1" + name in ScriptRequest) and brings that window up.
// `ItemRequest` names the item to show; "free" or an unknown name empties the window.
//
// An image dropped on the preview replaces the current frame's image without a question; on a
// frame cell it fills a frame without an image; a sound on a frame cell without a script
// becomes its "playsound (name)" line.
#include "editor/editors/frames/ui/framewindow.h"

class QGroupBox;
class QPushButton;

namespace quendrel {

class PicturePreview;

class ItemWindow : public FrameWindow {
  Q_OBJECT
public:
  ItemWindow(MainWindow& mainForm, const MdiWindowInfo& info);

  PicturePreview& preview() const { return *preview_; }
  QGroupBox& groupBox() const { return *groupBox_; }
  QPushButton& editScript() const { return *button1_; }

  // "Edit Script".
  void Button1Click();

protected:
  void ShowRequest(const std::string& name) override;
  void ResetRequest() override;
  void ShowCurrentFrame() override;
  void ShowTestFrame(int frame) override;
  QMenu* FrameMenu() override;
  void DeleteKey() override;
  FrameLineTarget::Kind ScriptLineKind() const override { return FrameLineTarget::Kind::Item; }
  std::string OwnerName() const override;
  int StatusHint() const override { return 268; }

private:
  void ShowFrame(int frame);
  void DeleteFrameImage();

  PicturePreview* preview_ = nullptr;
  QGroupBox* groupBox_ = nullptr;
  QLabel* dropLabel_ = nullptr;
  QPushButton* button1_ = nullptr;
  QMenu* popup_ = nullptr;
};

}  // namespace quendrel
