/*
 * A lookup picks the table by the source's brace kind, searches it for the current position and
 * checks that a "}" really stands at the listed end. Any mismatch gives a not-found result, so a
 * stale or incomplete table costs time but does not misplace the reader. ScanLoopBlocks stores the
 * scanned text beside its pairs, which lets the lookup notice a queue line that has changed.
 */
#include "engine/script/reader/bracecache.h"

#include <string_view>

#include "engine/script/interpreter.h"

namespace quenplay::script {

namespace {

// Lines count from 0 and columns from 1; positions outside the text are refused before they are
// read.
bool IsCloseBrace(const StringList& lines, int line, int column) {
  if (line < 0 || line >= static_cast<int>(lines.size()) || column < 1) return false;
  const std::string& text = lines[static_cast<std::size_t>(line)];
  return column <= static_cast<int>(text.size()) &&
         text[static_cast<std::size_t>(column - 1)] == '}';
}

BraceEnd LoopBraceEnd(const FixedArray<BracePair, 1, 100>& pairs, const std::string& scanned,
                      ScriptSource& source) {
  const StringList& lines = source.lines();
  // The cache describes the text it was made from, on the queue's first line.
  if (source.LineIndex() != 0 || lines.empty() || lines[0] != scanned) return {};
  const int column = source.Column();
  for (int k = 1; k <= 100; ++k) {
    const BracePair& pair = pairs[k];
    // Unused entries are zero and columns start at 1, so a zero start ends the list.
    if (pair.start == 0) break;
    if (pair.start == column) {
      if (!IsCloseBrace(lines, 0, pair.end)) return {};
      return BraceEnd{true, 0, pair.end};
    }
  }
  return {};
}

}  // namespace

BraceEnd CachedBraceEnd(const World& world, ScriptSource& source) {
  switch (source.braces()) {
    case BraceTable::None: return {};
    case BraceTable::Loop1:
      return LoopBraceEnd(world.script.BraceCache.loop1, world.view.Loop1Text, source);
    case BraceTable::Loop2:
      return LoopBraceEnd(world.script.BraceCache.loop2, world.view.Loop2Text, source);
    case BraceTable::MainScript: break;
  }
  const int line = source.LineIndex();
  const int column = source.Column();
  for (int k = 1; k <= 100; ++k) {
    const MainBrace& entry = world.MainBraceTable[k];
    if (entry.startCol == 0) break;
    if (entry.startLine == line && entry.startCol == column) {
      if (!IsCloseBrace(source.lines(), entry.endLine, entry.endCol)) return {};
      return BraceEnd{true, entry.endLine, entry.endCol};
    }
  }
  return {};
}

void Interpreter::ScanLoopBlocks(int kind, std::string_view text) {
  if (kind != 1 && kind != 2) return;
  FixedArray<BracePair, 1, 100>& pairs =
      kind == 1 ? world_.script.BraceCache.loop1 : world_.script.BraceCache.loop2;
  (kind == 1 ? world_.view.Loop1Text : world_.view.Loop2Text) = std::string(text);
  pairs.Fill(BracePair{});
  const int length = static_cast<int>(text.size());
  const auto at = [&](int i) { return text[static_cast<std::size_t>(i - 1)]; };
  int k = 0;
  // The scan starts at column 2, so a brace opening the line is not listed. Nested blocks get
  // their own pairs because i moves on by one: "{if(a){b}}" gives the pair 7 and 9.
  for (int i = 2; i <= length && k < 100; ++i) {
    if (at(i) != '{') continue;
    int depth = 1;
    int j = i;
    do {
      ++j;
      // An unclosed block leaves j one past the end, a column that IsCloseBrace refuses.
      if (j > length) break;
      if (at(j) == '{') ++depth;
      if (at(j) == '}' && depth > 0) --depth;
    } while (!(at(j) == '}' && depth == 0));
    pairs[++k] = BracePair{i, j};
  }
}

}  // namespace quenplay::script
