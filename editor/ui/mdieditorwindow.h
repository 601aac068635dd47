#pragma once
// Base of the main window's MDI editor windows (room editor, object, character, item and cursor
// editors, media preview, script window). A window is the content of an MDI sub-window; its
// object name is its form name ("room", "objbox", ...), by which the main window finds it,
// closes it and sets its toggle's caption. What the base does for every window:
//
// - Position: "<word> Top" and "<word> Left" are read from config.ini when the window is made
//   ("-1" or no value keeps the window's default) and the frame is placed there when first
//   shown; both are written from the frame's position when the window closes.
// - Mailbox: the window's timer (kMdiWindows: 200 ms for the room editor, 250 ms otherwise)
//   polls its request mailbox. While the editor is busy a tick does nothing. Otherwise
//   BeforeMailbox runs; then an empty
//   mailbox does nothing, "free" and names the project does not hold call ResetRequest, any
//   other text calls ShowRequest; the mailbox is emptied; then TimerTick runs.
// - Closing: FormClose (the window's own further keys), the position keys, then the main window
//   sets the toggle back to its "show" caption. The sub-window deletes itself.
// - Filling: Fill(f) runs f with the signals of the window and all its controls blocked, so that
//   showing the tables never runs a change handler (showing is not editing).
// - Messages: QueueError / QueueInformation show their box after the current event has been
//   handled, so no message box opens inside a paint event or a timer tick's drawing.
//
// A subclass reads the project tables in its constructor (a window is made anew each time it is
// opened), fills its controls under Fill, and overrides the hooks it needs.
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <string>
#include <vector>

#include "editor/shell/mdiwindows.h"

namespace quendrel {

class MainWindow;
struct Project;

class MdiEditorWindow : public QWidget {
  Q_OBJECT
public:
  MdiEditorWindow(MainWindow& mainForm, const MdiWindowInfo& info);

  const MdiWindowInfo& info() const { return info_; }

  // The main window switched a room editing mode: the room editor drops its selection and its
  // panel request ("free"). Other windows ignore it.
  virtual void RoomModeSwitched() {}

  // One tick of the mailbox timer, as the timer runs it.
  void PollMailbox();
  const QTimer& mailboxTimer() const { return timer_; }

  // The position read from config.ini (or the default) where the frame opens.
  QPoint StartPosition() const { return {left_, top_}; }

  // Messages queued and not shown yet.
  int PendingMessages() const { return static_cast<int>(pending_.size()); }

protected:
  // Runs on every tick that was not skipped, before the mailbox is looked at (the character
  // editor takes the name entry's reply first).
  virtual void BeforeMailbox() {}
  // A mailbox asked to show `name` (it exists in the project).
  virtual void ShowRequest(const std::string& name) { (void)name; }
  // A mailbox said "free", or named something the project does not hold.
  virtual void ResetRequest() {}
  // Runs on every tick that was not skipped, after the mailbox.
  virtual void TimerTick() {}
  // Runs as the window closes, before the position keys are written.
  virtual void FormClose() {}

  // Runs `fill` with the signals of this window and every control in it blocked.
  template <class F>
  void Fill(F&& fill) {
    FillScope scope(*this);
    fill();
  }
  bool Filling() const { return filling_ > 0; }

  void QueueError(const QString& text);
  void QueueInformation(const QString& text);

  Project& project() const;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

  MainWindow& mainForm_;

private:
  class FillScope {
  public:
    explicit FillScope(MdiEditorWindow& window);
    ~FillScope();
    FillScope(const FillScope&) = delete;
    FillScope& operator=(const FillScope&) = delete;

  private:
    MdiEditorWindow& window_;
    std::vector<QPointer<QObject>> blocked_;
  };
  struct Message {
    bool error;
    QString text;
  };
  void ShowPendingMessages();

  const MdiWindowInfo& info_;
  QTimer timer_;
  int left_ = 0;
  int top_ = 0;
  bool placed_ = false;
  int filling_ = 0;
  std::vector<Message> pending_;
  bool flushQueued_ = false;
};

}  // namespace quendrel
