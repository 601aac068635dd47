/*
 * Applies the verb table of the project settings to everything that depends on it. CommitVerbs
 * drives the sequence: a failed check returns before anything is changed, then the rows are
 * compacted, and the row map that this yields is what the cursor step needs to follow the verbs.
 * The word lists come last, because they are read from the compacted grid. Removing a boolean flag
 * is a separate edit that shares only the project.
 */
#include "editor/editors/verbs/verbrules.h"

#include "common/text/lowercase.h"

namespace quendrel {

bool HasForbiddenChar(std::string_view text) { return text.find_first_of("{}();\"") != std::string_view::npos; }

VerbCheck CheckVerbs(const CommandSettings& c) {
  const VerbGrid& grid = c.StringGrid1;
  for (int row = 0; row < VerbGrid::RowCount; ++row)
    if (grid.Cells(0, row).empty() && !grid.Cells(1, row).empty()) return {322, false};
  for (int row = 0; row < VerbGrid::RowCount; ++row)
    if (!grid.Cells(0, row).empty() && grid.Cells(1, row).empty()) return {322, false};
  if (c.linktext.empty()) return {323, false};
  if (c.walktext.empty()) return {324, false};
  for (int row = 0; row < VerbGrid::RowCount; ++row)
    for (int col = 0; col < VerbGrid::ColCount; ++col)
      if (HasForbiddenChar(grid.Cells(col, row))) return {325, true};
  if (HasForbiddenChar(c.linktext)) return {326, true};
  if (HasForbiddenChar(c.walktext)) return {327, true};
  return {};
}

VerbRowMap CompactVerbRows(VerbGrid& grid) {
  VerbRowMap newRow{};
  int next = VerbGrid::FirstVerbRow;
  for (int row = VerbGrid::FirstVerbRow; row <= VerbGrid::LastVerbRow; ++row) {
    // A row without a name keeps 0 in the map; after CheckVerbs its shown text is empty too, so
    // skipping it loses nothing.
    if (grid.Cells(0, row).empty()) continue;
    newRow[static_cast<size_t>(row)] = next;
    // With names in rows 1, 3 and 4, row 3 moves to 2 and row 4 to 3. `next` never passes `row`,
    // so no unread row is overwritten; without this test a row that stays would be cleared after
    // moving onto itself.
    if (next != row) {
      for (int col = 0; col < VerbGrid::ColCount; ++col) {
        grid.Cells(col, next) = std::move(grid.Cells(col, row));
        grid.Cells(col, row).clear();
      }
    }
    ++next;
  }
  for (int row = next; row <= VerbGrid::LastVerbRow; ++row)
    for (int col = 0; col < VerbGrid::ColCount; ++col) grid.Cells(col, row).clear();
  return newRow;
}

bool CarryCursorCommands(Rmouse& cursors, const VerbRowMap& newRow) {
  bool changed = false;
  for (int state = 2; state <= 9; ++state) {
    uint8_t& command = cursors.command[state];
    if (command <= 2) continue;
    // Command 5 means row 3; if that row went to 2, the command becomes 4. A row past the table
    // counts as empty and gives 1.
    const int row = command - 2;
    const int moved = row <= VerbGrid::LastVerbRow ? newRow[static_cast<size_t>(row)] : 0;
    const uint8_t now = static_cast<uint8_t>(moved > 0 ? moved + 2 : 1);
    if (now != command) {
      command = now;
      changed = true;
    }
  }
  return changed;
}

void RebuildVerbWordLists(CompletionListSet& lists, const VerbGrid& grid) {
  lists[kVerbWords].Clear();
  // Has to come before the loop, which appends the verbs to this same list.
  lists.FillEventWords();
  for (int row = VerbGrid::FirstVerbRow; row <= VerbGrid::LastVerbRow; ++row) {
    const std::string& name = grid.Cells(0, row);
    if (name.empty()) continue;
    lists[kVerbWords].Add(name);
    lists[kEventWords].Add(name);
  }
  lists[kVerbWords].Sort();
  lists[kEventWords].Sort();
}

VerbCheck CommitVerbs(Project& p) {
  const VerbCheck check = CheckVerbs(p.commandlist);
  if (!check.ok()) return check;
  const VerbRowMap newRow = CompactVerbRows(p.commandlist.StringGrid1);
  bool moved = false;
  for (int row = VerbGrid::FirstVerbRow; row <= VerbGrid::LastVerbRow; ++row)
    if (newRow[static_cast<size_t>(row)] != 0 && newRow[static_cast<size_t>(row)] != row) moved = true;
  if (CarryCursorCommands(p.MouseCursors, newRow)) moved = true;
  if (moved) p.ProjectModified = true;
  RebuildVerbWordLists(p.CompletionLists, p.commandlist.StringGrid1);
  return check;
}

void RemoveBoolFlag(Project& p, int index) {
  p.ProjectModified = true;
  FlagList& flags = p.commandlist.CheckListBox1;
  if (index < 0 || index >= flags.Count()) return;
  // The name is read through `index`, so this must precede Delete, after which the index no longer
  // means this flag.
  p.CompletionLists[kBoolWords].Remove(flags[index].name);
  flags.Delete(index);
}

}  // namespace quendrel
