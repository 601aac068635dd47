#include "editor/ui/mdieditorwindow.h"

#include <QCloseEvent>

#include "editor/ui/mainwindow.h"

namespace quendrel {

MdiEditorWindow::MdiEditorWindow(MainWindow& mainForm, const QString& formName) : mainForm_(mainForm) {
  setObjectName(formName);
}

void MdiEditorWindow::closeEvent(QCloseEvent* event) {
  FormClose();
  mainForm_.MdiWindowClosed(objectName());
  event->accept();
}

}  // namespace quendrel
