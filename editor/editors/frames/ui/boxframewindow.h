#pragma once
// The window part the object and character editors share beyond FrameWindow: a box preview with
// up to two images per frame, where an image is selected and dragged with the mouse, nudged a
// pixel with the arrow keys and removed with Delete, and size fields that keep only digits.
#include "editor/editors/frames/ui/framewindow.h"
#include "editor/model/slots.h"

class QKeyEvent;
class QLineEdit;
class QMenu;
class QMouseEvent;

namespace quendrel {

class BoxPreview;

class BoxFrameWindow : public FrameWindow {
  Q_OBJECT
public:
  using FrameWindow::FrameWindow;

  BoxPreview& preview() const { return *preview_; }
  // The selected image of the preview: 1, 2 or 0 for none.
  int SelectedImage() const { return selected_; }

protected:
  // The image menu (remove the selected image) and the frame menu (script line, remove the
  // frame's images).
  void BuildImageMenus();
  // Delete with the frame bar focused: the current frame loses its images.
  void DeleteKey() override;
  // A press on image `slot` selects it and starts its drag; the right button opens imagemenu_.
  void ImagePressed(int slot, QMouseEvent* event);
  void ImageMoved(int slot, QMouseEvent* event);
  // The arrow keys nudge the selected image, Delete removes it.
  void PreviewKey(QKeyEvent* event);
  // A size field as typed: only its digits stay; a shown entry is then modified.
  void SizeTyped(QLineEdit* field);

  BoxPreview* preview_ = nullptr;  // made by the subclass
  QMenu* imagemenu_ = nullptr;   // BuildImageMenus
  QMenu* deletemenu_ = nullptr;  // BuildImageMenus
  int selected_ = 0;
  Point dragOrigin_;
};

}  // namespace quendrel
