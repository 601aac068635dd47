#pragma once
// The room editor window "room": the view of the edited room above the 115-pixel panel
// `Panel1`. Its size follows the game resolution (the view is the game picture, doubled for
// 320-wide games). Two timers: the mailbox timer `process` (200 ms) opens the room that
// `RoomRequest` names or resets to no room on "free", then enables the object or character panel
// that `PanelRefresh` asks for; the render timer `render` (15 ms) moves the selection pulse and
// redraws the view. Both do nothing while the editor is busy. The window keeps "Raum Top" and
// "Raum Left" in config.ini and empties its picture cache when it closes; the editor state (the
// edited room and the rest) outlives it.
//
// The window is thin: the rules live in editor/editors/room/ (opening, size, pointer, selection,
// drops, keys, order, panels). Its handlers translate widget events into those calls and show
// the results; filling controls runs under Fill, so showing a room never marks the project
// modified. The room editing modes add their mouse parts as RoomModeTools of `pointer()`.
#include <QTimer>
#include <memory>

#include "editor/editors/room/depthlinetool.h"
#include "editor/editors/room/fxshapetool.h"
#include "editor/editors/room/itemfieldtool.h"
#include "editor/editors/room/roomeditorstate.h"
#include "editor/editors/room/roomimagecache.h"
#include "editor/editors/room/roompointer.h"
#include "editor/editors/room/roomrenderer.h"
#include "editor/editors/room/walkmaptool.h"
#include "editor/ui/mdieditorwindow.h"

class QMenu;
class QMimeData;

namespace quendrel {

class PenMenu;
class RoomLowerPanel;
class RoomView;
enum class PoolWindow;

class RoomWindow : public MdiEditorWindow {
  Q_OBJECT
public:
  RoomWindow(MainWindow& mainForm, const MdiWindowInfo& info, RoomEditorState& state);

  // The size of the window's client area for a game resolution.
  static QSize ClientSize(int gameWidth, int gameHeight);

  RoomEditorState& state() { return state_; }
  RoomImageCache& cache() { return cache_; }
  RoomView& view() { return *view_; }
  RoomLowerPanel& panel() { return *panel_; }
  RoomPointer& pointer() { return pointer_; }
  const QTimer& renderTimer() const { return render_; }

  // The menus of the view: "roommenu" (object), "charpopup" (character), "bgpopup" (no
  // instance), "addbg" (an image dropped from the media pool), "penselect" (the walkmap pen)
  // and "itemmappopup" (the inventory field).
  QMenu* Menu(const QString& name) const;
  // The menu opened last, or null.
  QMenu* OpenedMenu() const { return opened_; }

  void RoomModeSwitched() override;
  // One tick of the render timer.
  void RenderTick();

protected:
  void ShowRequest(const std::string& name) override;
  void ResetRequest() override;
  void TimerTick() override;
  void FormClose() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void BuildMenus();
  void BuildPenMenu();
  void ConnectPanel();
  void ConnectFxPanel();
  void QueueCacheMessages();

  // Showing (always under Fill).
  void ShowRoomControls();
  void ShowSizeShapes();
  void ShowSelectionPanel();
  void EnableRoomControls(bool enabled);
  // The effect-shape panel for the shape of the chosen tab.
  void ShowFxPanel();
  int FxShape() const;

  // The view's input.
  void ViewMouse(QMouseEvent* event, int kind);
  void ViewDoubleClick();
  // A press or move over the reflection preview, in Panel3's pixels.
  void PreviewPressed(QPoint at);
  void PreviewMoved(QPoint at);
  void ViewKey(QKeyEvent* event);
  bool DragAccepted(const QMimeData* data) const;
  void Dropped(const QMimeData* data, QPoint at);
  void Popup(QMenu* menu);

  // Panel and menu commands.
  void RoomSizeChanged();
  void EditScript(const std::string& id);
  void ShowDefinition(PoolWindow window, const std::string& name);
  bool Confirm(const std::string& question);

  RoomEditorState& state_;
  RoomImageCache cache_;
  RoomRenderer renderer_;
  RoomPointer pointer_;
  WalkmapTool walkmapTool_;
  DepthLineTool depthTool_;
  ItemFieldTool fieldTool_;
  FxShapeTool fxTool_;
  RoomView* view_ = nullptr;
  RoomLowerPanel* panel_ = nullptr;
  QMenu* roommenu_ = nullptr;
  QMenu* charpopup_ = nullptr;
  QMenu* bgpopup_ = nullptr;
  QMenu* addbg_ = nullptr;
  PenMenu* penselect_ = nullptr;
  QMenu* itemmappopup_ = nullptr;
  QMenu* opened_ = nullptr;
  std::string droppedImage_;  // the image the "addbg" menu offers
  QTimer render_;
};

}  // namespace quendrel
