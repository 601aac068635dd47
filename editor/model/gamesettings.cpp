/*
 * Puts the settings back to their member initialisers, carrying eight of them over through a copy
 * taken before the overwrite.
 */
#include "editor/model/gamesettings.h"

namespace quendrel {

void ResetGameSettings(GameSettings& s) {
  GameSettings kept = s;
  s = GameSettings{};
  s.projectname = kept.projectname;
  s.fitimage = kept.fitimage;
  s.makebackup = kept.makebackup;
  s.protect = kept.protect;
  s.groupitems = kept.groupitems;
  s.CheckBox2 = kept.CheckBox2;
  s.Edit2 = kept.Edit2;
  s.RadioGroup1 = kept.RadioGroup1;
}

}  // namespace quendrel
