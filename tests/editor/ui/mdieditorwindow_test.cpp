/*
 * Tests the base class of the child windows through a small probe window that takes the object
 * editor's place. A request set in the project reaches the probe through the window's timer or a
 * direct PollMailbox call, which ends in ShowRequest or ResetRequest and empties the field. The
 * probe counts these calls and records what it sees, so the tests can check polling, silent
 * filling, delayed messages and closing.
 */
#include "editor/ui/mdieditorwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QPaintEvent>
#include <QTest>
#include <gtest/gtest.h>

#include "editor/ui/mainwindow.h"
#include "editor/ui/uitext.h"
#include "tests/editor/ui/editorharness.h"

namespace {

using quendrel::UiText;
using testsupport::EditorHarness;

// A window of the base in the object editor's place: a check box whose handler edits the
// project, filled from each request.
class ProbeWindow : public quendrel::MdiEditorWindow {
public:
  ProbeWindow(quendrel::MainWindow& form, const quendrel::MdiWindowInfo& info, testsupport::RecordingMessages& messages)
      : MdiEditorWindow(form, info), messages_(messages) {
    box = new QCheckBox(this);
    connect(box, &QCheckBox::toggled, this, [this] { project().ProjectModified = true; });
    setMinimumSize(200, 100);
  }
  void QueueFromPaint() {
    // One-shot flag: the next paint queues a single message, and later paints leave it alone.
    queueInPaint_ = true;
    grab();  // paints the window now
  }

  QCheckBox* box = nullptr;
  std::vector<std::string> shown;
  int resets = 0, ticks = 0, closes = 0;
  // Stays at -1 until the paint has run, so 0 really means that no box had appeared by then.
  int errorsSeenInPaint = -1;

protected:
  void ShowRequest(const std::string& name) override {
    shown.push_back(name);
    // Flips the box rather than setting a fixed state, because setChecked sends no signal when
    // nothing changes. The handler would therefore run if Fill let the signal through.
    Fill([this] { box->setChecked(!box->isChecked()); });
  }
  void ResetRequest() override { ++resets; }
  void TimerTick() override { ++ticks; }
  void FormClose() override { ++closes; }
  void paintEvent(QPaintEvent*) override {
    if (!queueInPaint_) return;
    queueInPaint_ = false;
    QueueError("from the paint");
    errorsSeenInPaint = static_cast<int>(messages_.errors.size());
  }

private:
  testsupport::RecordingMessages& messages_;
  bool queueInPaint_ = false;
};

struct ProbeEditor {
  ProbeEditor() {
    // The factory must be registered between Start, which creates the main window, and the action
    // that opens "objbox".
    editor.Start();
    editor.form().RegisterMdiWindow("objbox", [this](quendrel::MainWindow& form) {
      window = new ProbeWindow(form, *quendrel::FindMdiWindow("objbox"), editor.messages);
      return window;
    });
    editor.ShowAndActivate();
    editor.project().Objects.Edit(1)->name = "door";
    editor.form().Action("windowobject")->trigger();
  }
  EditorHarness editor;
  // Set by the factory each time the window is created; closing the window doesn't clear it.
  ProbeWindow* window = nullptr;
};

TEST(MdiEditorWindow, MailboxOnTheWindowTimerSkippedWhileBusy) {
  ProbeEditor probe;
  quendrel::Project& p = probe.editor.project();
  ProbeWindow& w = *probe.window;
  EXPECT_EQ(w.mailboxTimer().interval(), 250);
  p.ObjectRequest = "door";
  ASSERT_TRUE(QTest::qWaitFor([&] { return p.ObjectRequest.empty(); }, 2000));
  EXPECT_EQ(w.shown, std::vector<std::string>{"door"});
  p.ObjectRequest = "nothing";  // unknown: a reset
  ASSERT_TRUE(QTest::qWaitFor([&] { return p.ObjectRequest.empty(); }, 2000));
  p.ObjectRequest = "free";
  ASSERT_TRUE(QTest::qWaitFor([&] { return p.ObjectRequest.empty(); }, 2000));
  EXPECT_EQ(w.resets, 2);
  EXPECT_GT(w.ticks, 0);

  p.EditorBusy = true;
  p.ObjectRequest = "door";
  // Taken after the busy flag is set. The 300 ms wait below is longer than the 250 ms interval, so
  // the timer fires at least once without calling TimerTick.
  const int ticks = w.ticks;
  w.PollMailbox();
  QTest::qWait(300);
  EXPECT_EQ(p.ObjectRequest, "door");
  EXPECT_EQ(w.ticks, ticks);
  p.EditorBusy = false;
  w.PollMailbox();
  EXPECT_EQ(w.shown.size(), 2u);
}

TEST(MdiEditorWindow, FillingRunsNoChangeHandler) {
  ProbeEditor probe;
  quendrel::Project& p = probe.editor.project();
  p.ProjectModified = false;
  p.ObjectRequest = "door";
  // Polls directly, so the request is handled before the call returns and no waiting is needed.
  probe.window->PollMailbox();
  EXPECT_TRUE(probe.window->box->isChecked());
  EXPECT_FALSE(p.ProjectModified);
  // Blocking must end with the filling, or the user's own clicks would go unnoticed.
  EXPECT_FALSE(probe.window->box->signalsBlocked());
  probe.window->box->click();  // the user's click is an edit
  EXPECT_TRUE(p.ProjectModified);
}

TEST(MdiEditorWindow, AMessageQueuedInAPaintShowsAfterIt) {
  ProbeEditor probe;
  probe.window->QueueFromPaint();
  EXPECT_EQ(probe.window->errorsSeenInPaint, 0);
  // The message waits in the window's queue and is shown once the event loop runs again.
  EXPECT_EQ(probe.window->PendingMessages(), 1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !probe.editor.messages.errors.isEmpty(); }, 2000));
  EXPECT_EQ(probe.editor.messages.errors, QStringList{"from the paint"});
  EXPECT_EQ(probe.window->PendingMessages(), 0);
}

TEST(MdiEditorWindow, ClosingWritesThePositionAndResetsTheToggle) {
  ProbeEditor probe;
  quendrel::MainWindow& form = probe.editor.form();
  EXPECT_EQ(form.Action("windowobject")->text(), UiText(39));
  EXPECT_EQ(probe.window->parentWidget()->pos(), QPoint(15, 15));  // the object editor's default
  probe.window->parentWidget()->move(70, 80);
  form.Action("windowobject")->trigger();
  // Lets pending events run before the window is looked up.
  QTest::qWait(0);
  EXPECT_EQ(form.MdiChildByName("objbox"), nullptr);
  EXPECT_EQ(form.Action("windowobject")->text(), UiText(38));
  EXPECT_EQ(probe.editor.ConfigValue("Objekt Top"), "80");
  EXPECT_EQ(probe.editor.ConfigValue("Objekt Left"), "70");
  form.Action("windowobject")->trigger();
  ASSERT_NE(probe.window, nullptr);
  // The reopened window reads back what closing stored: Left 70 becomes x and Top 80 becomes y, in
  // place of the default 15, 15.
  EXPECT_EQ(probe.window->StartPosition(), QPoint(70, 80));
}

}  // namespace
