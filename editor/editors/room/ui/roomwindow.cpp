/*
 * Joins the room editor's view, lower panel and popup menus to the functions that edit the project
 * and the shared room state. View mouse events go through the pointer, whose outcome picks cursor,
 * panel refresh and menu; keys, drops, menu items and panel controls call the editing functions
 * directly. The renderer draws the frames, and a timer as well as the edits ask for repaints. A
 * room has to be opened through ShowRequest before the size and zoom controls are enabled, and
 * FormClose ends the timer and empties the picture cache.
 */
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
#include "editor/editors/room/walkmappen.h"
#include "editor/editors/room/ui/penmenu.h"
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

// Qt reports no button on a move event, so moves come out as None; ViewMouse reads the held
// buttons separately.
PointerButton ButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return PointerButton::Left;
    case Qt::RightButton: return PointerButton::Right;
    case Qt::MiddleButton: return PointerButton::Middle;
    default: return PointerButton::None;
  }
}

// An empty result marks a key the room editor has no use for, which lets ViewKey leave the event
// to the parent widget.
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

Qt::CursorShape CursorOf(PointerOutcome::Cursor cursor) {
  switch (cursor) {
    case PointerOutcome::Cursor::DiagonalResize: return Qt::SizeFDiagCursor;
    case PointerOutcome::Cursor::VerticalResize: return Qt::SizeVerCursor;
    case PointerOutcome::Cursor::HorizontalResize: return Qt::SizeHorCursor;
    case PointerOutcome::Cursor::PointingHand: return Qt::PointingHandCursor;
    case PointerOutcome::Cursor::None: break;
  }
  return Qt::ArrowCursor;
}

// Null data or a drag of another format gives an empty result before anything is decoded. The
// string view points into `bytes`, so that local has to live until DecodePoolDrag returns.
std::optional<PoolDrag> PoolDragOf(const QMimeData* data) {
  if (!data || !data->hasFormat(kPoolDragMimeType)) return std::nullopt;
  const QByteArray bytes = data->data(kPoolDragMimeType);
  return DecodePoolDrag(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

void SetEnabled(std::initializer_list<QWidget*> widgets, bool enabled) {
  for (QWidget* w : widgets) w->setEnabled(enabled);
}

}  // namespace

// The view's size plus the lower panel's 115 pixels, which are not scaled. A 320 x 200 game is
// doubled and gives 640 x 515; a 640 x 480 game stays at its size and gives 640 x 595.
QSize RoomWindow::ClientSize(int gameWidth, int gameHeight) {
  const int scale = ViewScale(gameWidth);
  return {gameWidth * scale, gameHeight * scale + RoomLowerPanel::Height};
}

// Resets the state a new window must not inherit, hands the tools to the pointer, then builds the
// view, panel and menus. The connect steps need the panel and view to exist, and the timer starts
// last, when the widgets that RenderTick updates are in place.
RoomWindow::RoomWindow(MainWindow& mainForm, const MdiWindowInfo& info, RoomEditorState& state)
    : MdiEditorWindow(mainForm, info),
      state_(state),
      cache_(project()),
      renderer_(project(), state, cache_),
      pointer_(project(), state),
      walkmapTool_(project(), state),
      depthTool_(project(), state),
      fieldTool_(project(), state),
      fxTool_(project(), state) {
  Project& p = project();
  // Cell sizes are fractions of the game width: 320 gives 10 and 5. The divisor is a double
  // because the result need not be whole: 800 gives 25 and 12.5, and integer division would lose
  // the half.
  state_.WalkCellSize = p.GameWidth / 32.0;
  state_.FineWalkCellSize = p.GameWidth / 64.0;
  state_.CopiedScriptCell = {-1, -1};
  state_.RoomReady = false;
  // A new window's pen menu starts at "Free" and "Pen Size 1".
  state_.PenBlocks = state_.ScriptPen = state_.ScriptEraser = false;
  state_.PenSize = 1;
  pointer_.SetTool(RoomPointer::kWalkmapTool, &walkmapTool_);
  pointer_.SetTool(RoomPointer::kDepthTool, &depthTool_);
  pointer_.SetTool(RoomPointer::kItemFieldTool, &fieldTool_);
  pointer_.SetTool(RoomPointer::kFxShapeTool, &fxTool_);
  setWindowTitle(UiText(210));

  const int scale = ViewScale(p.GameWidth);
  view_ = new RoomView(p.GameWidth, p.GameHeight, scale, this);
  view_->busy = [this] { return project().EditorBusy; };
  view_->draw = [this](QPainter& painter) { renderer_.Draw(painter); };
  // Messages the cache gathered while drawing are passed on once the paint is over, not from
  // within it.
  view_->painted = [this] { QueueCacheMessages(); };
  view_->mousePressed = [this](QMouseEvent* e) { ViewMouse(e, kPress); };
  view_->mouseMoved = [this](QMouseEvent* e) { ViewMouse(e, kMove); };
  view_->mouseReleased = [this](QMouseEvent* e) { ViewMouse(e, kRelease); };
  view_->mouseDoubleClicked = [this](QMouseEvent*) { ViewDoubleClick(); };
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
  BuildPenMenu();
  ConnectPanel();
  ConnectFxPanel();
  // No room yet: the panels and the room's controls wait for one.
  Fill([this] { EnableRoomControls(false); });

  render_.setObjectName("render");
  connect(&render_, &QTimer::timeout, this, &RoomWindow::RenderTick);
  // One tick per 15 ms, so at most about 66 repaint requests a second.
  render_.start(15);
}

// Builds the four room menus from tables of object name and text number, where a null name makes a
// separator. The handlers below find their action by that object name, so a name passed to `on`
// must match its table entry letter for letter; otherwise findChild returns null and the item
// stays without a handler.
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

  // Connects one item and repaints the view after its action, whether or not the action changed
  // anything. `run` is copied into the slot, so the lambdas local to this method may go out of
  // scope.
  auto on = [this](QMenu* m, const char* item, auto run) {
    connect(m->findChild<QAction*>(item), &QAction::triggered, this, [this, run] {
      run();
      view_->update();
    });
  };
  // The object and character menus share these three actions, which work on whatever the state has
  // selected. The confirm callback is handed down, so the removal function decides whether and
  // what to ask.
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
  // The selection is looked up when the item is chosen, not when the menu opens, and nothing
  // happens if no object is selected by then.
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
  // Both items use droppedImage_, which Dropped stores before it opens this menu. The cache's
  // messages are queued at once instead of after the next paint.
  on(addbg_, "AlsHintergrundeinfgen1", [this] {
    SetRoomPicture(project(), state_, cache_, RoomPicture::Background, droppedImage_);
    QueueCacheMessages();
  });
  on(addbg_, "AlsParalaxhintergrundeinfgen1", [this] {
    SetRoomPicture(project(), state_, cache_, RoomPicture::Parallax, droppedImage_);
    QueueCacheMessages();
  });
}

// A single handler serves the whole pen menu and tells the items apart by object name. The menu's
// checks are not touched here: ViewMouse passes the state to the menu again before each opening.
void RoomWindow::BuildPenMenu() {
  penselect_ = new PenMenu(this);
  connect(penselect_, &QMenu::triggered, this, [this](QAction* item) {
    const QString name = item->objectName();
    PenTool tool;
    // The two names form a pair, so one comparison sets the flag: "Block1" turns it on, "Mode1"
    // off.
    if (name == "Mode1" || name == "Block1")
      state_.PenBlocks = name == "Block1";
    else if (PenMenu::ToolOf(item, tool))
      ChoosePenTool(project(), state_, tool);
    else if (name == "CopyScript2")
      CopyCellScript(state_);
    else if (name == "PasteScript2")
      PasteCellScript(project(), state_, {state_.WalkCellX, state_.WalkCellY});
    else if (name == "EditScript1")
      EditScript(OpenCellScript(project(), state_));
    view_->update();
  });

  itemmappopup_ = new QMenu(this);
  itemmappopup_->setObjectName("itemmappopup");
  QAction* remove = itemmappopup_->addAction(UiText(232));
  remove->setObjectName("Feldentfernen1");
  connect(remove, &QAction::triggered, this, [this] {
    RemoveItemField(project(), state_, [this](const std::string& q) { return Confirm(q); });
    view_->update();
  });
}

// Wires the controls to the editing functions. Check boxes and button groups use `clicked`
// signals, which fire for the user's clicks but not for setChecked. The sliders and combo boxes
// use change signals, which also fire when code sets a new value; keep that in mind when filling
// them.
void RoomWindow::ConnectPanel() {
  RoomLowerPanel& c = *panel_;
  // The list index is the state number itself, and ShowSelectionPanel sets it back the same way.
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

  // The slider counts size cells, not pixels. The room is changed first, since RoomSizeChanged
  // reads the view's rectangle from the room.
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

  connect(c.doublewalkmap, &QCheckBox::clicked, this, [this](bool fine) {
    SetDoubleWalkmap(project(), state_, fine);
    view_->update();
  });
  connect(c.snapto, &QPushButton::clicked, this, [this] {
    SnapToWalkmap(project(), state_);
    view_->update();
  });

  MiniMapFrame* frame = c.Panel2->viewFrame();
  // The grab point is in the frame's own pixels and stays fixed for the whole drag, because the
  // frame moves along under the pointer. Pressed at (10, 8) and moved to (13, 8), the drag step is
  // (3, 0); once the frame has followed by 3, the pointer is at (10, 8) in it again.
  frame->pressed = [this](QPoint at) { state_.MiniMapGrab = {at.x(), at.y()}; };
  frame->moved = [this](QPoint at, bool leftHeld) {
    // The width slider is enabled only while a room is shown, so its state keeps the drag from
    // using EditedRoom without one.
    if (!leftHeld || !panel_->roomwidth->isEnabled()) return;
    DragMiniMap(project(), state_, at.x() - state_.MiniMapGrab.x, at.y() - state_.MiniMapGrab.y);
    panel_->Panel2->ShowView(MiniMapView(project(), project().Rooms[state_.EditedRoom]));
    view_->update();
  };
}

// `edited` wraps a writer so that the panel is read back from the room after the write, as one
// setting can decide which other controls are enabled or shown. Its `value` is generic because
// check boxes send a bool and the style box an int.
void RoomWindow::ConnectFxPanel() {
  RoomLowerPanel& c = *panel_;
  auto edited = [this](auto write) {
    return [this, write](auto value) {
      write(value);
      Fill([this] { ShowFxPanel(); });
      view_->update();
    };
  };
  connect(c.fxtabs, &QTabBar::currentChanged, this, [this](int) { Fill([this] { ShowFxPanel(); }); });
  connect(c.activateshape, &QCheckBox::clicked, this,
          edited([this](bool on) { SetFxShapeActive(project(), state_, FxShape(), on); }));
  connect(c.fxstyles, &QComboBox::currentIndexChanged, this,
          edited([this](int style) { SetFxShapeStyle(project(), state_, FxShape(), style); }));
  connect(c.CheckBox1, &QCheckBox::clicked, this,
          edited([this](bool on) { SetFxShapeRoomRelative(project(), state_, FxShape(), on); }));
  // Strength is written without reading the panel back while the slider moves; the render timer
  // brings the repaint.
  connect(c.TrackBar1, &QSlider::valueChanged, this,
          [this](int strength) { SetFxShapeStrength(project(), state_, FxShape(), strength); });
  // The preview's parts have no mouse callbacks of their own, so their events are caught in
  // eventFilter.
  for (QWidget* w : std::initializer_list<QWidget*>{c.Panel3, c.frontchar, c.backchar}) w->installEventFilter(this);
}

// Tabs count from 0 and shapes from 1, so the first tab gives shape 1.
int RoomWindow::FxShape() const { return panel_->fxtabs->currentIndex() + 1; }

// Brings the tab's controls in line with the stored shape. It indexes Rooms with EditedRoom, so a
// room must be open.
void RoomWindow::ShowFxPanel() {
  RoomLowerPanel& c = *panel_;
  const FxPanelControls f = FxPanelFor(project().Rooms[state_.EditedRoom], FxShape());
  c.activateshape->setChecked(f.active);
  c.fxstyles->setCurrentIndex(f.style);
  SetEnabled({c.Label9, c.fxstyles}, f.styleEnabled);
  SetEnabled({c.Label11, c.TrackBar1}, f.strengthEnabled);
  c.TrackBar1->setValue(f.strength);
  c.CheckBox1->setChecked(f.roomRelative);
  c.CheckBox1->setEnabled(f.preview);
  for (QWidget* w : std::initializer_list<QWidget*>{c.Label12, c.backchar, c.frontchar}) {
    w->setEnabled(f.preview);
    w->setVisible(f.preview);
  }
  c.backchar->move(f.reflectionLeft, f.reflectionTop);
}

// Label12 is enabled exactly when ShowFxPanel or ShowRoomControls found a preview, so it serves as
// the test for one. The press alone already marks the project as modified.
void RoomWindow::PreviewPressed(QPoint at) {
  if (!panel_->Label12->isEnabled()) return;
  project().ProjectModified = true;
  state_.DragOrigin = {at.x(), at.y()};
}

// Moves the reflection by the distance since the last event and then renews the origin. A press at
// x = 20 followed by moves to 23 and 25 gives steps of 3 and 2; without the renewal the second
// step would be 5. The label is placed from the stored values, not from the pointer.
void RoomWindow::PreviewMoved(QPoint at) {
  if (!panel_->Label12->isEnabled()) return;
  DragReflection(project(), state_, FxShape(), at.x() - state_.DragOrigin.x, at.y() - state_.DragOrigin.y);
  const FxPanelControls f = FxPanelFor(project().Rooms[state_.EditedRoom], FxShape());
  panel_->backchar->move(f.reflectionLeft, f.reflectionTop);
  state_.DragOrigin = {at.x(), at.y()};
}

// Turns presses and left-button drags on the three preview widgets into PreviewPressed and
// PreviewMoved. Positions are mapped to Panel3 because backchar moves during the drag and its own
// pixels would shift with it; mapTo requires the two labels to remain inside Panel3.
bool RoomWindow::eventFilter(QObject* watched, QEvent* event) {
  RoomLowerPanel& c = *panel_;
  const bool preview = watched == c.Panel3 || watched == c.frontchar || watched == c.backchar;
  const QEvent::Type type = event->type();
  if (preview && (type == QEvent::MouseButtonPress || type == QEvent::MouseMove)) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    // One frame for the whole preview: Panel3's pixels, whichever part has the pointer.
    const QPoint at = static_cast<QWidget*>(watched)->mapTo(c.Panel3, mouse->position().toPoint());
    if (type == QEvent::MouseButtonPress)
      PreviewPressed(at);
    else if (mouse->buttons() & Qt::LeftButton)
      PreviewMoved(at);
    // Swallowed even when no button is held. A press on a label would otherwise travel on to
    // Panel3 and be handled twice.
    return true;
  }
  return MdiEditorWindow::eventFilter(watched, event);
}

// Finds a popup by its object name and gives null for an unknown one. The cast gives the list a
// single element type.
QMenu* RoomWindow::Menu(const QString& name) const {
  for (QMenu* m : {roommenu_, charpopup_, bgpopup_, addbg_, static_cast<QMenu*>(penselect_), itemmappopup_})
    if (m->objectName() == name) return m;
  return nullptr;
}

// While the editor is busy the pulse stands still and no repaint is requested from here.
void RoomWindow::RenderTick() {
  if (project().EditorBusy) return;
  StepSelectionPulse(state_);
  view_->update();
}

// OpenRoom has to come first: it also yields the window title, and ShowRoomControls then reads the
// room that the state names.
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

// PanelRefresh is a one-time request: "chr..." enables the character controls and disables the
// object ones, "obj..." does the reverse, and other text such as "free" disables both. It is
// cleared once applied. An empty request returns early, so the effect tabs also follow FxShapeMode
// only when a refresh is pending.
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

// The two directions differ. Enabling touches only the size, zoom and walkmap controls, as
// TimerTick and ShowRoomControls enable the rest by selection and shape. Disabling also shuts the
// selection and effect controls and hides the preview.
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
  // The range is set before the value, since a slider clamps its value to the range in force; a
  // leftover smaller range would cut the room's height.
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
  // A style outside 0..2 gives index -1, which leaves the box without a selected entry.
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
  // Comes after both sliders are set, because the room's extent is taken from them.
  ShowSizeShapes();
  c.reslabel->setText(FromCp1252(SizeLabel(room.width, room.height)));
}

// The extent comes from the slider values but the view's rectangle from the room itself, so both
// must be current before the call.
void RoomWindow::ShowSizeShapes() {
  const Project& p = project();
  panel_->Panel2->ShowRoom(MiniMapRoom(p, panel_->roomwidth->value(), panel_->roomheight->value()));
  panel_->Panel2->ShowView(MiniMapView(p, p.Rooms[state_.EditedRoom]));
}

// The label is worked out from the sliders in pixels: with a size cell of 10, a width of 64 cells
// reads as 640.
void RoomWindow::RoomSizeChanged() {
  const int b = SizeCell(project());
  ShowSizeShapes();
  panel_->reslabel->setText(FromCp1252(SizeLabel(b * panel_->roomwidth->value(), b * panel_->roomheight->value())));
  view_->update();
}

// An object takes precedence, and the character controls are filled only if no object is selected.
// With neither, the controls keep their values. A layer or direction without a matching button
// leaves the checked button as it was.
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

// Translates a Qt mouse event for the pointer and carries out the outcome it returns. The panel is
// refilled and the focus taken before a menu opens, so a popup appears over an up-to-date panel.
void RoomWindow::ViewMouse(QMouseEvent* event, int kind) {
  const QPoint at = event->position().toPoint();
  PointerEvent e = pointer_.Event(at.x(), at.y());
  e.button = ButtonOf(event->button());
  e.leftHeld = (event->buttons() & Qt::LeftButton) != 0;
  e.rightHeld = (event->buttons() & Qt::RightButton) != 0;
  const PointerOutcome out =
      kind == kPress ? pointer_.MouseDown(e) : kind == kMove ? pointer_.MouseMove(e) : pointer_.MouseUp(e);
  if (out.statusText) mainForm_.SetStatusHint(UiText(out.statusText));
  // The plain arrow is applied first, so a specific cursor in the same outcome wins.
  if (out.arrowCursor) view_->setCursor(Qt::ArrowCursor);
  if (out.cursor != PointerOutcome::Cursor::None) view_->setCursor(CursorOf(out.cursor));
  if (out.selected) Fill([this] { ShowSelectionPanel(); });
  if (out.takeFocus || out.fieldFocus) view_->setFocus(Qt::MouseFocusReason);
  switch (out.menu) {
    case PointerOutcome::Menu::Pen:
      // The pen menu is brought up to date with the state and the place under the pointer before
      // each opening.
      penselect_->Show(state_, PenMenuAt(project(), state_));
      Popup(penselect_);
      break;
    case PointerOutcome::Menu::ItemField: Popup(itemmappopup_); break;
    case PointerOutcome::Menu::Object: Popup(roommenu_); break;
    case PointerOutcome::Menu::Character: Popup(charpopup_); break;
    case PointerOutcome::Menu::Background: Popup(bgpopup_); break;
    case PointerOutcome::Menu::None: break;
  }
  view_->update();
}

// Takes no position: RoomView sends the second press through ViewMouse first, so the state already
// reflects it.
void RoomWindow::ViewDoubleClick() { EditScript(OpenCellScriptByDoubleClick(project(), state_)); }

void RoomWindow::ViewKey(QKeyEvent* event) {
  if (state_.ItemFieldKeys) {
    // After a press on the inventory field the keys are the field's: Delete removes it.
    if (event->key() == Qt::Key_Delete && state_.RoomReady && project().ItemFieldMode)
      RemoveItemField(project(), state_, [this](const std::string& q) { return Confirm(q); });
    view_->update();
    return;
  }
  const std::optional<RoomKey> key = KeyOf(event->key());
  if (!key) {
    // An ignored key event is offered to the parent widget.
    event->ignore();
    return;
  }
  const RoomKeyResult result =
      RoomKeyDown(project(), state_, *key, [this](const std::string& q) { return Confirm(q); });
  if (result == RoomKeyResult::Selected) Fill([this] { ShowSelectionPanel(); });
  view_->update();
}

// RoomView asks this on entering, on each drag move and once more at the drop, so the answer
// follows the current state.
bool RoomWindow::DragAccepted(const QMimeData* data) const {
  const std::optional<PoolDrag> drag = PoolDragOf(data);
  return drag && AcceptsPoolDrag(project(), state_, *drag);
}

// The drop point is in widget pixels, and the pointer's event supplies the mx and my that the drop
// uses.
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
      // The name is kept in a member because the popup returns at once and the item is chosen
      // after this method has ended.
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

// An empty id means there is no script to show and does nothing. The request is stored before the
// script window is opened or raised.
void RoomWindow::EditScript(const std::string& id) {
  if (id.empty()) return;
  project().ScriptRequest = id;
  PoolHost& host = mainForm_.poolHost();
  if (!host.IsWindowOpen(PoolWindow::Script)) host.OpenWindow(PoolWindow::Script);
  host.BringToFront(PoolWindow::Script);
}

// Whether the window is open is read once, up front, because opening changes the answer. An open
// window is raised and then given the name; a closed one has the name waiting when it opens.
void RoomWindow::ShowDefinition(PoolWindow window, const std::string& name) {
  PoolHost& host = mainForm_.poolHost();
  const bool open = host.IsWindowOpen(window);
  if (open) host.BringToFront(window);
  (window == PoolWindow::Object ? project().ObjectRequest : project().CharacterRequest) = name;
  if (!open) host.OpenWindow(window);
}

bool RoomWindow::Confirm(const std::string& question) { return mainForm_.messages().Confirm(FromCp1252(question)); }

// "free" matches neither prefix in TimerTick, so the next tick disables both selection panels and
// updates the effect tabs' visibility.
void RoomWindow::RoomModeSwitched() {
  state_.RoomSelection = "free";
  state_.PanelRefresh = "free";
}

void RoomWindow::QueueCacheMessages() {
  for (const std::string& text : cache_.TakeMessages()) QueueError(FromCp1252(text));
}

// The timer stops before the cache is emptied, so no further tick requests a repaint that could
// fill it again.
void RoomWindow::FormClose() {
  render_.stop();
  cache_.Clear();
}

}  // namespace quendrel
