#include "editor/ui/mdieditorwindow.h"

#include <QCloseEvent>

#include "editor/ui/tform1.h"

namespace quendrel {

MdiEditorWindow::MdiEditorWindow(TForm1& mainForm, const QString& formName) : mainForm_(mainForm) {
  setObjectName(formName);
}

void MdiEditorWindow::closeEvent(QCloseEvent* event) {
  FormClose();
  mainForm_.MdiWindowClosed(objectName());
  event->accept();
}

}  // namespace quendrel
