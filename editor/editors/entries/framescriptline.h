#pragma once
// The frame script line dialog's target: the current frame of the item, object or character
// editor, whose one-line frame script the dialog edits.
#include <string>

#include "editor/model/project.h"

namespace quendrel {

struct FrameLineTarget {
  enum class Kind { Item, Object, Character };  // ScriptLineTarget "item", "obj", "char"
  Kind kind = Kind::Item;
  int entity = 0;  // slot in Items, Objects or Characters
  int state = 0;   // state (item, object) or action (character)
  int frame = 0;
};

// The form name of the editor window the target belongs to ("itembox", "objbox", "charbox").
const char* FrameLineEditorForm(FrameLineTarget::Kind kind);

// The frame's script line as it is now; empty outside the tables.
std::string FrameScriptLine(const Project& project, const FrameLineTarget& target);

// Stores `line` as typed (the script check tests it later). False, with nothing changed, when
// the target is a free slot or lies outside the tables.
bool StoreFrameScriptLine(Project& project, const FrameLineTarget& target, const std::string& line);

// The dialog's label: "Scriptline for Frame " + state (for a character the action's name) + "/"
// + frame + "  (" + the item's, object's or character's name + ")".
std::string FrameLineLabel(const std::string& stateText, int frame, const std::string& ownerName);

}  // namespace quendrel
