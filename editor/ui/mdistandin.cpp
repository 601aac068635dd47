/*
 * Shows the latest requested name in a single label; the base's timer drives both overrides, and
 * each changes shown_ and the label together so they agree.
 */
#include "editor/ui/mdistandin.h"

#include <QLabel>
#include <QVBoxLayout>

#include "editor/ui/uitext.h"

namespace quendrel {

MdiStandIn::MdiStandIn(MainWindow& mainForm, const MdiWindowInfo& info) : MdiEditorWindow(mainForm, info) {
  setWindowTitle(info.formName);
  label_ = new QLabel(this);
  label_->setObjectName("shown");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label_);
  setMinimumSize(200, 80);
}

void MdiStandIn::ShowRequest(const std::string& name) {
  // Mailbox names are Windows-1252 bytes and are converted for display.
  shown_ = FromCp1252(name);
  label_->setText(shown_);
}

void MdiStandIn::ResetRequest() {
  shown_.clear();
  label_->clear();
}

}  // namespace quendrel
