#pragma once
// The part the frame-animation editor windows share (the object and item editors derive from
// it): the FrameEditor with the window's picture cache, the state bar and the frame bar with
// their presses, menus, drags and drops, frame Move and Copy (`barmenu`), state copy, the speed
// track bar with its label, the test button `playstop` with its `animation` timer, and the queue
// of the cache's messages. A subclass builds its preview and its own controls, places
// everything, and fills in the hooks.
//
// Every handler that changes the entry stops a running test first. Controls are filled under
// Fill, so showing an entry never marks the project modified.
#include <QTimer>
#include <memory>
#include <optional>
#include <string>

#include "editor/editors/entries/framescriptline.h"
#include "editor/editors/frames/frameeditor.h"
#include "editor/editors/frames/framebars.h"
#include "editor/editors/images/imagecache.h"
#include "editor/ui/mdieditorwindow.h"

class QLabel;
class QMenu;
class QMimeData;
class QSlider;
class QToolButton;

namespace quendrel {

class AnimationBar;
struct PoolDrag;

class FrameWindow : public MdiEditorWindow {
  Q_OBJECT
public:
  FrameWindow(MainWindow& mainForm, const MdiWindowInfo& info, BarGeometry stateBar, BarGeometry frameBar);

  FrameEditor& editor() { return editor_; }
  const FrameEditor& editor() const { return editor_; }
  ImageCache& cache() { return cache_; }
  AnimationBar& stateBar() const { return *stateBar_; }
  AnimationBar& frameBar() const { return *frameBar_; }
  QSlider& speedBar() const { return *speed_; }
  QLabel& speedLabel() const { return *speedLabel_; }
  QToolButton& playstop() const { return *playstop_; }
  const QTimer& animationTimer() const { return animation_; }
  bool Testing() const { return animation_.isActive(); }
  // The menus: "barmenu" and the subclass's own.
  QMenu* Menu(const QString& name) const;
  // The menu opened last, or null.
  QMenu* OpenedMenu() const { return opened_; }
  int DropTarget() const { return dropTarget_; }

  // The test button pressed.
  void PlayStopClick();
  // The frame script line of the current frame (double click on the frame bar, "Scriptline").
  void ScriptLineClick();
  // One tick of the `animation` timer: the test shows its next frame.
  void AnimationTick();

protected:
  // Shows the current frame in the preview (`updateimages`).
  virtual void ShowCurrentFrame() = 0;
  // Shows frame `frame` of the current state while the test runs.
  virtual void ShowTestFrame(int frame) = 0;
  // The test starts (the object editor hides its selection frames) or stops.
  virtual void TestStarted() {}
  virtual void TestStopped() {}
  // The frame bar's right-button menu for the current frame, prepared; null for none.
  virtual QMenu* FrameMenu() { return nullptr; }
  // The frame bar's Delete key.
  virtual void DeleteKey() {}
  // Whether "Fit Images" applies to this editor's drops.
  virtual bool FitImages() const { return false; }
  // A drop gave the box the picture's size.
  virtual void BoxFitted() {}
  // The state changed (selected or copied into): the subclass shows its state's values.
  virtual void StateShown() {}
  // The kind of the frame script line's target (ScriptLineTarget "obj" or "item") and the name
  // of the entry shown.
  virtual FrameLineTarget::Kind ScriptLineKind() const = 0;
  virtual std::string OwnerName() const = 0;
  // How the frame script line's label names the current state: its number; a character's
  // action by its name.
  virtual std::string StateText() const;
  // The main window's status bar text while the pointer is over the window (a UI text).
  virtual int StatusHint() const = 0;

  // Stops a running test; the preview shows the current frame again.
  void StopTest();
  // Both bars drawn again.
  void RedrawBars();
  // The track bar and its label show the current state's speed (under Fill).
  void ShowSpeed();
  void QueueCacheMessages();
  void Popup(QMenu* menu);
  // The entry is shown (after the subclass's editor().Show) or nothing is: the bars, the speed
  // and the enabled state of the shared controls.
  void EntryShown();
  void EntryReset();
  // A media pool drag: what it carries, when it is one.
  static std::optional<PoolDrag> PoolDragOf(const QMimeData* data);
  bool Confirm(const std::string& question);
  // The shared controls the subclass places.
  QLabel* stateLabel_ = nullptr;
  QLabel* frameLabel_ = nullptr;

  void FormClose() override;
  void enterEvent(QEnterEvent* event) override;

private:
  void ConnectBars();
  bool FrameBarAccepts(const QMimeData* data, int cell);
  void FrameBarDropped(const QMimeData* data, int cell);

  ImageCache cache_;
  FrameEditor editor_;
  AnimationBar* stateBar_ = nullptr;
  AnimationBar* frameBar_ = nullptr;
  QSlider* speed_ = nullptr;
  QLabel* speedLabel_ = nullptr;
  QToolButton* playstop_ = nullptr;
  QMenu* barmenu_ = nullptr;
  QMenu* opened_ = nullptr;
  QTimer animation_;
  int dropTarget_ = 0;
};

}  // namespace quendrel
