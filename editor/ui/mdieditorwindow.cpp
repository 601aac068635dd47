/*
 * Carries what the editor windows share: the constructor reads a start position and starts a
 * repeating timer, each tick hands at most one mailbox request to the subclass hooks, and closing
 * stops the timer before the position is saved. Messages collect in pending_, and flushQueued_
 * makes one zero-delay shot drain the whole batch. FillScope blocks signals for the length of a
 * fill and remembers which objects it blocked itself.
 */
#include "editor/ui/mdieditorwindow.h"

#include <QCloseEvent>

#include "common/config/configfile.h"
#include "common/text/numbers.h"
#include "editor/model/project.h"
#include "editor/shell/mailboxrequest.h"
#include "editor/ui/mainwindow.h"
#include "editor/ui/uimessages.h"

namespace quendrel {
namespace {

int ReadPosition(const MainWindow& form, const std::string& key, int fallback) {
  const std::string value = common::ReadConfigValue(kConfigFileName, form.ConfigDir(), key);
  // The fallback serves twice: here for a key that is not set, and below as the default handed to
  // the number parse.
  if (value == kValueNotSet) return fallback;
  return common::StrToIntDef(value, fallback);
}

}  // namespace

MdiEditorWindow::MdiEditorWindow(MainWindow& mainForm, const MdiWindowInfo& info)
    : mainForm_(mainForm), info_(info) {
  setObjectName(info.formName);
  left_ = ReadPosition(mainForm, std::string(info.configWord) + " Left", info.defaultLeft);
  top_ = ReadPosition(mainForm, std::string(info.configWord) + " Top", info.defaultTop);
  timer_.setObjectName("mailboxtimer");
  connect(&timer_, &QTimer::timeout, this, &MdiEditorWindow::PollMailbox);
  timer_.start(info.pollMs);
}

Project& MdiEditorWindow::project() const { return mainForm_.project(); }

void MdiEditorWindow::PollMailbox() {
  Project& p = project();
  // Leaving before the mailbox is touched keeps the request in it, so a later tick can still take
  // it.
  if (p.EditorBusy) return;
  BeforeMailbox();
  if (info_.mailbox) {
    // mailbox is a pointer to a member of Project; a window whose info holds a null one skips this
    // step but still gets BeforeMailbox and TimerTick.
    const MailboxRequest request = TakeMailboxRequest(p.*(info_.mailbox), p, info_.formName);
    if (request.kind == MailboxRequest::Kind::Show)
      ShowRequest(request.name);
    else if (request.kind == MailboxRequest::Kind::Reset)
      ResetRequest();
  }
  TimerTick();
}

void MdiEditorWindow::QueueError(const QString& text) {
  pending_.push_back({true, text});
  if (!flushQueued_) {
    flushQueued_ = true;
    QTimer::singleShot(0, this, &MdiEditorWindow::ShowPendingMessages);
  }
}

void MdiEditorWindow::QueueInformation(const QString& text) {
  pending_.push_back({false, text});
  if (!flushQueued_) {
    flushQueued_ = true;
    QTimer::singleShot(0, this, &MdiEditorWindow::ShowPendingMessages);
  }
}

void MdiEditorWindow::ShowPendingMessages() {
  // Cleared before any box opens, so a message queued while one is showing schedules its own shot
  // instead of being stranded.
  flushQueued_ = false;
  // A box runs its own event loop; messages queued meanwhile wait for the next round.
  std::vector<Message> messages;
  messages.swap(pending_);
  for (const Message& m : messages) {
    if (m.error)
      mainForm_.messages().Error(m.text);
    else
      mainForm_.messages().Information(m.text);
  }
}

void MdiEditorWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // A show without a parent leaves placed_ false, so a later show inside a frame can still
  // position it; after that, hiding and showing keeps the place the user chose.
  if (placed_ || !parentWidget()) return;
  placed_ = true;
  parentWidget()->move(left_, top_);
}

void MdiEditorWindow::closeEvent(QCloseEvent* event) {
  timer_.stop();
  FormClose();
  const QWidget* frame = parentWidget() ? parentWidget() : this;
  const std::filesystem::path folder = mainForm_.ConfigDir();
  const std::string word = info_.configWord;
  common::WriteConfigValue(kConfigFileName, folder, word + " Top", common::IntToStr(frame->y()));
  common::WriteConfigValue(kConfigFileName, folder, word + " Left", common::IntToStr(frame->x()));
  mainForm_.MdiWindowClosed(objectName());
  event->accept();
}

MdiEditorWindow::FillScope::FillScope(MdiEditorWindow& window) : window_(window) {
  ++window_.filling_;
  std::vector<QObject*> all{&window};
  for (QObject* child : window.findChildren<QObject*>()) all.push_back(child);
  // Only objects that were not yet blocked are recorded. A nested Fill therefore records nothing
  // already held by the outer one, and its end does not unblock them early.
  for (QObject* o : all)
    if (!o->signalsBlocked()) {
      o->blockSignals(true);
      blocked_.push_back(o);
    }
}

MdiEditorWindow::FillScope::~FillScope() {
  // The QPointer turns null if the fill deleted that control, and it is then skipped.
  for (const QPointer<QObject>& o : blocked_)
    if (o) o->blockSignals(false);
  --window_.filling_;
}

}  // namespace quendrel
