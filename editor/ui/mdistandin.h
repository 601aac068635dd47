#pragma once
// Stand-in for an MDI editor window that is not built yet: a window of the base that shows what
// its mailbox asked it to show ("free" or an unknown name shows nothing).
#include <QString>

#include "editor/ui/mdieditorwindow.h"

class QLabel;

namespace quendrel {

class MdiStandIn : public MdiEditorWindow {
  Q_OBJECT
public:
  MdiStandIn(MainWindow& mainForm, const MdiWindowInfo& info);

  // What the window shows: the last name taken from its mailbox, empty after a reset.
  const QString& Shown() const { return shown_; }

protected:
  void ShowRequest(const std::string& name) override;
  void ResetRequest() override;

private:
  QLabel* label_ = nullptr;
  QString shown_;
};

}  // namespace quendrel
