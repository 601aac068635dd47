#pragma once
// What OK of the verbs-and-booleans window does to the project, without widgets: the checks of
// the verb table and the action-line texts, the compaction of the verb rows, the cursors'
// commands carried along with their verbs, and the rebuild of the verb and event word lists.
#include <array>
#include <string_view>

#include "editor/model/project.h"

namespace quendrel {

// The first failing check: the UI text of its message and whether it goes into an error box
// (forbidden characters) or an information box (missing texts). `text` 0: every check passed.
struct VerbCheck {
  int text = 0;
  bool error = false;
  bool ok() const { return text == 0; }
};

// { } ( ) ; and the double quote: they would end a script argument or block.
bool HasForbiddenChar(std::string_view text);

// In order: a row with a shown text but no name, then a row with a name but no shown text
// (322); an empty link text (323), an empty walk text (324); a forbidden character in a cell
// (325), in the link text (326), in the walk text (327). The give text is not checked.
VerbCheck CheckVerbs(const CommandSettings& settings);

// Where each verb row went: newRow[r] for the old rows 1..19, 0 for an empty one.
using VerbRowMap = std::array<int, VerbGrid::RowCount>;

// Closes every gap in the verb rows 1..19: the filled rows (a name) move up in their order and
// the rows after them are emptied.
VerbRowMap CompactVerbRows(VerbGrid& grid);

// The verb cursors 2..9 follow their verbs: command 2 + r becomes 2 + newRow[r], or 1 (walk)
// when row r was empty. Walk (1) and loading (2) stay. True when a command changed.
bool CarryCursorCommands(Rmouse& cursors, const VerbRowMap& newRow);

// Lists 2 (verbs) and 6 (the 13 events and the verbs) from the verb names, each sorted.
void RebuildVerbWordLists(CompletionListSet& lists, const VerbGrid& grid);

// OK: the checks, then, when they pass, the compaction, the cursors and the word lists
// (ProjectModified when rows or cursors moved). The failing check, or an ok() one.
VerbCheck CommitVerbs(Project& project);

// The "-" button and the Delete key: the flag at `index` of the list goes, and its name leaves
// word list 7 when it is there. ProjectModified; nothing else for an index outside the list.
void RemoveBoolFlag(Project& project, int index);

}  // namespace quendrel
