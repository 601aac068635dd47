/*
 * Shows the media preview in an editor window and drives it with a clock and a timer. A request
 * goes to the MediaPreview, whose resulting screen state is then copied into the picture, the
 * labels and the buttons. Playing a video starts the timer, and each tick moves the video on until
 * it ends or a stop, another request or closing halts the timer. The frame's size is read from the
 * configuration on construction, applied at the first show and written back on close.
 */
#include "editor/editors/preview/ui/previewwindow.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyle>

#include "common/config/configfile.h"
#include "common/text/numbers.h"
#include "editor/texts/configkeys.h"
#include "editor/ui/mainwindow.h"
#include "editor/ui/uitext.h"

namespace quendrel {

// The picture of the panel: scaled to the largest size that fits, keeping its aspect ratio, and
// centred on black.
class PreviewPicture : public QWidget {
public:
  explicit PreviewPicture(QWidget* parent) : QWidget(parent) {
    setObjectName("Image1");
    // Without tracking, Qt sends move events only while a mouse button is held, and the status
    // hint set in eventFilter would not appear on mere hovering.
    setMouseTracking(true);
  }
  void SetPicture(const QImage& picture) {
    picture_ = picture;
    update();
  }
  const QImage& picture() const { return picture_; }

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (picture_.isNull()) return;
    const FitRect r = FitPicture(picture_.width(), picture_.height(), width(), height());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(r.x, r.y, r.width, r.height), picture_);
  }

private:
  QImage picture_;
};

namespace {

// An unset key gives the fallback, and so does a value that StrToIntDef cannot read as a number.
int ReadSize(const MainWindow& form, const std::string& key, int fallback) {
  const std::string value = common::ReadConfigValue(kConfigFileName, form.ConfigDir(), key);
  if (value == kValueNotSet) return fallback;
  return common::StrToIntDef(value, fallback);
}

}  // namespace

PreviewWindow::PreviewWindow(MainWindow& mainForm, const MdiWindowInfo& info, const PoolTrees& trees,
                             std::unique_ptr<MediaPreviewBackend> backend)
    : MdiEditorWindow(mainForm, info), trees_(trees), backend_(std::move(backend)) {
  // The preview keeps a reference to *backend_, so the backend has to be in place first.
  preview_ = std::make_unique<MediaPreview>(project(), *backend_);
  setWindowTitle(UiText(318));
  const std::string word = info.configWord;
  // A stored size below the minimum is raised to it, so a stored width of 100 becomes 241.
  width_ = std::max(kMinWidth, ReadSize(mainForm, word + " Width", kMinWidth));
  height_ = std::max(kMinHeight, ReadSize(mainForm, word + " Height", kMinHeight));

  Panel1 = new QWidget(this);
  Panel1->setObjectName("Panel1");
  Panel1->setAutoFillBackground(true);
  QPalette black = Panel1->palette();
  black.setColor(QPalette::Window, Qt::black);
  black.setColor(QPalette::WindowText, Qt::white);
  Panel1->setPalette(black);
  Image1 = new PreviewPicture(Panel1);
  Image1->installEventFilter(this);
  Label1 = new QLabel(Panel1);
  Label1->setObjectName("Label1");
  Label1->setAlignment(Qt::AlignCenter);
  Label1->setWordWrap(true);
  // Lets mouse moves over the text reach Image1 beneath, whose events the filter watches for the
  // status hint.
  Label1->setAttribute(Qt::WA_TransparentForMouseEvents);
  Label2 = new QLabel(Panel1);
  Label2->setObjectName("Label2");
  QFont bold = Label2->font();
  bold.setBold(true);
  Label2->setFont(bold);
  Label2->setAttribute(Qt::WA_TransparentForMouseEvents);
  BitBtn1 = new QPushButton(this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
  BitBtn2 = new QPushButton(this);
  BitBtn2->setObjectName("BitBtn2");
  BitBtn2->setIcon(style()->standardIcon(QStyle::SP_MediaStop));
  for (QPushButton* b : {BitBtn1, BitBtn2}) b->setFixedSize(32, 25);
  connect(BitBtn1, &QPushButton::clicked, this, &PreviewWindow::BitBtn1Click);
  connect(BitBtn2, &QPushButton::clicked, this, &PreviewWindow::BitBtn2Click);

  videotimer_.setObjectName("videotimer");
  connect(&videotimer_, &QTimer::timeout, this, &PreviewWindow::VideoTick);
  // Now() counts from here. Play stores its own start time, so only differences matter.
  clock_.start();
  setMinimumSize(100, 60);
  resize(width_, height_);
  ShowScreen();
}

PreviewWindow::~PreviewWindow() {
  videotimer_.stop();
  preview_.reset();  // before the backend that plays it
}

const QImage& PreviewWindow::Picture() const { return Image1->picture(); }

void PreviewWindow::ShowRequest(const std::string& name) {
  const TreeNode* node = trees_.media.Selected();
  // With no node selected the kind is None, for which Show only releases what was open and reports
  // no error.
  const PreviewKind kind = node ? PreviewKindOfNode(node->image) : PreviewKind::None;
  const std::string error = preview_->Show(name, kind);
  videotimer_.stop();
  ShowScreen();
  if (!error.empty()) QueueError(FromCp1252(error));
}

void PreviewWindow::ResetRequest() {
  videotimer_.stop();
  preview_->Free();
  ShowScreen();
}

void PreviewWindow::BitBtn1Click() {
  preview_->Play(Now());
  // The interval sets only how often the video is polled. Advance chooses pictures by elapsed
  // time, so slow ticks skip pictures instead of slowing the video down.
  if (preview_->VideoRunning()) videotimer_.start(15);
  Label2->raise();
  ShowScreen();
}

void PreviewWindow::BitBtn2Click() {
  preview_->Stop();
  videotimer_.stop();
}

void PreviewWindow::VideoTick() {
  if (preview_->Advance(Now())) Image1->SetPicture(preview_->screen().picture);
  // Checked after Advance, because showing the last picture is what ends the run.
  if (!preview_->VideoRunning()) videotimer_.stop();
}

void PreviewWindow::ShowScreen() {
  const PreviewScreen& s = preview_->screen();
  Image1->SetPicture(s.picture);
  Label1->setText(FromCp1252(s.centreText));
  Label1->setVisible(!s.centreText.empty());
  Label2->setText(FromCp1252(s.fileLabel));
  for (QPushButton* b : {BitBtn1, BitBtn2}) {
    b->setVisible(s.buttonsShown);
    b->setEnabled(s.buttonsEnabled);
    // The buttons are siblings of Panel1, which fills the whole window, so they must be stacked
    // above it to be seen and clicked.
    b->raise();
  }
}

void PreviewWindow::showEvent(QShowEvent* event) {
  MdiEditorWindow::showEvent(event);
  // The stored size is that of the frame around this window, so it goes to the parent. It is
  // applied once only; a later show must not undo a resize by the user.
  if (sized_) return;
  sized_ = true;
  if (QWidget* frame = parentWidget()) {
    frame->setMinimumSize(kMinWidth, kMinHeight);
    frame->resize(width_, height_);
  }
}

void PreviewWindow::resizeEvent(QResizeEvent* event) {
  MdiEditorWindow::resizeEvent(event);
  Panel1->setGeometry(rect());
  Image1->setGeometry(Panel1->rect());
  Label1->setGeometry(Panel1->rect().adjusted(4, 0, -4, 0));
  // The height follows the font through sizeHint, and the width is kept from going negative in a
  // very narrow window.
  Label2->setGeometry(2, 2, std::max(0, Panel1->width() - 4), Label2->sizeHint().height());
  PlaceButtons();
}

void PreviewWindow::PlaceButtons() {
  // The frame's bottom edge, in this window's coordinates: the frame's height less where the
  // window lies inside it.
  const QWidget* frame = parentWidget();
  const int frameHeight = frame ? frame->height() : height();
  const int offset = frame ? mapTo(frame, QPoint(0, 0)).y() : 0;
  // With a frame 180 pixels high and this window starting 25 below the frame's top, the buttons
  // stand at 180 - 57 - 25 = 98.
  const int top = frameHeight - kButtonRise - offset;
  BitBtn1->move(8, top);
  BitBtn2->move(8 + BitBtn1->width() + 4, top);
}

bool PreviewWindow::eventFilter(QObject* watched, QEvent* event) {
  // The move is only observed: it still goes on to the base class and is not swallowed here.
  if (watched == Image1 && event->type() == QEvent::MouseMove) mainForm_.SetStatusHint(UiText(317));
  return MdiEditorWindow::eventFilter(watched, event);
}

void PreviewWindow::FormClose() {
  videotimer_.stop();
  preview_->Release();
  // Saves the frame's size because showEvent applies it to the frame. Saving the smaller inner
  // size would shrink the window by its borders each time it is closed and reopened.
  const QWidget* frame = parentWidget() ? parentWidget() : this;
  const std::string word = info().configWord;
  common::WriteConfigValue(kConfigFileName, mainForm_.ConfigDir(), word + " Width", common::IntToStr(frame->width()));
  common::WriteConfigValue(kConfigFileName, mainForm_.ConfigDir(), word + " Height", common::IntToStr(frame->height()));
}

}  // namespace quendrel
