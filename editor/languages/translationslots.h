#pragma once
// Adding and removing translation languages (slots 1..10 of the project's Languages).
#include <string>
#include <string_view>

#include "editor/model/project.h"

namespace quendrel {

// A language name as the project keeps it: every "{", "}", "(", ")", ";", double quote and ","
// removed, then the blanks at both ends, as entity names are cleaned on a rename. The language
// file names a language between "*/*" and ";", and scripts name it as a command argument.
std::string CleanLanguageName(std::string_view name);

struct AddTranslationResult {
  enum class Kind {
    Empty,       // nothing left after cleaning: nothing stored
    Duplicate,   // a translation of that name exists, ignoring case: nothing stored
    Added,       // `slot` holds the new language
    NoFreeSlot,  // all ten translation slots are named: nothing stored
  };
  Kind kind = Kind::Empty;
  int slot = 0;
};

// The name entry's language mode: sets ProjectModified and cleans `name` (the entry shows the
// cleaned text); then the first unnamed slot 1..10 takes the name and a copy of every list of
// the origin, line for line with its marks; the name joins completion list 5, which is sorted.
AddTranslationResult AddTranslation(Project& project, std::string& name);

// Removes translation slot `slot` (1..10; nothing for an unnamed or outside slot, false then):
// its name leaves completion list 5, its lists and name are cleared, and every later language
// moves down one slot with its texts. Sets ProjectModified.
bool RemoveTranslation(Project& project, int slot);

}  // namespace quendrel
