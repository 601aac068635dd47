#pragma once
// Stand-in for the language tool until it is built: its two language choosers `sprache` and
// `sprache2`, the label `Label2`, the add button `Button3` (which asks for a new language through
// the name entry) and the remove button `Button4`. Hiding it re-enables the main window.
#include <QWidget>
#include <functional>

#include "editor/model/project.h"
#include "editor/ui/ttexteingabe.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace quendrel {

class LanguageToolStandIn : public QWidget, public LanguageEntryHost {
  Q_OBJECT
public:
  LanguageToolStandIn(Ttexteingabe& entry, std::function<void()> onHidden);

  // The project reset: both choosers emptied, the second then holding only "Origin".
  void Reset();
  // An opened project's languages: each named slot 1..10 in both choosers, the first entries
  // selected, the first chooser, its label and the remove button enabled.
  void LoadLanguages(const Project& project);

  void LanguageAdded(const std::string& name) override;
  void ResumeAfterLanguageEntry() override;

  QComboBox* sprache = nullptr;
  QComboBox* sprache2 = nullptr;
  QLabel* Label2 = nullptr;
  QPushButton* Button3 = nullptr;
  QPushButton* Button4 = nullptr;

protected:
  void hideEvent(QHideEvent* event) override;

private:
  void Button3Click();

  Ttexteingabe& entry_;
  std::function<void()> onHidden_;
};

}  // namespace quendrel
