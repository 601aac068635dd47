#pragma once
// Routines on the script lists of the world tables.
#include "engine/world/tables.h"

namespace quenplay {

struct World;

// Removes "(*" ... "*)" comments, also across lines, in place; a line that is empty or becomes
// empty is replaced by six blanks, so lines keep their numbers.
void StripScriptComments(StringList& lines);

// Kinds of script list for StripScriptComments(world, kind, ...).
enum ScriptListKind {
  kRoomScript = 1,         // script of room a
  kNamedScript = 2,        // script of named script a
  kItemScript = 3,         // script of item a
  kRoomCharScript = 4,     // script of placed character a
  kRoomObjectScript = 5,   // script of room object b of room a
  kWalkmapCellScript = 6,  // script of walk-map cell (x = b, y = c) of room a
};

// Cleans the list chosen by kind and indexes and returns it; null when an index is out of
// range, the kind is unknown or the walk-map cell has no script list.
StringList* StripScriptComments(World& world, int kind, int a, int b = 0, int c = 0);

// Fills MainBraceTable from the script of Cutscenes[mainScript]: every "{" from column 2 of a
// line with its matching "}". All 100 entries are cleared first; braces beyond the 100th entry
// are not recorded. An index out of range leaves the table cleared.
void ScanScriptBlocks(World& world, int mainScript);

}  // namespace quenplay
