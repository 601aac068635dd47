/*
 * Answers the pools' requests by passing them to the main window, its message service and its
 * actions. The pools name a window by enum value, the main window by form name; FormNameOf
 * translates before a window is looked up, opened or activated. Texts for the message boxes and
 * the status bar are converted from CP-1252.
 */
#include "editor/ui/mainpoolhost.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "editor/pools/ui/mediafiledialog.h"
#include "editor/shell/mdiwindows.h"
#include "editor/ui/mainwindow.h"
#include "editor/ui/uimessages.h"
#include "editor/ui/uitext.h"

namespace quendrel {
namespace {

const char* FormNameOf(PoolWindow window) {
  switch (window) {
    case PoolWindow::Room: return "room";
    case PoolWindow::Object: return "objbox";
    case PoolWindow::Character: return "charbox";
    case PoolWindow::Item: return "itembox";
    case PoolWindow::Preview: return "Form2";
    case PoolWindow::Script: break;
  }
  return "skriptwindow";
}

}  // namespace

MainPoolHost::MainPoolHost(MainWindow& form) : form_(form) {
  mediaFilesDialog = [this](const std::string& title, const std::string& filter) {
    return ChooseMediaFilesDialog(&form_, title, filter);
  };
}

bool MainPoolHost::IsWindowOpen(PoolWindow window) const { return form_.MdiChildByName(FormNameOf(window)) != nullptr; }

void MainPoolHost::OpenWindow(PoolWindow window) {
  const MdiWindowInfo* info = FindMdiWindow(FormNameOf(window));
  if (!info) return;
  QAction* toggle = form_.Action(info->action);
  // The action is a toggle, so triggering it for an open window would close it; only the "show"
  // caption lets it through.
  if (toggle->text() == UiText(info->showText)) toggle->trigger();
}

void MainPoolHost::BringToFront(PoolWindow window) {
  QWidget* child = form_.MdiChildByName(FormNameOf(window));
  // The search returns the editor widget inside the frame, while the MDI area activates the
  // QMdiSubWindow around it, its parent.
  auto* sub = child ? qobject_cast<QMdiSubWindow*>(child->parentWidget()) : nullptr;
  if (sub && sub->mdiArea()) sub->mdiArea()->setActiveSubWindow(sub);
}

void MainPoolHost::ShowError(const std::string& text) { form_.messages().Error(FromCp1252(text)); }

void MainPoolHost::ShowInformation(const std::string& text) { form_.messages().Information(FromCp1252(text)); }

bool MainPoolHost::Confirm(const std::string& text) { return form_.messages().Confirm(FromCp1252(text)); }

void MainPoolHost::RefreshStatusBar() { form_.StatusBar1Click(); }

void MainPoolHost::SetStatusHint(const std::string& text) { form_.SetStatusHint(FromCp1252(text)); }

std::vector<std::filesystem::path> MainPoolHost::ChooseMediaFiles(const std::string& title,
                                                                  const std::string& filter) {
  return mediaFilesDialog(title, filter);
}

std::filesystem::path MainPoolHost::ConfigDir() const { return form_.ConfigDir(); }

// The category is dropped: the export command takes no argument and works from the pool's
// selection.
void MainPoolHost::ExportEntry(int) { form_.ExportGamePoolEntry(); }

}  // namespace quendrel
