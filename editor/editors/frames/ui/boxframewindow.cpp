/*
 * Carries out the image actions on a frame: the two menus, dragging with the mouse, the preview's
 * keys and typing in the size fields. Changes to the frame go through editor(); a mouse move then
 * shifts just the view and its selection frame, while the other actions show the whole frame
 * again. ImagePressed sets selected_ and dragOrigin_, which ImageMoved, PreviewKey and the image
 * menu rely on.
 */
#include "editor/editors/frames/ui/boxframewindow.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <algorithm>

#include "editor/editors/frames/framerules.h"
#include "editor/editors/frames/ui/framepreview.h"
#include "editor/model/project.h"
#include "editor/ui/uitext.h"

namespace quendrel {

void BoxFrameWindow::BuildImageMenus() {
  imagemenu_ = new QMenu(this);
  imagemenu_->setObjectName("imagemenu");
  QAction* removeImage = imagemenu_->addAction(UiText(235));
  removeImage->setObjectName("Entfernen1");
  // selected_ is read when the entry is chosen, not when the menu is built, so this removes the
  // image that the right click has just selected.
  connect(removeImage, &QAction::triggered, this, [this] {
    editor().RemoveImage(selected_);
    ShowCurrentFrame();
    RedrawBars();
  });

  deletemenu_ = new QMenu(this);
  deletemenu_->setObjectName("deletemenu");
  QAction* scriptline = deletemenu_->addAction(UiText(552));
  scriptline->setObjectName("Skriptzeile1");
  connect(scriptline, &QAction::triggered, this, &FrameWindow::ScriptLineClick);
  QAction* removeFrame = deletemenu_->addAction(UiText(235));
  removeFrame->setObjectName("Entfernen2");
  connect(removeFrame, &QAction::triggered, this, [this] {
    editor().RemoveFrameImages();
    ShowCurrentFrame();
    RedrawBars();
  });
}

void BoxFrameWindow::DeleteKey() {
  if (!editor().Current().Filled()) return;
  editor().RemoveFrameImages();
  ShowCurrentFrame();
  RedrawBars();
}

void BoxFrameWindow::ImagePressed(int slot, QMouseEvent* event) {
  if (!editor().Shown()) return;
  // Stopping a running test shows the current frame again, so it comes before the new selection is
  // set.
  StopTest();
  preview_->setFocus(Qt::MouseFocusReason);
  const QPoint at = event->position().toPoint();
  // The grab point is in the image view's own pixels, not the box's.
  dragOrigin_ = {at.x(), at.y()};
  selected_ = slot;
  preview_->Select(slot);
  if (event->button() == Qt::RightButton) Popup(imagemenu_);
}

void BoxFrameWindow::ImageMoved(int slot, QMouseEvent* event) {
  if (!editor().Shown() || !(event->buttons() & Qt::LeftButton)) return;
  FrameImageView* view = preview_->view(slot);
  const QPoint at = event->position().toPoint();
  // The view's place plus the pointer's distance from the grab point: a view at x = 10 grabbed at
  // 4 with the pointer now at 9 asks for 10 + 9 - 4 = 15. The view is put where MoveImage answers.
  const Point moved = editor().MoveImage(
      slot, {view->x() + at.x() - dragOrigin_.x, view->y() + at.y() - dragOrigin_.y});
  view->move(moved.x, moved.y);
  preview_->frame(slot)->Surround(view->geometry());
}

void BoxFrameWindow::PreviewKey(QKeyEvent* event) {
  if (!editor().Shown() || selected_ == 0) return;
  const int slot = selected_;
  switch (event->key()) {
    case Qt::Key_Left: editor().NudgeImage(slot, -1, 0); break;
    case Qt::Key_Right: editor().NudgeImage(slot, 1, 0); break;
    case Qt::Key_Up: editor().NudgeImage(slot, 0, -1); break;
    case Qt::Key_Down: editor().NudgeImage(slot, 0, 1); break;
    case Qt::Key_Delete:
      editor().RemoveImage(slot);
      RedrawBars();
      break;
    default: return;
  }
  // The selection is set again from `slot` after the frame is shown, so repeated arrow presses
  // keep moving the same image.
  ShowCurrentFrame();
  selected_ = slot;
  preview_->Select(slot);
}

void BoxFrameWindow::SizeTyped(QLineEdit* field) {
  const std::string digits = DigitsOnly(ToCp1252(field->text()));
  // setText puts the cursor at the end, so the field is rewritten only when a character was
  // removed, and the cursor is put back within the new length: "12a" with the cursor at 3 becomes
  // "12" with it at 2.
  if (FromCp1252(digits) != field->text()) {
    const int cursor = field->cursorPosition();
    field->setText(FromCp1252(digits));
    field->setCursorPosition(std::min(cursor, static_cast<int>(digits.size())));
  }
  // The text is cleaned even without an entry; the project counts as modified only with one.
  if (!editor().Shown()) return;
  StopTest();
  project().ProjectModified = true;
}

}  // namespace quendrel
