#pragma once
// The language tool's page "Create Soundlists" (TabSheet3): the names of the sounds and music
// the scripts play, in three list files (soundlists.h).
#include "editor/languages/soundlists.h"
#include "editor/languages/ui/exportpage.h"

class QCheckBox;
class QGroupBox;

namespace quendrel {

class SoundListPage : public ExportPage {
  Q_OBJECT
public:
  explicit SoundListPage(Project& project, QWidget* parent = nullptr);

  SoundListOptions Options() const;
  void Button7Click();  // "Create"

  QGroupBox* GroupBox1 = nullptr;  // "Include :"
  QCheckBox* playsound = nullptr;
  QCheckBox* loopsound = nullptr;
  QCheckBox* playmusic = nullptr;
  QCheckBox* CheckBox5 = nullptr;  // skip names already in the media pool
  QLabel* Label7 = nullptr;        // what the lists are
  QPushButton* Button7 = nullptr;
};

}  // namespace quendrel
