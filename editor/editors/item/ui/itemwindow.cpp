/*
 * Shows one item's frames as a single stretched picture and passes edits on to the shared
 * FrameEditor. ShowRequest and ResetRequest switch the entry; drops and the delete command change
 * the current frame, after which the preview and the bars are drawn again. Current and test frames
 * both go through ShowFrame, which reads image slot 1, the one slot an item uses here.
 */
#include "editor/editors/item/ui/itemwindow.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

#include "editor/editors/frames/ui/animationbar.h"
#include "editor/editors/frames/ui/framepreview.h"
#include "editor/model/project.h"
#include "editor/pools/pooldrag.h"
#include "editor/ui/mainwindow.h"
#include "editor/ui/uitext.h"

namespace quendrel {

ItemWindow::ItemWindow(MainWindow& mainForm, const MdiWindowInfo& info)
    : FrameWindow(mainForm, info, kItemStateBar, kItemFrameBar) {
  setWindowTitle(UiText(267));
  stateBar().setObjectName("Panel2");
  frameBar().setObjectName("Panel1");

  groupBox_ = new QGroupBox(UiText(241), this);
  groupBox_->setObjectName("GroupBox1");
  preview_ = new PicturePreview(QSize(50, 50), 2, groupBox_);
  preview_->view()->setObjectName("Mainimage");
  dropLabel_ = new QLabel(UiText(253) + "\n" + UiText(254), this);
  dropLabel_->setObjectName("Label3");
  dropLabel_->adjustSize();
  button1_ = new QPushButton(UiText(224), this);
  button1_->setObjectName("Button1");
  button1_->adjustSize();

  popup_ = new QMenu(this);
  popup_->setObjectName("popup");
  QAction* scriptline = popup_->addAction(UiText(552));
  scriptline->setObjectName("Skriptzeile1");
  connect(scriptline, &QAction::triggered, this, &FrameWindow::ScriptLineClick);
  QAction* remove = popup_->addAction(UiText(99));
  remove->setObjectName("Delete1");
  connect(remove, &QAction::triggered, this, &ItemWindow::DeleteFrameImage);

  // Drags are refused while a test runs, because the preview then shows a frame other than the
  // current one.
  preview_->accepts = [this](const QMimeData* data) {
    if (!editor().Shown() || Testing()) return false;
    const std::optional<PoolDrag> drag = PoolDragOf(data);
    return drag && MediaDropOf(*drag) == BarDrop::Image;
  };
  preview_->dropped = [this](const QMimeData* data) {
    const std::optional<PoolDrag> drag = PoolDragOf(data);
    if (!drag) return;
    // No fitting and an empty question callback: an item has no box size to adapt, and the
    // replacement is not asked about.
    editor().DropOnPreview(PreviewTarget::Box, drag->text, {}, false, {});
    ShowCurrentFrame();
    RedrawBars();
    QueueCacheMessages();
  };
  connect(button1_, &QPushButton::clicked, this, &ItemWindow::Button1Click);

  // The state bar on top, the frame bar below it, the preview and the buttons under them.
  stateLabel_->move(6, 2);
  stateBar().move(1, 16);
  frameLabel_->move(6, 42);
  frameBar().move(1, 56);
  groupBox_->setGeometry(4, 84, 74, 72);
  preview_->move(10, 15);
  dropLabel_->move(84, 100);
  button1_->move(150, 92);
  playstop().move(150, 126);
  speedLabel().move(6, 162);
  speedBar().move(6, 180);
  setFixedSize(258, 212);

  // Comes last, when the controls exist, and runs under Fill so that resetting them does not count
  // as an edit.
  Fill([this] { EntryReset(); });
  button1_->setEnabled(false);
}

void ItemWindow::ShowRequest(const std::string& name) {
  // Stopping the test shows the current frame again, so it has to happen while the editor still
  // holds the old entry.
  StopTest();
  const int index = project().Items.FindExact(name);
  editor().Show(index, ItemFrames(project(), index));
  setWindowTitle(UiText(266) + FromCp1252(name) + ")");
  button1_->setEnabled(true);
  EntryShown();
  ShowCurrentFrame();
}

void ItemWindow::ResetRequest() {
  StopTest();
  editor().Reset();
  setWindowTitle(UiText(267));
  button1_->setEnabled(false);
  EntryReset();
  // Title and picture are cleared by hand because ShowCurrentFrame returns early when no entry is
  // shown.
  groupBox_->setTitle(UiText(241));
  preview_->ShowPicture(QImage());
}

void ItemWindow::ShowFrame(int frame) {
  const CachedImage* picture = editor().Picture(frame, 1);
  // A frame without a picture passes a null QImage, which clears what the previous frame left in
  // the preview.
  preview_->ShowPicture(picture ? picture->image : QImage());
}

void ItemWindow::ShowCurrentFrame() {
  if (!editor().Shown()) return;
  ShowFrame(editor().frame());
  const std::string image = editor().Current().image[0].name;
  groupBox_->setTitle(image.empty() ? UiText(241) : "<" + FromCp1252(image) + ">");
}

void ItemWindow::ShowTestFrame(int frame) { ShowFrame(frame); }

QMenu* ItemWindow::FrameMenu() {
  // The action is found by the object name given in the constructor; changing one without the
  // other makes findChild return null and this call crash.
  popup_->findChild<QAction*>("Delete1")->setEnabled(editor().Current().Filled());
  return popup_;
}

void ItemWindow::DeleteKey() { DeleteFrameImage(); }

void ItemWindow::DeleteFrameImage() {
  editor().RemoveFrameImages();
  ShowCurrentFrame();
  RedrawBars();
}

// Indexes Items with the editor's entry, so an item must be shown; Button1Click checks that first.
std::string ItemWindow::OwnerName() const { return project().Items[editor().entry()].name; }

void ItemWindow::Button1Click() {
  if (!editor().Shown()) return;
  // The request goes out whether the script window is open or not, so it always shows this
  // item's script.
  mainForm_.OpenScript("1" + OwnerName());
}

}  // namespace quendrel
