/*
 * Paints the previews and hands their mouse, key and drop events to callbacks set by the window.
 * In a BoxPreview the images are child widgets: its event filter catches their mouse events and
 * adds the slot number, while events on the bare box come through the box's own handlers.
 * ShowImage keeps picture, place and selection frame of a slot in step. A selection frame is
 * visible when its slot has a picture (shown_) and the frames are switched on (framesShown_).
 */
#include "editor/editors/frames/ui/framepreview.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace quendrel {

FrameImageView::FrameImageView(bool stretched, QWidget* parent) : QWidget(parent), stretched_(stretched) {
  // Qt then doesn't fill the view before painting, so what lies beneath shows through the
  // picture's transparent pixels.
  setAttribute(Qt::WA_NoSystemBackground);
}

void FrameImageView::ShowPicture(const QImage& picture) {
  picture_ = picture;
  // A stretched view keeps the size its owner gave it, and paintEvent scales the picture to that.
  if (!stretched_) resize(picture.isNull() ? QSize(0, 0) : picture.size());
  update();
}

void FrameImageView::paintEvent(QPaintEvent*) {
  if (picture_.isNull()) return;
  QPainter p(this);
  if (stretched_)
    p.drawImage(rect(), picture_);
  else
    p.drawImage(0, 0, picture_);
}

SelectionFrame::SelectionFrame(QWidget* parent) : QWidget(parent) {
  // The selection frame lies above the image and covers all of it, so without this it would take
  // the presses meant for the image.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
}

void SelectionFrame::SetColour(const QColor& colour) {
  colour_ = colour;
  update();
}

// A view of 40 x 30 at (5, 5) gets a frame of 42 x 32 at (4, 4), so the dotted line runs just
// outside the picture.
void SelectionFrame::Surround(const QRect& around) { setGeometry(around.adjusted(-1, -1, 1, 1)); }

void SelectionFrame::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QPen pen(colour_);
  pen.setStyle(Qt::DotLine);
  pen.setWidth(1);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  // A 1 pixel pen draws a rectangle one pixel wider and higher than its size, so the 1 is taken
  // off to keep the right and bottom lines inside the widget.
  p.drawRect(0, 0, width() - 1, height() - 1);
}

PicturePreview::PicturePreview(QSize picture, int inset, QWidget* parent) : QWidget(parent) {
  setFixedSize(picture.width() + 2 * inset, picture.height() + 2 * inset);
  // The view inside doesn't accept drops itself, so Qt passes a drag over the picture to this
  // panel.
  setAcceptDrops(true);
  view_ = new FrameImageView(true, this);
  // Set once, as a stretched view doesn't resize with its pictures. A 50 x 50 picture with an
  // inset of 2 makes a panel of 54 x 54.
  view_->setGeometry(inset, inset, picture.width(), picture.height());
}

void PicturePreview::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::black);
}

void PicturePreview::dragEnterEvent(QDragEnterEvent* event) { dragMoveEvent(event); }

void PicturePreview::dragMoveEvent(QDragMoveEvent* event) {
  if (accepts && accepts(event->mimeData())) {
    event->setDropAction(Qt::CopyAction);
    event->accept();
  } else {
    event->ignore();
  }
}

void PicturePreview::dropEvent(QDropEvent* event) {
  if (!accepts || !accepts(event->mimeData())) {
    event->ignore();
    return;
  }
  event->setDropAction(Qt::CopyAction);
  event->accept();
  if (dropped) dropped(event->mimeData());
}

BoxPreview::BoxPreview(QWidget* parent) : QWidget(parent) {
  setObjectName("Panel3");
  setFocusPolicy(Qt::ClickFocus);
  setAcceptDrops(true);
  // Later children lie above earlier ones: image 2 covers image 1, and both selection frames lie
  // above both images. SlotAt relies on this order.
  bild1_ = new FrameImageView(false, this);
  bild1_->setObjectName("bild1");
  bild2_ = new FrameImageView(false, this);
  bild2_->setObjectName("bild2");
  shape1_ = new SelectionFrame(this);
  shape1_->setObjectName("Shape1");
  shape2_ = new SelectionFrame(this);
  shape2_->setObjectName("Shape2");
  for (FrameImageView* v : {bild1_, bild2_}) {
    v->installEventFilter(this);
    // Without tracking, moves arrive only while a button is held down.
    v->setMouseTracking(false);
  }
  // Both slots start out empty, with their views parked and their selection frames hidden.
  ShowImage(1, QImage(), {});
  ShowImage(2, QImage(), {});
}

void BoxPreview::ShowImage(int slot, const QImage& picture, QPoint at) {
  FrameImageView* v = view(slot);
  const bool shown = !picture.isNull();
  shown_[slot == 2 ? 1 : 0] = shown;
  v->ShowPicture(picture);
  v->move(shown ? at : QPoint(1000, 1000));
  // Has to follow ShowPicture and move, since it reads the size and the place they set.
  frame(slot)->Surround(v->geometry());
  frame(slot)->setVisible(shown && framesShown_);
}

void BoxPreview::Select(int selected) {
  shape1_->SetColour(selected == 1 ? Qt::yellow : Qt::red);
  shape2_->SetColour(selected == 2 ? Qt::yellow : Qt::red);
}

void BoxPreview::ShowSelectionFrames(bool shown) {
  framesShown_ = shown;
  // An empty slot's frame stays hidden even when the frames are switched on.
  shape1_->setVisible(shown && shown_[0]);
  shape2_->setVisible(shown && shown_[1]);
}

void BoxPreview::SetBackground(const QColor& colour) {
  background_ = colour;
  update();
}

void BoxPreview::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), background_);
}

int BoxPreview::SlotAt(QPoint at) const {
  // Image 2 is on top, so it wins where the two overlap. The whole rectangle counts, transparent
  // pixels included.
  if (shown_[1] && bild2_->geometry().contains(at)) return 2;
  if (shown_[0] && bild1_->geometry().contains(at)) return 1;
  return 0;
}

void BoxPreview::mousePressEvent(QMouseEvent* event) {
  if (boxPressed) boxPressed(event);
}

void BoxPreview::mouseDoubleClickEvent(QMouseEvent*) {
  if (doubleClicked) doubleClicked();
}

void BoxPreview::keyPressEvent(QKeyEvent* event) {
  if (keyPressed)
    keyPressed(event);
  else
    QWidget::keyPressEvent(event);
}

bool BoxPreview::eventFilter(QObject* watched, QEvent* event) {
  // Slot 0 means the event is for neither image and goes on to the normal handling.
  const int slot = watched == bild2_ ? 2 : watched == bild1_ ? 1 : 0;
  if (slot == 0) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      if (imagePressed) imagePressed(slot, static_cast<QMouseEvent*>(event));
      // Returning true ends the event here, so a press on an image doesn't also reach the box and
      // call boxPressed.
      return true;
    case QEvent::MouseMove:
      if (imageMoved) imageMoved(slot, static_cast<QMouseEvent*>(event));
      return true;
    case QEvent::MouseButtonDblClick:
      if (doubleClicked) doubleClicked();
      return true;
    default: return QWidget::eventFilter(watched, event);
  }
}

void BoxPreview::dragEnterEvent(QDragEnterEvent* event) { dragMoveEvent(event); }

void BoxPreview::dragMoveEvent(QDragMoveEvent* event) {
  if (accepts && accepts(event->mimeData())) {
    event->setDropAction(Qt::CopyAction);
    event->accept();
  } else {
    event->ignore();
  }
}

void BoxPreview::dropEvent(QDropEvent* event) {
  if (!accepts || !accepts(event->mimeData())) {
    event->ignore();
    return;
  }
  event->setDropAction(Qt::CopyAction);
  event->accept();
  // The image views don't accept drops, so a drop over one arrives here with its point in box
  // pixels, and SlotAt finds the image.
  const QPoint at = event->position().toPoint();
  const int slot = SlotAt(at);
  const PreviewTarget target = slot == 1 ? PreviewTarget::Image1 : slot == 2 ? PreviewTarget::Image2 : PreviewTarget::Box;
  if (dropped) dropped(event->mimeData(), target, at);
}

}  // namespace quendrel
