/*
 * Assembles the shared panel of the one-line entry dialogs and hands back pointers to its parts,
 * which the Qt parents own, not the returned struct.
 */
#include "editor/ui/lineprompt.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/ui/uitext.h"

namespace quendrel {

LinePrompt BuildLinePrompt(QWidget* window) {
  auto* panel = new QFrame(window);
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Sunken);
  // Installs itself as the window's layout, so `window` must not have one yet; zero margins let
  // the panel reach the edges.
  auto* outer = new QVBoxLayout(window);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(panel);
  LinePrompt prompt;
  prompt.layout = new QVBoxLayout(panel);
  prompt.layout->setContentsMargins(4, 2, 4, 2);
  prompt.layout->setSpacing(2);
  prompt.label = new QLabel(panel);
  prompt.label->setObjectName("Label1");
  // font() yields a copy, so the change counts only once setFont stores it.
  QFont bold = prompt.label->font();
  bold.setBold(true);
  prompt.label->setFont(bold);
  prompt.edit = new QLineEdit(panel);
  prompt.edit->setObjectName("Edit1");
  prompt.button = new QPushButton(UiText(182), panel);
  prompt.button->setObjectName("Button1");
  prompt.layout->addWidget(prompt.label);
  prompt.layout->addWidget(prompt.edit);
  prompt.layout->addWidget(prompt.button);
  return prompt;
}

}  // namespace quendrel
