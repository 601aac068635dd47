#include "editor/ui/mainbuildhost.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTimer>

#include "editor/ui/mainwindow.h"
#include "editor/ui/uitext.h"

namespace quendrel {

MainBuildHost::MainBuildHost(MainWindow& form, QTimer& delay) : form_(form), delay_(delay) {}

MainBuildHost::~MainBuildHost() { SetBusyCursor(false); }

void MainBuildHost::RunProjectSave() { form_.Action("projectsave")->trigger(); }

void MainBuildHost::ShowBusyPopup(const std::string& text) { form_.ShowBusyPopup(FromCp1252(text)); }

void MainBuildHost::HideBusyPopup() { form_.HideBusyPopup(); }

void MainBuildHost::SetStatusText(const std::string& text) {
  form_.SetStatusHint(FromCp1252(text));
  // The build blocks the event loop: the progress text is painted now.
  if (auto* panel = form_.findChild<QLabel*>("panel2")) panel->repaint();
}

void MainBuildHost::SetMainWindowEnabled(bool enabled) { form_.setEnabled(enabled); }

void MainBuildHost::SetBusyCursor(bool busy) {
  // The builder asks for the hourglass once per step; the override cursor is set only once.
  if (busy == busyCursor_) return;
  busyCursor_ = busy;
  if (busy)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

void MainBuildHost::SetBuildTimer(bool on) {
  if (on)
    delay_.start(100);
  else
    delay_.stop();
}

}  // namespace quendrel
