/*
 * Carries the exchange commands' requests over to the main window. Texts arrive as CP-1252 and are
 * converted on the way, and busy_ remembers whether the window is disabled and the hourglass
 * shown.
 */
#include "editor/ui/mainexchangehost.h"

#include <QAction>
#include <QApplication>
#include <QLabel>

#include "editor/ui/mainwindow.h"
#include "editor/ui/uitext.h"

namespace quendrel {

void MainExchangeHost::RunProjectSave() { form_.Action("projectsave")->trigger(); }

void MainExchangeHost::SetBusy(bool busy) {
  // Qt stacks override cursors, so a repeated SetBusy(true) would need as many restores; equal
  // requests stop here.
  if (busy == busy_) return;
  busy_ = busy;
  form_.setEnabled(!busy);
  if (busy)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

void MainExchangeHost::ShowBusyPopup(const std::string& text) { form_.ShowBusyPopup(FromCp1252(text)); }

void MainExchangeHost::HideBusyPopup() { form_.HideBusyPopup(); }

void MainExchangeHost::SetStatusText(const std::string& text) {
  form_.SetStatusHint(FromCp1252(text));
  // The exchange blocks the event loop: the progress text is painted now.
  if (auto* panel = form_.findChild<QLabel*>("panel2")) panel->repaint();
}

void MainExchangeHost::RefreshStatusBar() { form_.StatusBar1Click(); }

}  // namespace quendrel
