/*
 * Connects the state bar, the frame bar, the speed slider and the test animation to editor_, which
 * holds the shown entry with its selected state and frame. A typical action stops a running test,
 * changes editor_, then shows the frame and redraws the bars, which read editor_ as they paint. A
 * drop on a bar takes two steps: `accepts` judges the cell and `dropped` acts on it, with
 * dropTarget_ keeping the cell for the bar menu, which is answered later. Messages gathered in
 * cache_ are queued as errors after an entry, a state or a dropped image has been handled.
 */
#include "editor/editors/frames/ui/framewindow.h"

#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QSlider>
#include <QStyle>
#include <QPointer>
#include <QToolButton>

#include "common/text/numbers.h"
#include "editor/editors/frames/ui/animationbar.h"
#include "editor/model/project.h"
#include "editor/pools/pooldrag.h"
#include "editor/ui/framescriptdialog.h"
#include "editor/ui/mainwindow.h"
#include "editor/ui/uimessages.h"
#include "editor/ui/uitext.h"

namespace quendrel {
namespace {

// The system's decimal sign when it is a single ASCII character, else a point, because SpeedLabel
// takes one char.
char DecimalSeparator() {
  const QString point = QLocale::system().decimalPoint();
  return point.size() == 1 && point[0].unicode() < 128 ? static_cast<char>(point[0].unicode()) : '.';
}

}  // namespace

FrameWindow::FrameWindow(MainWindow& mainForm, const MdiWindowInfo& info, BarGeometry stateBar,
                         BarGeometry frameBar)
    : MdiEditorWindow(mainForm, info), cache_(project()), editor_(project(), cache_) {
  stateLabel_ = new QLabel(UiText(225), this);
  stateLabel_->setObjectName("statelabel");
  frameLabel_ = new QLabel(UiText(252), this);
  frameLabel_->setObjectName("framelabel");
  stateLabel_->adjustSize();
  frameLabel_->adjustSize();
  stateBar_ = new AnimationBar(stateBar, this);
  frameBar_ = new AnimationBar(frameBar, this);

  speedLabel_ = new QLabel(UiText(255), this);
  speedLabel_->setObjectName("speedlabel");
  speedLabel_->setFixedWidth(170);
  speed_ = new QSlider(Qt::Horizontal, this);
  speed_->setObjectName("speed");
  speed_->setRange(1, 100);
  // Set before valueChanged is connected, so building the window doesn't run the handler and set a
  // speed in editor_.
  speed_->setValue(20);
  speed_->setFixedWidth(150);
  playstop_ = new QToolButton(this);
  playstop_->setObjectName("playstop");
  playstop_->setToolTip(UiText(257));
  playstop_->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));

  barmenu_ = new QMenu(this);
  barmenu_->setObjectName("barmenu");
  QAction* move = barmenu_->addAction(UiText(258));
  move->setObjectName("Verschieben1");
  QAction* copy = barmenu_->addAction(UiText(194));
  copy->setObjectName("Kopieren1");
  connect(move, &QAction::triggered, this, [this] {
    // The menu is answered after FrameBarDropped has returned, so the target cell comes from
    // dropTarget_.
    editor_.MoveFrameTo(dropTarget_);
    ShowCurrentFrame();
    RedrawBars();
  });
  connect(copy, &QAction::triggered, this, [this] {
    editor_.CopyFrameTo(dropTarget_);
    ShowCurrentFrame();
    RedrawBars();
  });

  connect(speed_, &QSlider::valueChanged, this, [this](int value) {
    // The timer's interval is fixed when a test starts, so a new speed ends the test instead of
    // letting it run on at the old pace.
    StopTest();
    editor_.SetSpeed(value);
    // At speed 20 the label gives 50 / 20 = 2.5 pictures per second.
    speedLabel_->setText(FromCp1252(SpeedLabel(value, DecimalSeparator())));
  });
  connect(playstop_, &QToolButton::clicked, this, &FrameWindow::PlayStopClick);
  animation_.setObjectName("animation");
  connect(&animation_, &QTimer::timeout, this, &FrameWindow::AnimationTick);
  ConnectBars();
}

void FrameWindow::ConnectBars() {
  stateBar_->draw = [this](QPainter& p) {
    // Without an entry the bar gets an empty list of labels.
    DrawStateBar(p, stateBar_->geometry(), editor_.Shown() ? NumberLabels(stateBar_->geometry().cells) : std::vector<std::string>{},
                 editor_.state());
  };
  frameBar_->draw = [this](QPainter& p) {
    DrawFrameBar(p, frameBar_->geometry(), editor_.Shown() ? &editor_.animation() : nullptr, editor_.state(),
                 editor_.frame());
  };

  stateBar_->pressed = [this](int cell, QMouseEvent*) {
    if (!editor_.Shown()) return;
    StopTest();
    // The calls below read the state from editor_, so the selection has to change first.
    editor_.SelectState(cell);
    ShowSpeed();
    StateShown();
    ShowCurrentFrame();
    RedrawBars();
    QueueCacheMessages();
  };
  stateBar_->canDrag = [this](int) { return editor_.Shown(); };
  stateBar_->accepts = [this](const QMimeData* data, int cell) {
    // The press that began the drag has already selected its state, so editor_.state() is the
    // source, and dropping a state on itself is refused.
    if (!editor_.Shown() || !stateBar_->IsDragOf(data) || cell == editor_.state()) return false;
    dropTarget_ = cell;
    return true;
  };
  stateBar_->dropped = [this](const QMimeData*, int cell) {
    dropTarget_ = cell;
    // The editor asks its question through Confirm. When it reports false, the display is left as
    // it is.
    if (!editor_.CopyStateTo(cell, [this](const std::string& q) { return Confirm(q); })) return;
    ShowSpeed();
    StateShown();
    ShowCurrentFrame();
    RedrawBars();
  };

  frameBar_->pressed = [this](int cell, QMouseEvent*) {
    if (!editor_.Shown()) return;
    frameBar_->setFocus(Qt::MouseFocusReason);
    StopTest();
    editor_.SelectFrame(cell);
    ShowCurrentFrame();
    RedrawBars();
  };
  // Only a filled frame can be dragged. The press has selected it by then, so it is also the
  // current frame when the bar menu moves or copies.
  frameBar_->canDrag = [this](int cell) { return editor_.Shown() && editor_.animation().Filled(editor_.state(), cell); };
  // The menu opens on release, when the press has already selected the frame, and a null FrameMenu
  // opens nothing.
  frameBar_->released = [this](int, QMouseEvent* event) {
    if (!editor_.Shown() || event->button() != Qt::RightButton) return;
    if (QMenu* menu = FrameMenu()) Popup(menu);
  };
  // The bar reports the press before the double click, so the frame is already selected and the
  // cell isn't needed here.
  frameBar_->doubleClicked = [this](int) {
    if (editor_.Shown()) ScriptLineClick();
  };
  frameBar_->keyPressed = [this](QKeyEvent* event) {
    if (event->key() == Qt::Key_Delete && editor_.Shown()) DeleteKey();
  };
  frameBar_->accepts = [this](const QMimeData* data, int cell) { return FrameBarAccepts(data, cell); };
  frameBar_->dropped = [this](const QMimeData* data, int cell) { FrameBarDropped(data, cell); };
}

std::optional<PoolDrag> FrameWindow::PoolDragOf(const QMimeData* data) {
  if (!data || !data->hasFormat(kPoolDragMimeType)) return std::nullopt;
  const QByteArray bytes = data->data(kPoolDragMimeType);
  return DecodePoolDrag(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

// Sorts the drag into own frame, image or sound, then leaves the decision on the cell to the
// editor. `drop` stays empty for foreign drags and for pool entries that MediaDropOf turns down,
// such as folders. dropTarget_ changes only when the cell is accepted.
bool FrameWindow::FrameBarAccepts(const QMimeData* data, int cell) {
  if (!editor_.Shown()) return false;
  std::optional<BarDrop> drop;
  if (frameBar_->IsDragOf(data))
    drop = BarDrop::OwnFrame;
  else if (const std::optional<PoolDrag> pool = PoolDragOf(data))
    drop = MediaDropOf(*pool);
  if (!drop || !editor_.FrameBarAccepts(cell, *drop)) return false;
  dropTarget_ = cell;
  return true;
}

void FrameWindow::FrameBarDropped(const QMimeData* data, int cell) {
  dropTarget_ = cell;
  project().ProjectModified = true;
  StopTest();
  if (frameBar_->IsDragOf(data)) {
    // popup doesn't wait for a choice, so the work and the redraw are done by the actions of
    // barmenu_.
    Popup(barmenu_);
    return;
  }
  const std::optional<PoolDrag> pool = PoolDragOf(data);
  const std::optional<BarDrop> drop = pool ? MediaDropOf(*pool) : std::nullopt;
  if (drop == BarDrop::Image) {
    if (editor_.DropImageOnFrameBar(cell, pool->text, FitImages()).fitted) BoxFitted();
    QueueCacheMessages();
  } else if (drop == BarDrop::Sound) {
    editor_.DropSoundOnFrameBar(cell, pool->text);
  }
  ShowCurrentFrame();
  RedrawBars();
}

// Searches this window's children at any depth by object name, such as "barmenu", and gives null
// when there is none.
QMenu* FrameWindow::Menu(const QString& name) const { return findChild<QMenu*>(name); }

void FrameWindow::Popup(QMenu* menu) {
  opened_ = menu;
  menu->popup(QCursor::pos());
}

bool FrameWindow::Confirm(const std::string& question) { return mainForm_.messages().Confirm(FromCp1252(question)); }

// update only schedules a repaint, so several calls in a row end in one painting with the latest
// state.
void FrameWindow::RedrawBars() {
  stateBar_->update();
  frameBar_->update();
}

void FrameWindow::ShowSpeed() {
  Fill([this] {
    const int speed = editor_.Shown() ? editor_.animation().Speed(editor_.state()) : 20;
    speed_->setValue(speed);
    // Read back from the slider, which keeps its value within 1..100, so that label and slider
    // agree: a speed of 150 would show as 100 on both.
    speedLabel_->setText(FromCp1252(SpeedLabel(speed_->value(), DecimalSeparator())));
  });
}

void FrameWindow::QueueCacheMessages() {
  for (const std::string& text : cache_.TakeMessages()) QueueError(FromCp1252(text));
}

void FrameWindow::EntryShown() {
  // A test still running belongs to what was shown before, so it ends before the controls are set
  // for this entry.
  StopTest();
  for (QWidget* w : std::initializer_list<QWidget*>{stateLabel_, frameLabel_, speedLabel_, speed_, playstop_})
    w->setEnabled(true);
  ShowSpeed();
  RedrawBars();
  QueueCacheMessages();
}

void FrameWindow::EntryReset() {
  StopTest();
  for (QWidget* w : std::initializer_list<QWidget*>{stateLabel_, frameLabel_, speedLabel_, speed_, playstop_})
    w->setEnabled(false);
  RedrawBars();
}

// One button for both directions: a running test is stopped, otherwise one is started.
void FrameWindow::PlayStopClick() {
  if (Testing()) {
    StopTest();
    return;
  }
  if (!editor_.Shown()) return;
  const int interval = editor_.StartTest();
  // An interval of 0 means there is no test to run, so the icon and the timer stay as they are.
  if (interval == 0) return;
  // Comes before the timer starts, so its work is done before the first tick.
  TestStarted();
  playstop_->setIcon(style()->standardIcon(QStyle::SP_MediaStop));
  animation_.start(interval);
}

// The timer itself tells whether a test is running. Without one this returns at once, so actions
// can call it first without showing the frame again. The timer stops before the calls below, so a
// StopTest made from within them does nothing.
void FrameWindow::StopTest() {
  if (!animation_.isActive()) return;
  animation_.stop();
  playstop_->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
  TestStopped();
  ShowCurrentFrame();
}

void FrameWindow::AnimationTick() {
  // The entry can go while the timer runs; the test then ends without asking for another frame.
  if (!editor_.Shown()) {
    StopTest();
    return;
  }
  ShowTestFrame(editor_.TestTick());
}

void FrameWindow::ScriptLineClick() {
  auto* dialog = qobject_cast<FrameScriptDialog*>(mainForm_.companions().skriptzeile);
  if (!editor_.Shown() || !dialog) return;
  StopTest();
  // Entry, state and frame are fixed here, so the dialog's target doesn't follow a later
  // selection.
  const FrameLineTarget target{ScriptLineKind(), editor_.entry(), editor_.state(), editor_.frame()};
  const std::string label = FrameLineLabel(StateText(), editor_.frame(), OwnerName());
  // The main window and this window (inside it) wait for the line; the dialog enables both.
  mainForm_.setEnabled(false);
  // The answer comes later. If this window has been deleted by then, the QPointer is null and the
  // redraw is skipped.
  QPointer<FrameWindow> self(this);
  dialog->Ask(target, FromCp1252(label), [self] {
    if (self) self->RedrawBars();
  });
}

std::string FrameWindow::StateText() const { return common::IntToStr(editor_.state()); }

void FrameWindow::enterEvent(QEnterEvent* event) {
  // The base class handles the event first, so the hint set afterwards is the one that stays.
  MdiEditorWindow::enterEvent(event);
  mainForm_.SetStatusHint(UiText(StatusHint()));
}

void FrameWindow::FormClose() {
  // The timer is stopped directly and not through StopTest, so closing doesn't call TestStopped or
  // show the frame again. Reset follows once no tick can come.
  animation_.stop();
  editor_.Reset();
}

}  // namespace quendrel
