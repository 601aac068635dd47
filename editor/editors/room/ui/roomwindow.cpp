#include "editor/editors/room/ui/roomwindow.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QVBoxLayout>
#include <optional>

#include "editor/editors/room/fxshapepanel.h"
#include "editor/editors/room/roombackgrounds.h"
#include "editor/editors/room/roomdrawrules.h"
#include "editor/editors/room/roomdrop.h"
#include "editor/editors/room/roomkeys.h"
#include "editor/editors/room/roomopening.h"
#include "editor/editors/room/roomorder.h"
#include "editor/editors/room/roompanels.h"
#include "editor/editors/room/roomsize.h"
#include "editor/editors/room/ui/roomlowerpanel.h"
#include "editor/editors/room/ui/roomminimap.h"
#include "editor/editors/room/ui/roomview.h"
#include "editor/model/project.h"
#include "editor/pools/pooldrag.h"
#include "editor/pools/poolhost.h"
#include "editor/ui/mainpoolhost.h"
#include "editor/ui/mainwindow.h"
#include "editor/ui/uimessages.h"
#include "editor/ui/uitext.h"

namespace quendrel {
namespace {

int ViewScale(int gameWidth) { return gameWidth == 320 ? 2 : 1; }

enum MouseKind { kPress, kMove, kRelease };

PointerButton ButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return PointerButton::Left;
    case Qt::RightButton: return PointerButton::Right;
    case Qt::MiddleButton: return PointerButton::Middle;
    default: return PointerButton::None;
  }
}

std::optional<RoomKey> KeyOf(int key) {
  switch (key) {
    case Qt::Key_PageDown: return RoomKey::PageDown;
    case Qt::Key_PageUp: return RoomKey::PageUp;
    case Qt::Key_Left: return RoomKey::Left;
    case Qt::Key_Right: return RoomKey::Right;
    case Qt::Key_Up: return RoomKey::Up;
    case Qt::Key_Down: return RoomKey::Down;
    case Qt::Key_Delete: return RoomKey::Delete;
    default: return std::nullopt;
  }
}

std::optional<PoolDrag> PoolDragOf(const QMimeData* data) {
  if (!data || !data->hasFormat(kPoolDragMimeType)) return std::nullopt;
  const QByteArray bytes = data->data(kPoolDragMimeType);
  return DecodePoolDrag(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

void SetEnabled(std::initializer_list<QWidget*> widgets, bool enabled) {
  for (QWidget* w : widgets) w->setEnabled(enabled);
}

}  // namespace

QSize RoomWindow::ClientSize(int gameWidth, int gameHeight) {
  const int scale = ViewScale(gameWidth);
  return {gameWidth * scale, gameHeight * scale + RoomLowerPanel::Height};
}

RoomWindow::RoomWindow(MainWindow& mainForm, const MdiWindowInfo& info, RoomEditorState& state)
    : MdiEditorWindow(mainForm, info),
      state_(state),
      cache_(project()),
      renderer_(project(), state, cache_),
      pointer_(project(), state) {
  Project& p = project();
  state_.WalkCellSize = p.GameWidth / 32.0;
  state_.FineWalkCellSize = p.GameWidth / 64.0;
  state_.CopiedScriptCell = {-1, -1};
  state_.RoomReady = false;
  setWindowTitle(UiText(210));

  const int scale = ViewScale(p.GameWidth);
  view_ = new RoomView(p.GameWidth, p.GameHeight, scale, this);
  view_->busy = [this] { return project().EditorBusy; };
  view_->draw = [this](QPainter& painter) { renderer_.Draw(painter); };
  view_->painted = [this] { QueueCacheMessages(); };
  view_->mousePressed = [this](QMouseEvent* e) { ViewMouse(e, kPress); };
  view_->mouseMoved = [this](QMouseEvent* e) { ViewMouse(e, kMove); };
  view_->mouseReleased = [this](QMouseEvent* e) { ViewMouse(e, kRelease); };
  view_->keyPressed = [this](QKeyEvent* e) { ViewKey(e); };
  view_->dragAccepted = [this](const QMimeData* data) { return DragAccepted(data); };
  view_->dropped = [this](const QMimeData* data, QPoint at) { Dropped(data, at); };

  panel_ = new RoomLowerPanel(this);
  panel_->reslabel->setText(FromCp1252(SizeLabel(p.GameWidth, p.GameHeight)));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(view_);
  layout->addWidget(panel_);
  setFixedSize(ClientSize(p.GameWidth, p.GameHeight));

  BuildMenus();
  ConnectPanel();
  // No room yet: the panels and the room's controls wait for one.
  Fill([this] { EnableRoomControls(false); });

  render_.setObjectName("render");
  connect(&render_, &QTimer::timeout, this, &RoomWindow::RenderTick);
  render_.start(15);
}

void RoomWindow::BuildMenus() {
  auto menu = [this](const char* name, std::initializer_list<std::pair<const char*, int>> items) {
    auto* m = new QMenu(this);
    m->setObjectName(name);
    for (const auto& [item, text] : items) {
      if (!item) {
        m->addSeparator();
        continue;
      }
      m->addAction(UiText(text))->setObjectName(item);
    }
    return m;
  };
  roommenu_ = menu("roommenu", {{"Entfernen1", 235}, {nullptr, 0}, {"ImObjektfensterffnen1", 436}, {nullptr, 0},
                                {"NachHintensetzen1", 236}, {"NachVorneSetzen1", 237}});
  charpopup_ = menu("charpopup", {{"Entfernen2", 235}, {nullptr, 0}, {"ImCharacterfensterzeigen1", 437}, {nullptr, 0},
                                  {"NachHintensetzen2", 236}, {"achVornesetzen1", 237}});
  bgpopup_ = menu("bgpopup", {{"Hintergrundentfernen1", 233}, {"ParalaxHintergrundentfernen1", 234}});
  addbg_ = menu("addbg", {{"AlsHintergrundeinfgen1", 238}, {"AlsParalaxhintergrundeinfgen1", 239}});

  auto on = [this](QMenu* m, const char* item, auto run) {
    connect(m->findChild<QAction*>(item), &QAction::triggered, this, [this, run] {
      run();
      view_->update();
    });
  };
  auto remove = [this] { RemoveSelection(project(), state_, [this](const std::string& q) { return Confirm(q); }); };
  auto toBack = [this] {
    SetSelectionToBack(project(), state_);
    Fill([this] { ShowSelectionPanel(); });
  };
  auto toFront = [this] {
    SetSelectionToFront(project(), state_);
    Fill([this] { ShowSelectionPanel(); });
  };
  on(roommenu_, "Entfernen1", remove);
  on(charpopup_, "Entfernen2", remove);
  on(roommenu_, "NachHintensetzen1", toBack);
  on(charpopup_, "NachHintensetzen2", toBack);
  on(roommenu_, "NachVorneSetzen1", toFront);
  on(charpopup_, "achVornesetzen1", toFront);
  on(roommenu_, "ImObjektfensterffnen1", [this] {
    if (const auto shown = SelectedObjectPanel(project(), state_)) ShowDefinition(PoolWindow::Object, shown->definition);
  });
  on(charpopup_, "ImCharacterfensterzeigen1", [this] {
    if (const auto shown = SelectedCharacterPanel(project(), state_))
      ShowDefinition(PoolWindow::Character, shown->definition);
  });
  auto confirm = [this](const std::string& q) { return Confirm(q); };
  on(bgpopup_, "Hintergrundentfernen1",
     [this, confirm] { RemoveRoomPicture(project(), state_, RoomPicture::Background, confirm); });
  on(bgpopup_, "ParalaxHintergrundentfernen1",
     [this, confirm] { RemoveRoomPicture(project(), state_, RoomPicture::Parallax, confirm); });
  on(addbg_, "AlsHintergrundeinfgen1", [this] {
    SetRoomPicture(project(), state_, cache_, RoomPicture::Background, droppedImage_);
    QueueCacheMessages();
  });
  on(addbg_, "AlsParalaxhintergrundeinfgen1", [this] {
    SetRoomPicture(project(), state_, cache_, RoomPicture::Parallax, droppedImage_);
    QueueCacheMessages();
  });
}

void RoomWindow::ConnectPanel() {
  RoomLowerPanel& c = *panel_;
  connect(c.ComboBox1, &QComboBox::currentIndexChanged, this,
          [this](int index) { SetObjectField(project(), state_, ObjectField::State, index); });
  connect(c.darstellungItems, &QButtonGroup::idClicked, this,
          [this](int id) { SetObjectField(project(), state_, ObjectField::Layer, id); });
  connect(c.objlocked, &QCheckBox::clicked, this,
          [this](bool on) { SetObjectField(project(), state_, ObjectField::Locked, on); });
  connect(c.charlocked, &QCheckBox::clicked, this,
          [this](bool on) { SetCharacterField(project(), state_, CharacterField::Locked, on); });
  connect(c.CheckBox2, &QCheckBox::clicked, this,
          [this](bool on) { SetCharacterField(project(), state_, CharacterField::Unmovable, on); });
  connect(c.directionItems, &QButtonGroup::idClicked, this,
          [this](int id) { SetCharacterField(project(), state_, CharacterField::Direction, id); });
  connect(c.Button1, &QPushButton::clicked, this, [this] { EditScript(SelectedObjectScriptId(project(), state_)); });
  connect(c.Button2, &QPushButton::clicked, this, [this] { EditScript(SelectedCharacterScriptId(project(), state_)); });

  connect(c.roomwidth, &QSlider::valueChanged, this, [this](int cells) {
    SetRoomWidthCells(project(), state_, cells);
    RoomSizeChanged();
  });
  connect(c.roomheight, &QSlider::valueChanged, this, [this](int cells) {
    SetRoomHeightCells(project(), state_, cells);
    RoomSizeChanged();
  });
  connect(c.zoomfactor, &QComboBox::currentIndexChanged, this,
          [this](int index) { SetZoomFactorIndex(project(), state_, index); });

  MiniMapFrame* frame = c.Panel2->viewFrame();
  frame->pressed = [this](QPoint at) { state_.MiniMapGrab = {at.x(), at.y()}; };
  frame->moved = [this](QPoint at, bool leftHeld) {
    if (!leftHeld || !panel_->roomwidth->isEnabled()) return;
    DragMiniMap(project(), state_, at.x() - state_.MiniMapGrab.x, at.y() - state_.MiniMapGrab.y);
    panel_->Panel2->ShowView(MiniMapView(project(), project().Rooms[state_.EditedRoom]));
    view_->update();
  };
}

QMenu* RoomWindow::Menu(const QString& name) const {
  for (QMenu* m : {roommenu_, charpopup_, bgpopup_, addbg_})
    if (m->objectName() == name) return m;
  return nullptr;
}

void RoomWindow::RenderTick() {
  if (project().EditorBusy) return;
  StepSelectionPulse(state_);
  view_->update();
}

void RoomWindow::ShowRequest(const std::string& name) {
  setWindowTitle(FromCp1252(OpenRoom(project(), state_, cache_, name)));
  Fill([this] { ShowRoomControls(); });
  QueueCacheMessages();
  view_->update();
}

void RoomWindow::ResetRequest() {
  setWindowTitle(FromCp1252(ResetRoom(state_, cache_)));
  Fill([this] { EnableRoomControls(false); });
  view_->update();
}

void RoomWindow::TimerTick() {
  if (state_.PanelRefresh.empty()) return;
  RoomLowerPanel& c = *panel_;
  const bool character = state_.PanelRefresh.starts_with("chr");
  const bool object = state_.PanelRefresh.starts_with("obj");
  SetEnabled({c.charlocked, c.Label4, c.Label5, c.charinst, c.snapto, c.charbox, c.CheckBox2, c.Button2}, character);
  SetEnabled({c.objlocked, c.ComboBox1, c.instlabel, c.objbox, c.Button1, c.darstellung, c.Label1, c.Label2}, object);
  state_.PanelRefresh.clear();
  c.fxtab->setVisible(project().FxShapeMode);
}

void RoomWindow::EnableRoomControls(bool enabled) {
  RoomLowerPanel& c = *panel_;
  SetEnabled({c.Label7, c.Label8, c.roomwidth, c.roomheight, c.Label3, c.Label6, c.zoomfactor, c.doublewalkmap},
             enabled);
  if (enabled) return;
  SetEnabled({c.charbox, c.objbox, c.Button1, c.Button2, c.Label1, c.Label2, c.Label4, c.Label5, c.CheckBox2,
              c.darstellung, c.ComboBox1, c.Label9, c.fxstyles, c.Label11, c.Label12, c.backchar, c.frontchar,
              c.TrackBar1, c.fxtab, c.activateshape, c.CheckBox1},
             false);
  c.Label12->hide();
  c.backchar->hide();
  c.frontchar->hide();
}

void RoomWindow::ShowRoomControls() {
  const Project& p = project();
  const Rroom& room = p.Rooms[state_.EditedRoom];
  RoomLowerPanel& c = *panel_;
  EnableRoomControls(true);
  c.roomheight->setRange(RoomHeightMin(p), RoomHeightMax(p));
  c.roomwidth->setValue(RoomWidthCells(p, room));
  c.roomheight->setValue(RoomHeightCells(p, room));
  c.doublewalkmap->setChecked(room.doubleWalkmap);
  c.zoomfactor->setCurrentIndex(ZoomFactorIndex(room));

  // The effect-shape panel shows shape 1.
  const FxShapePanelView fx = ViewFxShape(room, 1);
  c.fxtab->setEnabled(true);
  c.fxtabs->setCurrentIndex(0);
  SetEnabled({c.activateshape, c.Label9, c.fxstyles}, true);
  c.activateshape->setChecked(fx.active);
  c.fxstyles->setCurrentIndex(fx.style >= 0 && fx.style <= 2 ? fx.style : -1);
  if (fx.showsMirror) {
    SetEnabled({c.TrackBar1, c.Label11}, true);
    c.TrackBar1->setValue(fx.strength);
    c.CheckBox1->setChecked(fx.roomRelative);
    c.CheckBox1->setEnabled(fx.roomRelativeEnabled);
    c.backchar->move(fx.reflectionLeft, fx.reflectionTop);
    for (QWidget* w : std::initializer_list<QWidget*>{c.Label12, c.backchar, c.frontchar}) {
      w->setEnabled(fx.preview);
      w->setVisible(fx.preview);
    }
  }
  ShowSizeShapes();
  c.reslabel->setText(FromCp1252(SizeLabel(room.width, room.height)));
}

void RoomWindow::ShowSizeShapes() {
  const Project& p = project();
  panel_->Panel2->ShowRoom(MiniMapRoom(p, panel_->roomwidth->value(), panel_->roomheight->value()));
  panel_->Panel2->ShowView(MiniMapView(p, p.Rooms[state_.EditedRoom]));
}

void RoomWindow::RoomSizeChanged() {
  const int b = SizeCell(project());
  ShowSizeShapes();
  panel_->reslabel->setText(FromCp1252(SizeLabel(b * panel_->roomwidth->value(), b * panel_->roomheight->value())));
  view_->update();
}

void RoomWindow::ShowSelectionPanel() {
  RoomLowerPanel& c = *panel_;
  if (const auto o = SelectedObjectPanel(project(), state_)) {
    c.objlocked->setChecked(o->locked);
    c.instlabel->setText(FromCp1252(o->name));
    if (QAbstractButton* layer = c.darstellungItems->button(o->layer)) layer->setChecked(true);
    c.ComboBox1->setCurrentIndex(o->state);
  } else if (const auto ch = SelectedCharacterPanel(project(), state_)) {
    c.charinst->setText(FromCp1252(ch->name));
    c.charlocked->setChecked(ch->locked);
    c.CheckBox2->setChecked(ch->unmovable);
    if (QAbstractButton* direction = c.directionItems->button(ch->direction)) direction->setChecked(true);
  }
}

void RoomWindow::ViewMouse(QMouseEvent* event, int kind) {
  const QPoint at = event->position().toPoint();
  PointerEvent e = pointer_.Event(at.x(), at.y());
  e.button = ButtonOf(event->button());
  e.leftHeld = (event->buttons() & Qt::LeftButton) != 0;
  e.rightHeld = (event->buttons() & Qt::RightButton) != 0;
  const PointerOutcome out =
      kind == kPress ? pointer_.MouseDown(e) : kind == kMove ? pointer_.MouseMove(e) : pointer_.MouseUp(e);
  if (out.statusText) mainForm_.SetStatusHint(UiText(out.statusText));
  if (out.arrowCursor) view_->setCursor(Qt::ArrowCursor);
  if (out.selected) Fill([this] { ShowSelectionPanel(); });
  if (out.takeFocus) view_->setFocus(Qt::MouseFocusReason);
  switch (out.menu) {
    case PointerOutcome::Menu::Object: Popup(roommenu_); break;
    case PointerOutcome::Menu::Character: Popup(charpopup_); break;
    case PointerOutcome::Menu::Background: Popup(bgpopup_); break;
    case PointerOutcome::Menu::None: break;
  }
  view_->update();
}

void RoomWindow::ViewKey(QKeyEvent* event) {
  const std::optional<RoomKey> key = KeyOf(event->key());
  if (!key) {
    event->ignore();
    return;
  }
  const RoomKeyResult result =
      RoomKeyDown(project(), state_, *key, [this](const std::string& q) { return Confirm(q); });
  if (result == RoomKeyResult::Selected) Fill([this] { ShowSelectionPanel(); });
  view_->update();
}

bool RoomWindow::DragAccepted(const QMimeData* data) const {
  const std::optional<PoolDrag> drag = PoolDragOf(data);
  return drag && AcceptsPoolDrag(project(), state_, *drag);
}

void RoomWindow::Dropped(const QMimeData* data, QPoint at) {
  const std::optional<PoolDrag> drag = PoolDragOf(data);
  if (!drag) return;
  const PointerEvent e = pointer_.Event(at.x(), at.y());
  const DropResult result = DropPoolNode(project(), state_, cache_, *drag, e.mx, e.my);
  QueueCacheMessages();
  switch (result.kind) {
    case DropResult::Kind::Object: panel_->instlabel->setText(FromCp1252(result.name)); break;
    case DropResult::Kind::Character: panel_->charinst->setText(FromCp1252(result.name)); break;
    case DropResult::Kind::ImageMenu:
      droppedImage_ = drag->text;
      Popup(addbg_);
      break;
    case DropResult::Kind::Nothing: break;
  }
  view_->update();
}

void RoomWindow::Popup(QMenu* menu) {
  opened_ = menu;
  menu->popup(QCursor::pos());
}

void RoomWindow::EditScript(const std::string& id) {
  if (id.empty()) return;
  project().ScriptRequest = id;
  PoolHost& host = mainForm_.poolHost();
  if (!host.IsWindowOpen(PoolWindow::Script)) host.OpenWindow(PoolWindow::Script);
  host.BringToFront(PoolWindow::Script);
}

void RoomWindow::ShowDefinition(PoolWindow window, const std::string& name) {
  PoolHost& host = mainForm_.poolHost();
  const bool open = host.IsWindowOpen(window);
  if (open) host.BringToFront(window);
  (window == PoolWindow::Object ? project().ObjectRequest : project().CharacterRequest) = name;
  if (!open) host.OpenWindow(window);
}

bool RoomWindow::Confirm(const std::string& question) { return mainForm_.messages().Confirm(FromCp1252(question)); }

void RoomWindow::RoomModeSwitched() {
  state_.RoomSelection = "free";
  state_.PanelRefresh = "free";
}

void RoomWindow::QueueCacheMessages() {
  for (const std::string& text : cache_.TakeMessages()) QueueError(FromCp1252(text));
}

void RoomWindow::FormClose() {
  render_.stop();
  cache_.Clear();
}

}  // namespace quendrel
