#include "editor/ui/framescriptdialog.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/ui/mainwindow.h"
#include "editor/ui/uitext.h"

namespace quendrel {

FrameScriptDialog::FrameScriptDialog(Project& project, MainWindow& mainForm)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), project_(project), mainForm_(mainForm) {
  setObjectName("skriptzeile");
  setFixedSize(440, 81);
  auto* panel = new QFrame(this);
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Sunken);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(panel);
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(4, 2, 4, 2);
  layout->setSpacing(2);
  Label1 = new QLabel(panel);
  Label1->setObjectName("Label1");
  QFont font = Label1->font();
  font.setBold(true);
  font.setUnderline(true);
  Label1->setFont(font);
  Edit1 = new QLineEdit(panel);
  Edit1->setObjectName("Edit1");
  Edit1->setFixedWidth(430);
  Button1 = new QPushButton(UiText(182), panel);
  Button1->setObjectName("Button1");
  layout->addWidget(Label1);
  layout->addWidget(Edit1);
  layout->addWidget(Button1, 0, Qt::AlignLeft);
  connect(Button1, &QPushButton::clicked, this, &FrameScriptDialog::Button1Click);
  connect(Edit1, &QLineEdit::returnPressed, this, &FrameScriptDialog::Button1Click);
}

void FrameScriptDialog::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  move(mainForm_.geometry().center() - rect().center());
  Edit1->setFocus();
}

void FrameScriptDialog::Ask(const FrameLineTarget& target, const QString& label, std::function<void()> closed) {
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
  mainForm_.EnableMainForm();
  if (QWidget* editor = mainForm_.MdiChildByName(FrameLineEditorForm(ScriptLineTarget.kind))) {
    editor->setEnabled(true);
    editor->show();
    editor->setFocus();
    editor->update();
  }
  if (auto closed = std::move(closed_)) closed();
}

}  // namespace quendrel
