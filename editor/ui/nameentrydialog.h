#pragma once
// The one-line name entry "texteingabe", created at program start and shown by the window that
// asks: a borderless box with a prompt (`Label1`), the field `Edit1` and the button `Button1`
// ("Enter"). Enter confirms; Escape empties the field and confirms, which stores nothing. The
// characters ( ) ; { } cannot be typed into the field. Every confirmation sets ProjectModified.
//
// Three modes, chosen by the caller before it shows the entry:
//   LanguageEntryMode   a new translation language for the language tool (languageAdded,
//                       languageEntryClosed)
//   ActionNameMode      a new name of a character's extra action: AskActionName; the name goes
//                       into the mailbox ActionNameReply, which the character editor reads
//   neither             a boolean flag of the verbs window: AskBoolName (add, or rename the
//                       flag at an index of project.commandlist.CheckListBox1)
// A duplicate name (ignoring case) shows "<name> already exists." and the entry stays open, as
// does a boolean name holding ( ) { } ; or a double quote. Every other way out hides the entry
// and runs the caller's `closed`, which enables and focuses the caller again.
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
  bool BoolEntryAddMode = false;  // boolean mode: add (true) or rename (false)

  // The language tool's part of a language entry: a language of that name was added; the
  // entry closed (the tool is enabled, focused and shown again).
  std::function<void(const std::string& name)> languageAdded;
  std::function<void()> languageEntryClosed;

  // Boolean mode. Adding: the field starts empty. Renaming the flag at `index`: the field shows
  // its name, all of it selected. `closed` gets the index of the stored name in the flag list,
  // or `index` (-1 when adding) when nothing was stored.
  void AskBoolName(bool add, int index, std::function<void(int selected)> closed);
  // Action-name mode: a new name for extra action `action` (17..36) of character slot
  // `character`, the field starting empty. `closed` runs when the entry hides.
  void AskActionName(int character, int action, std::function<void()> closed);

  QLabel* Label1 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QPushButton* Button1 = nullptr;

  void Button1Click();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

private:
  void LanguageEntry();
  void ActionNameEntry();
  void BoolEntry();
  void ShowEntry(int prompt, const QString& text);

  Project& project_;
  UiMessages& messages_;
  int boolIndex_ = -1;
  std::function<void(int)> boolClosed_;
  int actionCharacter_ = 0, action_ = 0;
  std::function<void()> actionClosed_;
};

}  // namespace quendrel
