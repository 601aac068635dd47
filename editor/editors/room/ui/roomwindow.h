#pragma once
// The room editor window "room": the view of the edited room above the 115-pixel panel
// `Panel1`. Its size follows the game resolution (the view is the game picture, doubled for
// 320-wide games). Two timers: the mailbox timer `process` (200 ms) opens the room that
// `RoomRequest` names or resets to no room on "free"; the render timer `render` (15 ms) moves
// the selection pulse and redraws the view. Both do nothing while the editor is busy. The
// window keeps "Raum Top" and "Raum Left" in config.ini and empties its picture cache when it
// closes; the editor state (the edited room and the rest) outlives it.
#include <QTimer>
#include <memory>

#include "editor/editors/room/roomeditorstate.h"
#include "editor/editors/room/roomimagecache.h"
#include "editor/editors/room/roomrenderer.h"
#include "editor/ui/mdieditorwindow.h"

class QLabel;

namespace quendrel {

class RoomView;

class RoomWindow : public MdiEditorWindow {
  Q_OBJECT
public:
  RoomWindow(MainWindow& mainForm, const MdiWindowInfo& info, RoomEditorState& state);

  // The size of the window's client area for a game resolution.
  static QSize ClientSize(int gameWidth, int gameHeight);

  RoomEditorState& state() { return state_; }
  RoomImageCache& cache() { return cache_; }
  RoomView& view() { return *view_; }
  const QTimer& renderTimer() const { return render_; }

  void RoomModeSwitched() override;
  // One tick of the render timer.
  void RenderTick();

protected:
  void ShowRequest(const std::string& name) override;
  void ResetRequest() override;
  void FormClose() override;

private:
  void QueueCacheMessages();

  RoomEditorState& state_;
  RoomImageCache cache_;
  RoomRenderer renderer_;
  RoomView* view_ = nullptr;
  QWidget* panel_ = nullptr;
  QLabel* reslabel_ = nullptr;
  QTimer render_;
};

}  // namespace quendrel
