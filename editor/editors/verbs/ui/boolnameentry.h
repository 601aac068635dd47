#pragma once
// Asks the one-line name entry for a boolean's name on behalf of the verbs window: the entry is
// shown in its plain mode with the prompt "Bool Name :" (empty to add, the flag's name all
// selected to rename), and what it holds when it closes is stored (StoreBoolName). A name
// another flag has ("<name> already exists.") or one with a forbidden character shows its message
// and the entry opens again; otherwise `closed` gets the list index to select.
#include <QObject>
#include <functional>

#include "editor/model/project.h"

namespace quendrel {

class NameEntryDialog;
class UiMessages;

class BoolNameEntry : public QObject {
public:
  BoolNameEntry(Project& project, NameEntryDialog& entry, UiMessages& messages);

  void Ask(bool add, int index, std::function<void(int selected)> closed);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void Closed();

  Project& project_;
  NameEntryDialog& entry_;
  UiMessages& messages_;
  bool asking_ = false;
  bool add_ = true;
  int index_ = -1;
  std::function<void(int)> closed_;
};

}  // namespace quendrel
