#pragma once
// The media preview window "Form2": a black panel with the picture (scaled to fit, centred),
// the centred label `Label1` ("No Object"), the file name label `Label2` at the top-left corner
// and the play and stop buttons `BitBtn1` / `BitBtn2`, which stand 57 pixels above the window's
// bottom edge. Its mailbox `PreviewRequest` names the media pool's selected entry, or "free";
// the kind comes from the selected node of the media tree. A running video moves on with the
// 15 ms timer `videotimer`. The window keeps "Vorschau Top", "Left", "Width" and "Height" in
// config.ini; closing it releases its sound device, which ends only the preview's own sound.
#include <QElapsedTimer>
#include <QTimer>
#include <memory>

#include "editor/editors/preview/mediabackend.h"
#include "editor/editors/preview/mediapreview.h"
#include "editor/tree/pooltrees.h"
#include "editor/ui/mdieditorwindow.h"

class QLabel;
class QPushButton;

namespace quendrel {

class PreviewPicture;

class PreviewWindow : public MdiEditorWindow {
  Q_OBJECT
public:
  // The smallest and the first size of the window's frame.
  static constexpr int kMinWidth = 241;
  static constexpr int kMinHeight = 180;
  // Buttons: their top this many pixels above the frame's bottom edge.
  static constexpr int kButtonRise = 57;

  PreviewWindow(MainWindow& mainForm, const MdiWindowInfo& info, const PoolTrees& trees,
                std::unique_ptr<MediaPreviewBackend> backend);
  ~PreviewWindow() override;

  MediaPreview& preview() { return *preview_; }
  MediaPreviewBackend& backend() { return *backend_; }
  const QTimer& videoTimer() const { return videotimer_; }
  // The picture as the window draws it (the panel's contents), for tests.
  const QImage& Picture() const;

  void BitBtn1Click();  // play
  void BitBtn2Click();  // stop
  void VideoTick();

protected:
  void ShowRequest(const std::string& name) override;
  void ResetRequest() override;
  void FormClose() override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void ShowScreen();
  void PlaceButtons();
  double Now() const { return static_cast<double>(clock_.nsecsElapsed()) / 1e9; }

  const PoolTrees& trees_;
  std::unique_ptr<MediaPreviewBackend> backend_;
  std::unique_ptr<MediaPreview> preview_;
  QWidget* Panel1 = nullptr;
  PreviewPicture* Image1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QPushButton* BitBtn1 = nullptr;
  QPushButton* BitBtn2 = nullptr;
  QTimer videotimer_;
  QElapsedTimer clock_;
  int width_ = kMinWidth;
  int height_ = kMinHeight;
  bool sized_ = false;
};

}  // namespace quendrel
