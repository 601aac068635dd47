/*
 * Cleans script text in place and records where the blocks of the main script begin and end. The
 * dispatching overload only picks a list out of the world and hands it to the plain one. The block
 * scan reads lines as they stand and counts braces inside comments too, so a script has to be
 * stripped before it is scanned. Stored lines are 0-based and columns 1-based.
 */
#include "engine/world/scriptlists.h"

#include <cstddef>
#include <string>

#include "engine/world/world.h"

namespace quenplay {

void StripScriptComments(StringList& lines) {
  bool inComment = false;
  for (std::string& line : lines) {
    std::string kept;
    kept.reserve(line.size());
    for (std::size_t p = 0; p < line.size(); ++p) {
      if (!inComment) {
        if (line[p] == '(' && p + 1 < line.size() && line[p + 1] == '*') {
          // Since that "*" can also serve the closing test, "(*)" is a whole comment: "a(*)b"
          // becomes "ab". Comments do not nest.
          inComment = true;  // the "*" is examined next, inside the comment
        } else {
          kept += line[p];
        }
      } else if (line[p] == ')' && p > 0 && line[p - 1] == '*') {
        inComment = false;
      }
    }
    line = kept.empty() ? std::string(6, ' ') : kept;
  }
}

StringList* StripScriptComments(World& world, int kind, int a, int b, int c) {
  const World& read = world;
  StringList* list = nullptr;
  switch (kind) {
    case kRoomScript:
      if (read.Rooms.InRange(a)) list = &world.Rooms[a].script;
      break;
    case kNamedScript:
      if (read.Cutscenes.InRange(a)) list = &world.Cutscenes[a].script;
      break;
    case kItemScript:
      if (read.Items.InRange(a)) list = &world.Items[a].script;
      break;
    case kRoomCharScript:
      if (read.RoomChars.InRange(a)) list = &world.RoomChars[a].script;
      break;
    case kRoomObjectScript:
      // Both indexes are tested through the const view, because non-const access would create the
      // room's slot even when b is out of range.
      if (read.Rooms.InRange(a) && read.Rooms[a].objects.InRange(b)) {
        list = &world.Rooms[a].objects[b].script;
      }
      break;
    case kWalkmapCellScript:
      if (read.Rooms.InRange(a)) list = world.Rooms[a].walkmap.FindScript(b, c);
      break;
    default:
      break;
  }
  if (list != nullptr) StripScriptComments(*list);
  return list;
}

namespace {

// 1-based character access; 0 past the end of the line.
char At(const std::string& line, int column) {
  return column >= 1 && column <= static_cast<int>(line.size())
             ? line[static_cast<std::size_t>(column - 1)]
             : '\0';
}

int Length(const std::string& line) { return static_cast<int>(line.size()); }

// Follows the block opened at (line, column) to its matching "}" or the end of the script.
MainBrace MatchBrace(const StringList& lines, int line, int column) {
  MainBrace entry;
  entry.startLine = line;
  entry.startCol = column;
  const int lastLine = static_cast<int>(lines.size()) - 1;
  int depth = 1;
  int current = column;
  for (;;) {
    int next = current + 1;
    const std::string* text = &lines[static_cast<std::size_t>(line)];
    if (Length(*text) >= next) {
      if (At(*text, next) == '{') ++depth;
      if (At(*text, next) == '}' && depth > 0) --depth;
    }
    if (Length(*text) < next && line < lastLine) {
      // The first column of a continuation line counts like any other, so that the table gives
      // the block the script reader finds by counting.
      ++line;
      next = 1;
      text = &lines[static_cast<std::size_t>(line)];
      if (At(*text, next) == '{') ++depth;
      if (At(*text, next) == '}' && depth > 0) --depth;
    }
    current = next;
    // Without a match the end is one column past the last line: "a{b" gives endCol 4. An empty
    // continuation line stops the search too, which the six blanks left by stripping prevent.
    if (Length(*text) < next) break;  // end of the script
    // In "x{a{b}c}" from column 2, depth goes 2, 1, 0 and the end is column 8.
    if (At(*text, current) == '}' && depth == 0) break;
  }
  entry.endLine = line;
  entry.endCol = current;
  return entry;
}

}  // namespace

void ScanScriptBlocks(World& world, int mainScript) {
  // Recorded blocks start at column 2 or later, so startCol 0 marks an unused entry.
  world.MainBraceTable.Fill(MainBrace{});
  const World& read = world;
  if (!read.Cutscenes.InRange(mainScript)) return;
  const StringList& lines = read.Cutscenes[mainScript].script;
  int entries = 0;
  for (int j = 0; j < static_cast<int>(lines.size()); ++j) {
    const std::string& text = lines[static_cast<std::size_t>(j)];
    if (Length(text) < 2) continue;
    for (int k = 2; k <= Length(text); ++k) {
      if (At(text, k) != '{') continue;
      if (entries == decltype(world.MainBraceTable)::kCapacity) return;
      // Nested braces get their own entries, after the one enclosing them.
      world.MainBraceTable[++entries] = MatchBrace(lines, j, k);
    }
  }
}

}  // namespace quenplay
