/*
 * Shows each message as a modal Qt box over the window that is active at the time of the call. The
 * call returns after the user has answered, and for questions Qt's button is turned into the
 * editor's own answer.
 */
#include "editor/ui/uimessages.h"

#include <QApplication>
#include <QMessageBox>

#include "editor/ui/uitext.h"

namespace quendrel {

void QtUiMessages::Error(const QString& text) {
  QMessageBox::critical(QApplication::activeWindow(), UiText(366), text);
}

void QtUiMessages::CaptionedError(const QString& text, const QString& caption) {
  QMessageBox::critical(QApplication::activeWindow(), caption, text);
}

void QtUiMessages::Information(const QString& text) {
  QMessageBox::information(QApplication::activeWindow(), UiText(367), text);
}

Answer QtUiMessages::Question(const QString& text) {
  const auto button = QMessageBox::question(QApplication::activeWindow(), UiText(365), text,
                                            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  if (button == QMessageBox::Yes) return Answer::Yes;
  if (button == QMessageBox::No) return Answer::No;
  // Any other result, such as Esc or a closed box, counts as Cancel.
  return Answer::Cancel;
}

bool QtUiMessages::Confirm(const QString& text) {
  return QMessageBox::question(QApplication::activeWindow(), UiText(365), text,
                               QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

}  // namespace quendrel
