#pragma once
// The one-line name entry, created at program start and shown by the window that asks: a
// borderless box with a prompt (`Label1`), the field `Edit1` and the button `Button1` ("Enter").
// Enter confirms; Escape empties the field and confirms, which stores nothing. The characters
// ( ) ; { } cannot be typed into the field.
//
// Here the entry knows its language mode (a new translation language for the language tool);
// the boolean and action-name modes belong to the verbs window and the character editor, which
// take over Button1's other branches when they are built.
#include <QWidget>
#include <functional>
#include <string>

#include "editor/model/project.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace quendrel {

class UiMessages;

class NameEntryDialog : public QWidget {
  Q_OBJECT
public:
  NameEntryDialog(Project& project, UiMessages& messages);

  // Which name the entry asks for (set by the caller before showing it).
  bool LanguageEntryMode = false;
  bool ActionNameMode = false;

  // The language tool's part of a language entry: a language of that name was added; the
  // entry closed (the tool is enabled, focused and shown again).
  std::function<void(const std::string& name)> languageAdded;
  std::function<void()> languageEntryClosed;

  QLabel* Label1 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QPushButton* Button1 = nullptr;

  void Button1Click();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

private:
  void LanguageEntry();

  Project& project_;
  UiMessages& messages_;
};

}  // namespace quendrel
