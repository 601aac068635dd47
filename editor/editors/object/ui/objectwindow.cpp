/*
 * Edits an object's frames of two images each inside a box whose size the window follows.
 * Requests, drops and the size fields change the FrameEditor first; then the fields are filled
 * from its box, UpdateWindow lays the window out anew, and ShowCurrentFrame draws both image
 * slots. `selected_` and the preview's own selection are set together, with 0 for none, and
 * drawing the current frame clears both.
 */
#include "editor/editors/object/ui/objectwindow.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QSlider>
#include <QToolButton>

#include "common/text/numbers.h"
#include "editor/editors/frames/ui/animationbar.h"
#include "editor/editors/frames/ui/framepreview.h"
#include "editor/editors/object/objectlayout.h"
#include "editor/model/project.h"
#include "editor/pools/pooldrag.h"
#include "editor/ui/mainwindow.h"
#include "editor/ui/uitext.h"

namespace quendrel {
namespace {

QString ImageCaption(const std::string& name) { return name.empty() ? UiText(241) : "<" + FromCp1252(name) + ">"; }

}  // namespace

// The menus, the callbacks and UpdateWindow use the controls through their pointers, so they come
// after all of them are created. With no entry shown, UpdateWindow lays out a 100 x 100 box, which
// matches the starting text of the size fields.
ObjectWindow::ObjectWindow(MainWindow& mainForm, const MdiWindowInfo& info)
    : BoxFrameWindow(mainForm, info, kObjectStateBar, kObjectFrameBar) {
  setWindowTitle(UiText(250));
  stateBar().setObjectName("Panel1");
  frameBar().setObjectName("Panel2");

  groupBox_ = new QGroupBox(UiText(241) + "/" + UiText(241), this);
  groupBox_->setObjectName("GroupBox1");
  preview_ = new BoxPreview(groupBox_);
  dropLabel_ = new QLabel(UiText(253), this);
  dropLabel_->setObjectName("Label6");
  dropHere_ = new QLabel(UiText(254), this);
  dropHere_->setObjectName("Label7");
  widthLabel_ = new QLabel(UiText(230), this);
  widthLabel_->setObjectName("Label4");
  heightLabel_ = new QLabel(UiText(231), this);
  heightLabel_->setObjectName("Label5");
  editwidth_ = new QLineEdit("100", this);
  editwidth_->setObjectName("editwidth");
  editheight_ = new QLineEdit("100", this);
  editheight_->setObjectName("editheight");
  for (QLineEdit* field : {editwidth_, editheight_}) {
    field->setMaxLength(4);
    field->setFixedWidth(44);
  }
  effectadd_ = new QCheckBox(UiText(256), this);
  effectadd_->setObjectName("effectadd");
  for (QWidget* w : std::initializer_list<QWidget*>{dropLabel_, dropHere_, widthLabel_, heightLabel_, effectadd_})
    w->adjustSize();

  BuildMenus();
  ConnectPreview();
  ConnectFields();
  Fill([this] {
    EnableObjectControls(false);
    EntryReset();
  });
  UpdateWindow();
}

void ObjectWindow::BuildMenus() { BuildImageMenus(); }

void ObjectWindow::ConnectPreview() {
  BoxPreview& p = *preview_;
  p.accepts = [this](const QMimeData* data) {
    if (!editor().Shown() || Testing()) return false;
    const std::optional<PoolDrag> drag = PoolDragOf(data);
    return drag && MediaDropOf(*drag) == BarDrop::Image;
  };
  p.dropped = [this](const QMimeData* data, PreviewTarget target, QPoint at) {
    const std::optional<PoolDrag> drag = PoolDragOf(data);
    if (!drag) return;
    // The drop point goes along with the target, and the editor can put a question to the user
    // through Confirm before it changes the frame.
    const FrameEditor::DropOutcome out = editor().DropOnPreview(
        target, drag->text, {at.x(), at.y()}, FitImages(), [this](const std::string& q) { return Confirm(q); });
    // A fitted box resizes the preview and the window, so this comes before the frame is drawn
    // into it.
    if (out.fitted) BoxFitted();
    ShowCurrentFrame();
    RedrawBars();
    QueueCacheMessages();
  };
  p.imagePressed = [this](int slot, QMouseEvent* e) { ImagePressed(slot, e); };
  p.imageMoved = [this](int slot, QMouseEvent* e) { ImageMoved(slot, e); };
  p.boxPressed = [this](QMouseEvent*) {
    if (!editor().Shown()) return;
    StopTest();
    selected_ = 0;
    preview_->Select(0);
    // Without the focus the preview would get no key presses, and PreviewKey would not run.
    preview_->setFocus(Qt::MouseFocusReason);
  };
  p.doubleClicked = [this] {
    if (!editor().Shown()) return;
    const QColor colour = QColorDialog::getColor(preview_->background(), this);
    // A cancelled dialog returns an invalid colour, which leaves the background as it is.
    if (colour.isValid()) preview_->SetBackground(colour);
  };
  p.keyPressed = [this](QKeyEvent* e) { PreviewKey(e); };
}

void ObjectWindow::ConnectFields() {
  for (QLineEdit* field : {editwidth_, editheight_}) {
    // textEdited is sent for typing but not for setText, so filling the fields from code does not
    // come back through SizeTyped. editingFinished comes with Enter or when the field loses the
    // focus.
    connect(field, &QLineEdit::textEdited, this, [this, field] { SizeTyped(field); });
    connect(field, &QLineEdit::editingFinished, this, &ObjectWindow::ApplySize);
  }
  // toggled is also sent when code calls setChecked, which is why ShowRequest sets the check box
  // under Fill.
  connect(effectadd_, &QCheckBox::toggled, this, [this](bool on) {
    if (!editor().Shown() || !project().Objects.Used(editor().entry())) return;
    project().Objects.Edit(editor().entry())->lighten = on;
    project().ProjectModified = true;
  });
}

void ObjectWindow::EnableObjectControls(bool enabled) {
  for (QWidget* w : std::initializer_list<QWidget*>{dropLabel_, dropHere_, widthLabel_, heightLabel_, editwidth_,
                                                    editheight_, effectadd_})
    w->setEnabled(enabled);
}

void ObjectWindow::ShowRequest(const std::string& name) {
  StopTest();
  const int index = project().Objects.FindExact(name);
  // The editor must hold the new entry before the steps below: ShowSizeFields and UpdateWindow
  // both read its box.
  editor().Show(index, ObjectFrames(project(), index));
  setWindowTitle(UiText(242) + FromCp1252(name) + ")");
  Fill([this, index] {
    EnableObjectControls(true);
    effectadd_->setChecked(project().Objects[index].lighten);
    ShowSizeFields();
  });
  EntryShown();
  UpdateWindow();
  ShowCurrentFrame();
}

void ObjectWindow::ResetRequest() {
  StopTest();
  editor().Reset();
  setWindowTitle(UiText(250));
  Fill([this] { EnableObjectControls(false); });
  EntryReset();
  // ShowCurrentFrame does nothing without an entry, so the selection, both image slots and the
  // title are cleared here.
  selected_ = 0;
  preview_->ShowImage(1, QImage(), {});
  preview_->ShowImage(2, QImage(), {});
  groupBox_->setTitle(UiText(241) + "/" + UiText(241));
}

// Shows the box the editor holds, not what was typed. Callers wrap it in Fill.
void ObjectWindow::ShowSizeFields() {
  const BoxSize box = editor().Box();
  editwidth_->setText(QString::number(box.width));
  editheight_->setText(QString::number(box.height));
}

void ObjectWindow::ShowCurrentFrame() {
  if (!editor().Shown()) return;
  const AnimFrame frame = editor().Current();
  for (int slot = 1; slot <= 2; ++slot) {
    const CachedImage* picture = editor().Picture(editor().frame(), slot);
    const FrameImage& image = frame.Slot(slot);
    preview_->ShowImage(slot, picture ? picture->image : QImage(), QPoint(image.x, image.y));
  }
  groupBox_->setTitle(ImageCaption(frame.image[0].name) + "/" + ImageCaption(frame.image[1].name));
  // Drawing the frame anew clears the selection.
  selected_ = 0;
  preview_->Select(0);
}

// Draws frame `frame` of the current state without moving the editor to it; the caption and the
// selection stay as they were.
void ObjectWindow::ShowTestFrame(int frame) {
  const AnimFrame shown = editor().animation().Frame(editor().state(), frame);
  for (int slot = 1; slot <= 2; ++slot) {
    const CachedImage* picture = editor().Picture(frame, slot);
    const FrameImage& image = shown.Slot(slot);
    preview_->ShowImage(slot, picture ? picture->image : QImage(), QPoint(image.x, image.y));
  }
}

void ObjectWindow::TestStarted() { preview_->ShowSelectionFrames(false); }

void ObjectWindow::TestStopped() { preview_->ShowSelectionFrames(true); }

QMenu* ObjectWindow::FrameMenu() {
  // Relies on the menu holding an action with exactly this object name; findChild returns null
  // otherwise.
  deletemenu_->findChild<QAction*>("Entfernen2")->setEnabled(editor().Current().Filled());
  return deletemenu_;
}

bool ObjectWindow::FitImages() const { return project().gamesetup.fitimage; }

void ObjectWindow::BoxFitted() {
  Fill([this] { ShowSizeFields(); });
  UpdateWindow();
}

std::string ObjectWindow::OwnerName() const { return project().Objects[editor().entry()].name; }

// Takes the typed size, limits it and writes the result back into the fields. With a GameWidth of
// 320, a typed width of 2000 is above the limit of 960, so the field does not keep it.
void ObjectWindow::ApplySize() {
  if (!editor().Shown()) return;
  const Project& p = project();
  const BoxSize box = CorrectObjectBox(DigitsOnly(ToCp1252(editwidth_->text())),
                                       DigitsOnly(ToCp1252(editheight_->text())), p.GameWidth, p.GameHeight);
  editor().ApplyBox(box, true);
  Fill([this] { ShowSizeFields(); });
  UpdateWindow();
  // ShowCurrentFrame clears the selection, so it is saved before and set again after; otherwise
  // each change of size would deselect the image being worked on.
  const int selected = selected_;
  ShowCurrentFrame();
  selected_ = selected;
  preview_->Select(selected);
}

void ObjectWindow::UpdateWindow() {
  const BoxSize box = editor().Shown() ? editor().Box() : BoxSize{100, 100};
  const ObjectWindowLayout l = LayoutObjectWindow(box.width, box.height);
  stateLabel_->move(l.stateLabel);
  stateBar().move(l.stateBar);
  frameLabel_->move(l.frameLabel);
  frameBar().move(l.frameBar);
  groupBox_->setGeometry(l.groupBox);
  // The group box is 4 wider and 17 higher than the box, so at (2, 15) the preview leaves 2 pixels
  // at the left, right and bottom, and 15 at the top for the title.
  preview_->setGeometry(2, 15, box.width, box.height);
  dropLabel_->move(l.dropLabel);
  dropHere_->move(l.dropHere);
  widthLabel_->move(l.widthLabel);
  editwidth_->move(l.widthField);
  heightLabel_->move(l.heightLabel);
  editheight_->move(l.heightField);
  playstop().move(l.testButton);
  speedLabel().move(l.speedLabel);
  speedBar().move(l.speedBar);
  effectadd_->move(l.lighten);
  speedLabel().adjustSize();
  setFixedSize(l.window);
  // The surrounding window can only fit itself once the new fixed size is set; a window without a
  // parent skips this.
  if (parentWidget()) parentWidget()->adjustSize();
}

}  // namespace quendrel
