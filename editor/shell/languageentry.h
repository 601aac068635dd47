#pragma once
// The name entry's language mode: a new translation language named by the user.
#include <string>

#include "editor/model/project.h"

namespace quendrel {

struct LanguageEntryResult {
  enum class Kind {
    Empty,      // nothing entered: nothing stored
    Duplicate,  // a translation of that name exists (ignoring case): the entry stays open
    Added,      // `slot` holds the new language
    NoFreeSlot, // all ten translation slots are named: nothing stored
  };
  Kind kind = Kind::Empty;
  int slot = 0;
};

// Sets ProjectModified, trims the blanks at both ends of `name` (the entry shows the trimmed
// text), then adds the language: the first free slot of 1..10 takes the name and a copy of every
// text list of the origin, line for line; the name joins completion list 5, which is sorted.
LanguageEntryResult AddLanguage(Project& project, std::string& name);

// Blanks (" " only) removed from both ends.
std::string TrimBlanks(const std::string& text);

}  // namespace quendrel
