#pragma once
// The mouse cursor editor "mausbox": the game's cursor set MouseCursors, 10 states ("S" the
// standard cursor, "1" .. "8" the verb cursors, "L" the loading cursor) of up to 25 frames of
// one image each. The state bar `Panel1` above the frame bar `Panel2`; the animation view
// `Mainimage` (32 x 32) in the group "32x32", where the current state's animation always runs
// while it has an image; the zoomed frame view `Image1` in the group "Zoom 3X" with the click
// point cross `Image3` over it; the command list `commandbox`, the speed track bar, the right
// mouse button choice `rightklick` and "Use Mousewheel" `mousewhell`.
//
// The window has no mailbox: the cursor set always exists and the window shows it from its
// creation (the main window closes and reopens it around a project reset). The command list
// follows the verbs while the window is open.
#include "editor/editors/cursor/cursoreditor.h"
#include "editor/editors/frames/ui/framewindow.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;

namespace quendrel {

class ClickCross;
class PicturePreview;

class CursorWindow : public FrameWindow {
  Q_OBJECT
public:
  CursorWindow(MainWindow& mainForm, const MdiWindowInfo& info);

  CursorEditor& cursors() { return cursors_; }
  PicturePreview& animationView() const { return *mainimage_; }
  PicturePreview& frameView() const { return *image1_; }
  ClickCross& cross() const { return *cross_; }
  QComboBox& commandBox() const { return *commandbox_; }
  QLabel& commandLabel() const { return *commandLabel_; }
  QGroupBox& rightClick() const { return *rightklick_; }
  QCheckBox& wheel() const { return *mousewhell_; }
  const QTimer& previewTimer() const { return preview_; }
  // One tick of the preview animation.
  void PreviewTick();

protected:
  void ShowCurrentFrame() override;
  void ShowTestFrame(int frame) override { (void)frame; }
  void StateShown() override;
  QMenu* FrameMenu() override;
  void DeleteKey() override;
  // Cursor frames carry no script line; the frame bar's double click does nothing here.
  FrameLineTarget::Kind ScriptLineKind() const override { return FrameLineTarget::Kind::Item; }
  std::string OwnerName() const override { return {}; }
  int StatusHint() const override { return 264; }
  void TimerTick() override;
  void FormClose() override;

private:
  // The command list filled from the cursor editor, the state's command selected.
  void FillCommands();
  void PlaceCross();
  void RemoveFrameImage();
  void StateCopyDropped(int target);
  // The animation started again when what it shows changed (state, images or speed).
  void RestartPreviewIfChanged();
  std::vector<std::string> PreviewContent() const;
  void RestartPreview();

  CursorEditor cursors_;
  PicturePreview* mainimage_ = nullptr;
  PicturePreview* image1_ = nullptr;
  QGroupBox* group32_ = nullptr;
  QGroupBox* groupZoom_ = nullptr;
  ClickCross* cross_ = nullptr;
  QPoint crossOrigin_;
  QLabel* dropLabel_ = nullptr;
  QLabel* commandLabel_ = nullptr;
  QComboBox* commandbox_ = nullptr;
  QGroupBox* rightklick_ = nullptr;
  QButtonGroup* rightButtons_ = nullptr;
  QCheckBox* mousewhell_ = nullptr;
  QMenu* popup_ = nullptr;
  QTimer preview_;
  // What the running animation shows: the state, its speed and its images.
  std::vector<std::string> previewShows_;
};

}  // namespace quendrel
