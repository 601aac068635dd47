#include "editor/ui/mdistandin.h"

#include <QLabel>
#include <QVBoxLayout>

#include "common/config/configfile.h"
#include "common/text/numbers.h"
#include "editor/shell/mailboxrequest.h"
#include "editor/ui/mainwindow.h"
#include "editor/ui/uitext.h"

namespace quendrel {
namespace {

int ReadPosition(const MainWindow& form, const std::string& key, int fallback) {
  const std::string value = common::ReadConfigValue(kConfigFileName, form.ConfigDir(), key);
  if (value == kValueNotSet) return fallback;
  return common::StrToIntDef(value, fallback);
}

}  // namespace

MdiStandIn::MdiStandIn(MainWindow& mainForm, const MdiWindowInfo& info)
    : MdiEditorWindow(mainForm, info.formName), info_(info) {
  setWindowTitle(info.formName);
  label_ = new QLabel(this);
  label_->setObjectName("shown");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label_);
  setMinimumSize(200, 80);
  left_ = ReadPosition(mainForm, std::string(info.configWord) + " Left", info.defaultLeft);
  top_ = ReadPosition(mainForm, std::string(info.configWord) + " Top", info.defaultTop);
  if (info.mailbox) {
    connect(&timer_, &QTimer::timeout, this, &MdiStandIn::PollMailbox);
    timer_.start(info.pollMs);
  }
}

void MdiStandIn::PollMailbox() {
  if (!info_.mailbox) return;
  Project& project = mainForm_.project();
  if (info_.mailbox == &EditorSession::RoomRequest && project.EditorBusy) return;
  const MailboxRequest request = TakeMailboxRequest(project.*(info_.mailbox), project, info_.formName);
  if (request.kind == MailboxRequest::Kind::None) return;
  shown_ = request.kind == MailboxRequest::Kind::Show ? FromCp1252(request.name) : QString();
  label_->setText(shown_);
}

void MdiStandIn::RoomModeSwitched() {
  RoomSelection = "free";
  PanelRefresh = "free";
}

void MdiStandIn::showEvent(QShowEvent* event) {
  MdiEditorWindow::showEvent(event);
  if (placed_ || !parentWidget()) return;
  placed_ = true;
  parentWidget()->move(left_, top_);
}

void MdiStandIn::FormClose() {
  timer_.stop();
  const QWidget* frame = parentWidget() ? parentWidget() : this;
  const std::filesystem::path folder = mainForm_.ConfigDir();
  const std::string word = info_.configWord;
  common::WriteConfigValue(kConfigFileName, folder, word + " Top", common::IntToStr(frame->y()));
  common::WriteConfigValue(kConfigFileName, folder, word + " Left", common::IntToStr(frame->x()));
}

}  // namespace quendrel
