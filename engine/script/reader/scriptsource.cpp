/*
 * Walks script text character by character over a list of lines and a position that both live
 * outside the object, so sources made again for the same tag carry on where the last one stopped.
 * SourceForTag chooses the list, the position and the end behaviour; the class stores that end
 * behaviour but does not act on it. Lines count from 0 and columns from 1. Exhausted must be asked
 * before Current or Advance, because both index the list unchecked.
 */
#include "engine/script/reader/scriptsource.h"

#include <algorithm>

#include "common/text/numbers.h"

namespace quenplay::script {

// Both position pointers are read and written here, so neither may be null; a corrected value
// stays in the shared state. A kept line beyond the end is left alone and counts as exhausted.
ScriptSource::ScriptSource(StringList* lines, int* line, int* column, bool consumed,
                           BraceTable braces, ExhaustAction exhaust, bool oneLineRule)
    : lines_(lines),
      line_(line),
      column_(column),
      consumed_(consumed),
      braces_(braces),
      exhaust_(exhaust),
      oneLineRule_(oneLineRule) {
  // Positions from outside are kept inside the list's coordinates.
  if (*line_ < 0) *line_ = 0;
  if (*column_ < 1) *column_ = 1;
}

bool ScriptSource::Exhausted() const {
  // The stored line number plays no part for a consumed list: erasing the front line brings the
  // next one to index 0.
  if (consumed_) return lines_->empty();
  return *line_ >= static_cast<int>(lines_->size());
}

char ScriptSource::Current() const {
  const std::string& text = (*lines_)[static_cast<std::size_t>(LineIndex())];
  return *column_ <= static_cast<int>(text.size()) ? text[static_cast<std::size_t>(*column_ - 1)]
                                                   : '\0';
}

void ScriptSource::Advance() {
  const std::string& text = (*lines_)[static_cast<std::size_t>(LineIndex())];
  // The step off the last character leaves the line at once: in "ab", column 1 goes to 2, then to
  // column 1 of the next line. An empty line still takes one step, during which Current gives
  // '\0'.
  if (*column_ < static_cast<int>(text.size())) {
    ++*column_;
    return;
  }
  *column_ = 1;
  if (consumed_) {
    lines_->erase(lines_->begin());
  } else {
    ++*line_;
  }
}

bool ScriptSource::TakeThroughClose(std::string& out) {
  while (!Exhausted()) {
    const std::string& text = (*lines_)[static_cast<std::size_t>(LineIndex())];
    const int length = static_cast<int>(text.size());
    if (*column_ <= length) {
      const std::size_t start = static_cast<std::size_t>(*column_ - 1);
      const std::string_view rest = std::string_view(text).substr(start);
      const std::size_t close = rest.find(')');
      const bool closed = close != std::string_view::npos;
      // With "a{b)c" at column 1, close is 3 and stop is 4: "a{b)" is taken, out gains "ab)", and
      // the position ends on "c" at column 5. Without a ")" the rest of the line is taken and the
      // search goes on in the next line.
      const std::size_t stop = closed ? start + close + 1 : text.size();
      const std::string_view taken = std::string_view(text).substr(start, stop - start);
      const bool braces = taken.find('{') != std::string_view::npos ||
                          taken.find('}') != std::string_view::npos;
      // Marks where the new text starts, so that braces already in out before this line are not
      // removed.
      const std::size_t before = out.size();
      out.append(text, start, stop - start);
      if (braces) {
        out.erase(std::remove_if(out.begin() + static_cast<std::ptrdiff_t>(before), out.end(),
                                 [](char c) { return c == '{' || c == '}'; }),
                  out.end());
      }
      // Stand on the last character taken; Advance moves past it as a single step would.
      *column_ = static_cast<int>(stop);
      Advance();
      if (closed) return true;
    } else {
      Advance();
    }
  }
  return false;
}

bool ScriptSource::SkipBlanks() {
  while (!Exhausted()) {
    const char c = Current();
    if (c != ' ' && c != '\0') return true;
    Advance();
  }
  return false;
}

// Nothing is checked here: the column must be at least 1, since Current subtracts one from it.
void ScriptSource::MoveTo(int line, int column) {
  if (!consumed_) *line_ = line;
  *column_ = column;
}

void ScriptSource::Rewind() {
  if (!consumed_) *line_ = 0;
  *column_ = 1;
}

ScriptSource SourceForTag(World& world, std::string_view tag, int index) {
  ScriptState& s = world.script;
  const auto kept = [&](StringList& lines, int source, BraceTable braces) {
    return ScriptSource(&lines, &s.ReadLine[source], &s.ReadColumn[source], false, braces,
                        ExhaustAction::Rewind, true);
  };
  if (tag == "obj") {
    return ScriptSource(&world.MainQueue, &s.ReadLine[kSourceMainQueue],
                        &s.ReadColumn[kSourceMainQueue], true, BraceTable::None,
                        ExhaustAction::ResetColumn, true);
  }
  if (tag == "obo") {
    return ScriptSource(&world.EnterExitQueue, &s.ReadLine[kSourceEnterExit],
                        &s.ReadColumn[kSourceEnterExit], true, BraceTable::None,
                        ExhaustAction::ResetColumn, true);
  }
  if (tag == "ob2") return kept(world.Loop1Queue, kSourceLoop1, BraceTable::Loop1);
  if (tag == "ob3") return kept(world.Loop2Queue, kSourceLoop2, BraceTable::Loop2);
  if (tag == "cut" || tag == "mai") {
    const bool cut = tag == "cut";
    const int script = cut ? index : s.MainScript;
    // A script that does not exist reads as an empty one; looking must not create it.
    static StringList noScript;
    // The returned source keeps a pointer to this list, so it has to outlive the call; clearing it
    // drops lines an earlier holder may have added.
    noScript.clear();
    StringList* lines =
        world.Cutscenes.Created(script) ? &world.Cutscenes[script].script : &noScript;
    if (cut) {
      return ScriptSource(lines, &world.CutMode.line, &world.CutMode.column, false,
                          BraceTable::None, ExhaustAction::EndCutscene, false);
    }
    return ScriptSource(lines, &s.MainScriptLine, &s.MainScriptColumn, false,
                        BraceTable::MainScript, ExhaustAction::Nothing, false);
  }
  if (tag.starts_with("obf")) {
    const auto slot = common::StrToInt(tag.substr(3));
    // "obf3" gives slot 3. The range and Created tests come before the slot is indexed, and a
    // failed one returns a source whose pointers are null, so valid() has to be asked first.
    if (!slot || *slot < 1 || *slot > kFunctionSlots || !world.FunctionSlots.Created(*slot)) {
      return {};
    }
    return kept(world.FunctionSlots[*slot].lines, kSourceFunctionBase + *slot, BraceTable::None);
  }
  return {};
}

}  // namespace quenplay::script
