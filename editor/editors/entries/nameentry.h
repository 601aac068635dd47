#pragma once
// What the one-line name entry stores in its boolean and action-name modes (the language mode
// is AddTranslation, editor/languages/translationslots.h). The text is trimmed of blanks at both
// ends first; names compare ignoring letter case.
#include <string>
#include <string_view>

#include "editor/model/project.h"

namespace quendrel {

enum class NameEntryOutcome {
  Stored,         // the name went where the mode puts it
  Empty,          // nothing to store; the caller resumes
  Unchanged,      // the name is the one it has already; the caller resumes
  Duplicate,      // another entry has that name: "<name> already exists." and the entry stays open
  BadCharacters,  // ( ) { } ; or a double quote: the entry stays open with the error
};

struct NameEntryResult {
  NameEntryOutcome outcome = NameEntryOutcome::Empty;
  std::string name;   // the trimmed text
  int selected = -1;  // boolean mode: the index of the stored name in the boolean list
};

// Whether the entry stays open after this outcome.
inline bool EntryStaysOpen(NameEntryOutcome o) {
  return o == NameEntryOutcome::Duplicate || o == NameEntryOutcome::BadCharacters;
}

// Boolean mode: adds a boolean flag (`add`) or renames the flag at `selected` of the verbs
// window's list. The name is refused when another flag has it (renaming a flag to its own name
// in another letter case is no duplicate) or when the text holds ( ) { } ; or a double quote.
// A stored name also goes into the booleans' completion list (7), which is sorted; a renamed
// flag keeps its check mark.
NameEntryResult EnterBoolName(Project& project, std::string_view text, bool add, int selected);

// Action-name mode: a new name for extra action `action` (17..36) of character slot
// `character`. Refused when another of the character's 20 extra names has it; the action's own
// name (in any letter case) changes nothing. A stored name goes into ActionNameReply.
NameEntryResult EnterActionName(Project& project, int character, int action, std::string_view text);

}  // namespace quendrel
