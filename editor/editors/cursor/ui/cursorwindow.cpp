/*
 * Shows the cursor set and connects its widgets to two editors: the shared frame editor holds the
 * current state, frame and images, and cursors_ holds commands, click points and mouse options.
 * Choosing a state leads to StateShown, which refreshes the command list and the cross, and a
 * change of frame content to ShowCurrentFrame. The preview has its own timer and is restarted when
 * its state, speed or image names differ from those last recorded. Handlers write through the
 * editors and then redraw the views they affect.
 */
#include "editor/editors/cursor/ui/cursorwindow.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>
#include <algorithm>

#include "common/text/numbers.h"
#include "editor/editors/cursor/ui/clickcross.h"
#include "editor/editors/frames/ui/animationbar.h"
#include "editor/editors/frames/ui/framepreview.h"
#include "editor/model/project.h"
#include "editor/pools/pooldrag.h"
#include "editor/ui/mainwindow.h"
#include "editor/ui/uitext.h"

namespace quendrel {
namespace {

// The zoomed frame view lies this far inside its black panel, so the cross can stand over
// its edges.
constexpr int kZoomInset = 12;

}  // namespace

CursorWindow::CursorWindow(MainWindow& mainForm, const MdiWindowInfo& info)
    : FrameWindow(mainForm, info, kItemStateBar, kItemFrameBar), cursors_(project()) {
  setWindowTitle(UiText(53));
  stateBar().setObjectName("Panel1");
  frameBar().setObjectName("Panel2");
  // The cursor runs its preview always; there is no test button.
  playstop().hide();

  group32_ = new QGroupBox("32x32", this);
  group32_->setObjectName("GroupBox1");
  mainimage_ = new PicturePreview(QSize(32, 32), 2, group32_);
  mainimage_->setObjectName("Mainimage");
  groupZoom_ = new QGroupBox("Zoom 3X", this);
  groupZoom_->setObjectName("GroupBox2");
  image1_ = new PicturePreview(QSize(94, 96), kZoomInset, groupZoom_);
  image1_->setObjectName("Image1");
  cross_ = new ClickCross(image1_);
  cross_->setObjectName("Image3");
  cross_->setToolTip(UiText(261) + " 1/1");
  dropLabel_ = new QLabel(UiText(253) + "\n" + UiText(254), this);
  dropLabel_->setObjectName("Label3");
  dropLabel_->adjustSize();

  commandLabel_ = new QLabel(UiText(265), this);
  commandLabel_->setObjectName("commandlabel");
  commandLabel_->adjustSize();
  commandbox_ = new QComboBox(this);
  commandbox_->setObjectName("commandbox");
  commandbox_->setFixedWidth(190);

  rightklick_ = new QGroupBox(UiText(415), this);
  rightklick_->setObjectName("rightklick");
  rightButtons_ = new QButtonGroup(rightklick_);
  // The position in this array becomes the button id, and that id is stored as the right click
  // mode, so the order of the texts must match modes 0, 1 and 2.
  const int modeTexts[] = {416, 417, 524};
  for (int i = 0; i < 3; ++i) {
    auto* button = new QRadioButton(UiText(modeTexts[i]), rightklick_);
    button->setObjectName(QString("rightklick%1").arg(i));
    button->move(8, 20 + 22 * i);
    button->adjustSize();
    rightButtons_->addButton(button, i);
  }
  mousewhell_ = new QCheckBox(UiText(434), this);
  mousewhell_->setObjectName("mousewhell");
  mousewhell_->adjustSize();

  popup_ = new QMenu(this);
  popup_->setObjectName("Popup");
  QAction* remove = popup_->addAction(UiText(235));
  remove->setObjectName("Remove1");
  connect(remove, &QAction::triggered, this, &CursorWindow::RemoveFrameImage);

  // The state bar's labels, and its drag onto another state asks the cursor's own question.
  stateBar().draw = [this](QPainter& p) {
    DrawStateBar(p, stateBar().geometry(), CursorStateLabels(), editor().state());
  };
  stateBar().dropped = [this](const QMimeData*, int cell) { StateCopyDropped(cell); };
  frameBar().doubleClicked = [](int) {};

  // Only a pool drag that counts as an image is taken, and only while the editor shows something;
  // other drags are refused before they can be dropped.
  image1_->accepts = [this](const QMimeData* data) {
    const std::optional<PoolDrag> drag = PoolDragOf(data);
    return editor().Shown() && drag && MediaDropOf(*drag) == BarDrop::Image;
  };
  image1_->dropped = [this](const QMimeData* data) {
    const std::optional<PoolDrag> drag = PoolDragOf(data);
    if (!drag) return;
    editor().DropOnPreview(PreviewTarget::Box, drag->text, {}, false, {});
    ShowCurrentFrame();
    RedrawBars();
    QueueCacheMessages();
  };

  // The grab point is kept in the cross's own pixels. As the cross moves along with the pointer,
  // the grab point stays valid for the whole drag and is not updated.
  cross_->pressed = [this](QPoint at) { crossOrigin_ = at; };
  cross_->dragged = [this](QPoint at) {
    // Movement too small for a grid step is not lost: the cross stays put, so the next event
    // measures from the same place and the distance adds up. After a step of 3, only the remainder
    // is left in the next delta.
    const QPoint delta = at - crossOrigin_;
    if (delta.isNull()) return;
    cursors_.DragCross(editor().state(), {delta.x(), delta.y()});
    PlaceCross();
  };
  connect(commandbox_, &QComboBox::currentIndexChanged, this,
          [this](int index) { cursors_.ChooseCommand(editor().state(), index); });
  // idClicked comes from a user's click and not from setChecked, so showing the stored mode does
  // not write it back. The wheel box follows at once, since it can be used in mode 0 only.
  connect(rightButtons_, &QButtonGroup::idClicked, this, [this](int mode) {
    cursors_.SetRightClickMode(mode);
    mousewhell_->setEnabled(cursors_.WheelChoosable());
  });
  // toggled also comes from setChecked, but SetUseWheel ignores a value equal to the stored one,
  // so showing the flag does not mark the project as modified.
  connect(mousewhell_, &QCheckBox::toggled, this, [this](bool on) { cursors_.SetUseWheel(on); });
  // After the shared handler has written the speed: the animation takes the new interval.
  connect(&speedBar(), &QSlider::valueChanged, this, [this] { RestartPreview(); });
  preview_.setObjectName("animation");
  connect(&preview_, &QTimer::timeout, this, &CursorWindow::PreviewTick);

  // The bars on top, the two views under them, the cursor's options on the right.
  stateLabel_->move(6, 2);
  stateBar().move(1, 16);
  frameLabel_->move(6, 42);
  frameBar().move(1, 56);
  group32_->setGeometry(4, 84, 56, 62);
  mainimage_->move(10, 20);
  groupZoom_->setGeometry(66, 84, 136, 144);
  image1_->move(9, 18);
  dropLabel_->move(208, 150);
  commandLabel_->move(266, 2);
  commandbox_->move(266, 16);
  speedLabel().move(266, 44);
  speedBar().move(266, 60);
  rightklick_->setGeometry(266, 84, 210, 90);
  mousewhell_->move(270, 180);
  setFixedSize(482, 234);

  Fill([this] {
    // The button group has ids 0 to 2 and returns null for others, so a stored mode out of range
    // is clamped for display; the project keeps its value.
    rightButtons_->button(std::clamp(project().RightClickMode, 0, 2))->setChecked(true);
    mousewhell_->setChecked(project().MouseCursors.useWheel);
    mousewhell_->setEnabled(cursors_.WheelChoosable());
    editor().Show(1, CursorFrames(project()));
    EntryShown();
  });
  // Both calls read the editor's current state, so they come after Show has selected state 1.
  StateShown();
  ShowCurrentFrame();
}

void CursorWindow::FillCommands() {
  Fill([this] {
    commandbox_->clear();
    // Entries are added in the order of Commands(), so an index of the combo box is also the index
    // that ChooseCommand expects.
    for (const CursorCommand& entry : cursors_.Commands()) commandbox_->addItem(FromCp1252(entry.text));
    commandbox_->setCurrentIndex(cursors_.CommandIndexOf(editor().state()));
  });
}

void CursorWindow::PlaceCross() {
  const Point at = cursors_.CrossOf(editor().state());
  // The cross is a child of the zoomed view, so the inset is added to its grid position. Click
  // point 0 gives 12 - 9 = 3, which puts the middle of the cross at 13, the centre of the first
  // 3-pixel cell (12 to 14). Click point 31 gives 96 and a middle of 106.
  cross_->move(kZoomInset + at.x, kZoomInset + at.y);
  cross_->setToolTip(FromCp1252(ClickPointHint(cursors_.ClickPoint(editor().state()))));
}

void CursorWindow::StateShown() {
  // A state whose verb is gone shows "Walkto (standard)"; its command is left as it is until
  // the author chooses one (showing is not editing).
  FillCommands();
  const bool choosable = CommandChoosable(editor().state());
  commandbox_->setEnabled(choosable);
  commandLabel_->setEnabled(choosable);
  PlaceCross();
}

void CursorWindow::ShowCurrentFrame() {
  const CachedImage* picture = editor().Shown() ? editor().Picture(editor().frame(), 1) : nullptr;
  // Without a picture an empty image is passed, which clears what the previous frame left in the
  // view.
  image1_->ShowPicture(picture ? picture->image : QImage());
  RestartPreviewIfChanged();
}

// Builds a fingerprint of the preview: state, speed and one image name per frame, empty names
// included, so moving an image to another frame counts as a change. The selected frame is left out
// on purpose: stepping through the frames does not restart the animation. With nothing shown the
// list is empty, which no shown state can produce.
std::vector<std::string> CursorWindow::PreviewContent() const {
  std::vector<std::string> content;
  if (!editor().Shown()) return content;
  const int state = editor().state();
  content.push_back(common::IntToStr(state));
  content.push_back(common::IntToStr(editor().animation().Speed(state)));
  for (int f = 1; f <= Rmouse::FramesPerState; ++f) content.push_back(editor().animation().Frame(state, f).image[0].name);
  return content;
}

void CursorWindow::RestartPreviewIfChanged() {
  if (PreviewContent() != previewShows_) RestartPreview();
}

void CursorWindow::RestartPreview() {
  preview_.stop();
  mainimage_->ShowPicture(QImage());
  // Recorded before the early return, so that an empty window also counts as up to date and is not
  // restarted again and again.
  previewShows_ = PreviewContent();
  if (!editor().Shown()) return;
  const int interval = cursors_.RestartAnimation(editor().state());
  // A state without images gives 0 and the timer stays off. Otherwise the view stays blank until
  // the first tick, one interval later.
  if (interval > 0) preview_.start(interval);
}

void CursorWindow::PreviewTick() {
  const int frame = cursors_.AnimationTick();
  // Frame 0 means that there is nothing to play; the timer stops itself here and runs again only
  // after RestartPreview.
  if (frame == 0 || !editor().Shown()) {
    preview_.stop();
    return;
  }
  const CachedImage* picture = editor().Picture(frame, 1);
  // A frame without an image inside the sequence shows as a blank step and keeps its time in the
  // animation.
  mainimage_->ShowPicture(picture ? picture->image : QImage());
}

QMenu* CursorWindow::FrameMenu() { return editor().Current().Filled() ? popup_ : nullptr; }

void CursorWindow::DeleteKey() { RemoveFrameImage(); }

void CursorWindow::RemoveFrameImage() {
  editor().RemoveFrameImages();
  // The removed name changes the fingerprint, so this call also restarts the preview without the
  // image.
  ShowCurrentFrame();
  RedrawBars();
}

void CursorWindow::StateCopyDropped(int target) {
  const int current = editor().state();
  // Dropping a state onto itself would copy nothing, so it ends before the question is asked.
  if (!editor().Shown() || target == current) return;
  const std::string question = CursorCopyQuestion(current, target);
  // The question passed in by the shared editor is ignored and the cursor's own wording is asked
  // instead. When the copy does not take place, nothing is redrawn.
  if (!editor().CopyStateTo(target, [this, &question](const std::string&) { return Confirm(question); })) return;
  ShowSpeed();
  StateShown();
  ShowCurrentFrame();
  RedrawBars();
  QueueCacheMessages();
}

void CursorWindow::TimerTick() {
  // The box is refilled only when the list differs. Clearing it on every tick would disturb a user
  // who is just choosing from it.
  if (cursors_.RefreshCommands()) FillCommands();
}

void CursorWindow::FormClose() {
  // The preview timer belongs to this class, so it is stopped here, before the base class closes
  // the window, and no further tick reads the editor.
  preview_.stop();
  FrameWindow::FormClose();
}

}  // namespace quendrel
