#pragma once
// Stand-in for an MDI editor window that is not built yet: it polls its request mailbox on the
// window's timer, shows what it was asked to show ("free" or an unknown name shows nothing) and
// keeps its position under "<word> Top" / "<word> Left" in config.ini. The room editor's stand-in
// also holds the room selection and panel request that the room editing modes reset, and skips
// its polls while the editor is busy.
#include <QString>
#include <QTimer>

#include "editor/shell/mdiwindows.h"
#include "editor/ui/mdieditorwindow.h"

class QLabel;

namespace quendrel {

class MdiStandIn : public MdiEditorWindow {
  Q_OBJECT
public:
  MdiStandIn(MainWindow& mainForm, const MdiWindowInfo& info);

  // What the window shows: the last name taken from its mailbox, empty after a reset.
  const QString& Shown() const { return shown_; }
  // One poll, as the timer runs it.
  void PollMailbox();

  std::string RoomSelection = "free";  // room editor only
  std::string PanelRefresh = "free";   // room editor only
  void RoomModeSwitched() override;

protected:
  void FormClose() override;
  void showEvent(QShowEvent* event) override;

private:
  const MdiWindowInfo& info_;
  QTimer timer_;
  QLabel* label_ = nullptr;
  QString shown_;
  int left_ = 0;
  int top_ = 0;
  bool placed_ = false;
};

}  // namespace quendrel
