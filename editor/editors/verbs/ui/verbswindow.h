#pragma once
// The verbs-and-booleans window "commandlist" ("Commands and Bools"): the verb grid (19 rows of
// a name scripts use and the text the game shows), the sorted boolean flags with their initial
// values as check marks, and the link, give and walk texts. A view over the project's
// `commandlist` settings: every edit writes them and sets ProjectModified; showing them changes
// nothing. A long-lived tool window shown with the main window disabled; it is left only through
// OK (closing it runs OK), which checks the entries, closes the gaps in the verb rows, carries
// the cursors' commands along and rebuilds the verb and event word lists, then hides the window.
// Booleans are added and renamed through the name entry (`askBoolName`).
#include <QWidget>
#include <functional>

#include "editor/model/project.h"

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;
class QTableWidget;

namespace quendrel {

class UiMessages;

class VerbsWindow : public QWidget {
  Q_OBJECT
public:
  // `onHidden` runs when OK hides the window (the main window is enabled again).
  VerbsWindow(Project& project, UiMessages& messages, std::function<void()> onHidden);

  // Asks the name entry for a boolean's name: a new one (`add`) or a new name for the flag at
  // `index`; `closed` gets the list index to select afterwards. Set by the program.
  std::function<void(bool add, int index, std::function<void(int selected)> closed)> askBoolName;

  // The handlers, as the controls run them.
  bool Button1Click();  // OK: false when a check failed (its message shown, the window stays)
  void AddBool();       // "+", the menu's Add, Insert
  void RenameBool();    // double click on a flag
  void RemoveBool();    // "-", Delete

  // The controls from the project's settings, signals blocked (each time the window is shown).
  void Fill();

  QTableWidget* StringGrid1 = nullptr;
  QListWidget* CheckListBox1 = nullptr;
  QPushButton* Button1 = nullptr;  // OK
  QPushButton* Button2 = nullptr;  // +
  QPushButton* Button3 = nullptr;  // -
  QLineEdit* linktext = nullptr;
  QLineEdit* givelink = nullptr;
  QLineEdit* walktext = nullptr;
  QMenu* PopupMenu1 = nullptr;

protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void FillFlags(int selected);
  void AskName(bool add, int index);

  Project& project_;
  UiMessages& messages_;
  std::function<void()> onHidden_;
  bool filling_ = false;
};

}  // namespace quendrel
