/*
 * Edits one script line in place: Ask reads it from the project into the field, and Button1Click,
 * reached by the button or the Enter key, writes it back to the target that Ask recorded. Ask must
 * therefore come before any Button1Click.
 */
#include "editor/ui/framescriptdialog.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/ui/lineprompt.h"
#include "editor/ui/mainwindow.h"
#include "editor/ui/uitext.h"

namespace quendrel {

FrameScriptDialog::FrameScriptDialog(Project& project, MainWindow& mainForm)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), project_(project), mainForm_(mainForm) {
  setObjectName("skriptzeile");
  setFixedSize(440, 81);
  const LinePrompt prompt = BuildLinePrompt(this);
  Label1 = prompt.label;
  Edit1 = prompt.edit;
  Button1 = prompt.button;
  QFont font = Label1->font();
  font.setUnderline(true);
  Label1->setFont(font);
  Edit1->setFixedWidth(430);
  prompt.layout->setAlignment(Button1, Qt::AlignLeft);
  connect(Button1, &QPushButton::clicked, this, &FrameScriptDialog::Button1Click);
  connect(Edit1, &QLineEdit::returnPressed, this, &FrameScriptDialog::Button1Click);
}

void FrameScriptDialog::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  move(mainForm_.geometry().center() - rect().center());
  Edit1->setFocus();
}

void FrameScriptDialog::Ask(const FrameLineTarget& target, const QString& label, std::function<void()> closed) {
  // Set on opening, so the project counts as modified even if the line is left as it was.
  project_.ProjectModified = true;
  ScriptLineTarget = target;
  closed_ = std::move(closed);
  Label1->setText(label);
  Edit1->setText(FromCp1252(FrameScriptLine(project_, target)));
  Edit1->selectAll();
  show();
  raise();
  activateWindow();
}

void FrameScriptDialog::Button1Click() {
  StoreFrameScriptLine(project_, ScriptLineTarget, ToCp1252(Edit1->text()));
  hide();
  // The main window is enabled before the editor, since a child of a disabled window stays
  // disabled and cannot take the focus.
  mainForm_.EnableMainForm();
  if (QWidget* editor = mainForm_.MdiChildByName(FrameLineEditorForm(ScriptLineTarget.kind))) {
    editor->setEnabled(true);
    editor->show();
    editor->setFocus();
    editor->update();
  }
  // Taken into a local first, so that `closed` may call Ask again, which assigns closed_, without
  // replacing the function that is running.
  if (auto closed = std::move(closed_)) closed();
}

}  // namespace quendrel
