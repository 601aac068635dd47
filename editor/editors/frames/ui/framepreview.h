#pragma once
// The previews of the frame-animation editors.
//
// FrameImageView shows one picture, at its own size (an image view of a box preview) or
// stretched over the view (the item's 50 x 50 picture), blended where it has transparency.
//
// BoxPreview is the preview box of the object and character editors (`Panel3`): the box at 1:1
// on a background colour, the image views `bild1` and `bild2` placed at their offsets with their
// selection frames `Shape1` and `Shape2` around them. Its mouse, key and drop events go to the
// window through the callbacks, with points in box pixels; it decides nothing. Dropping on an
// image view is a drop on that image, anywhere else a drop on the box.
#include <QColor>
#include <QImage>
#include <QWidget>
#include <functional>

#include "editor/editors/frames/framerules.h"

class QMimeData;

namespace quendrel {

class FrameImageView : public QWidget {
  Q_OBJECT
public:
  explicit FrameImageView(bool stretched, QWidget* parent = nullptr);
  // Shows `picture` (null: nothing); an unstretched view takes the picture's size.
  void ShowPicture(const QImage& picture);
  const QImage& picture() const { return picture_; }

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  bool stretched_;
  QImage picture_;
};

// A dotted rectangle around an image view; it lets the mouse through.
class SelectionFrame : public QWidget {
  Q_OBJECT
public:
  explicit SelectionFrame(QWidget* parent = nullptr);
  void SetColour(const QColor& colour);
  const QColor& colour() const { return colour_; }
  // One pixel around `around`.
  void Surround(const QRect& around);

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  QColor colour_ = Qt::red;
};

// A one-picture preview (the item editor's): a black panel with the picture stretched over a
// view in its middle, `inset` pixels inside the panel. Drops anywhere on it go to the window.
class PicturePreview : public QWidget {
  Q_OBJECT
public:
  PicturePreview(QSize picture, int inset, QWidget* parent = nullptr);
  FrameImageView* view() const { return view_; }
  void ShowPicture(const QImage& picture) { view_->ShowPicture(picture); }

  std::function<bool(const QMimeData* data)> accepts;
  std::function<void(const QMimeData* data)> dropped;

protected:
  void paintEvent(QPaintEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

private:
  FrameImageView* view_ = nullptr;
};

class BoxPreview : public QWidget {
  Q_OBJECT
public:
  explicit BoxPreview(QWidget* parent = nullptr);

  FrameImageView* view(int slot) const { return slot == 2 ? bild2_ : bild1_; }
  SelectionFrame* frame(int slot) const { return slot == 2 ? shape2_ : shape1_; }
  // Image `slot` at `at` (box pixels); a null picture parks the view out of sight at
  // (1000, 1000) and hides its selection frame.
  void ShowImage(int slot, const QImage& picture, QPoint at);
  // The selection frames: `selected` (1 or 2) yellow, the other red; 0 both red.
  void Select(int selected);
  void ShowSelectionFrames(bool shown);
  void SetBackground(const QColor& colour);
  const QColor& background() const { return background_; }

  std::function<void(int slot, QMouseEvent* event)> imagePressed;  // point in the view's pixels
  std::function<void(int slot, QMouseEvent* event)> imageMoved;
  std::function<void(QMouseEvent* event)> boxPressed;
  std::function<void()> doubleClicked;
  std::function<void(QKeyEvent* event)> keyPressed;
  std::function<bool(const QMimeData* data)> accepts;
  std::function<void(const QMimeData* data, PreviewTarget target, QPoint at)> dropped;

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // The image view under a box point; 0 for the bare box.
  int SlotAt(QPoint at) const;
  bool shown_[2] = {false, false};
  bool framesShown_ = true;
  FrameImageView* bild1_ = nullptr;
  FrameImageView* bild2_ = nullptr;
  SelectionFrame* shape1_ = nullptr;
  SelectionFrame* shape2_ = nullptr;
  QColor background_ = Qt::black;
};

}  // namespace quendrel
