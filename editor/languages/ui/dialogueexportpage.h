#pragma once
// The language tool's page "Export Dialogues" (TabSheet1): the spoken texts written out for
// voice recording, one file per speaking character (dialogueexport.h), in the language chosen
// in `sprache2` (item 0 the texts as written, item n translation slot n).
#include "editor/languages/dialogueexport.h"
#include "editor/languages/ui/exportpage.h"

class QCheckBox;
class QComboBox;

namespace quendrel {

class DialogueExportPage : public ExportPage {
  Q_OBJECT
public:
  explicit DialogueExportPage(Project& project, QWidget* parent = nullptr);

  // The options as the page's controls set them.
  DialogueExportOptions Options() const;

  // The handlers, callable as a click would call them.
  void CheckBox1Click();  // the three speech-file options follow "Include Speechfiles"
  void Button1Click();    // the export

  QCheckBox* CheckBox1 = nullptr;       // include speech file names
  QCheckBox* vergessen = nullptr;       // texts without a speech file into vergessen.txt
  QCheckBox* doppelt = nullptr;         // skip speech files already used
  QCheckBox* schonvorhanden = nullptr;  // skip speech files already in the media pool
  QComboBox* sprache2 = nullptr;
  QLabel* Label5 = nullptr;  // "Language :"
  QPushButton* Button1 = nullptr;
};

}  // namespace quendrel
