#pragma once
// A script source as the reader walks it: a list of lines and a read position. Kept lists (loop
// queues, function slots, named scripts) keep their lines and move the position; consumed lists
// (the main and enter/exit queues) are always read at line 0 and lose each line as soon as its
// last character has been read.
#include <string>
#include <string_view>

#include "engine/world/world.h"

namespace quenplay::script {

// Which brace table may shorten a skip over a block.
enum class BraceTable { None, MainScript, Loop1, Loop2 };

// What the source does when it is exhausted.
enum class ExhaustAction {
  ResetColumn,     // consumed queues: column back to 1
  Rewind,          // loop queues and function slots: line 0, column 1
  EndCutscene,     // the running cutscene: CutMode.running := false
  Nothing,         // the main script: the scheduler rewinds it
};

class ScriptSource {
 public:
  ScriptSource() = default;
  ScriptSource(StringList* lines, int* line, int* column, bool consumed, BraceTable braces,
               ExhaustAction exhaust, bool oneLineRule);

  bool valid() const { return lines_ != nullptr; }
  bool Exhausted() const;
  // The character at the position; '\0' where the line is shorter than the column.
  char Current() const;
  void Advance();
  // Appends the characters up to and including the next ")", braces left out, and moves the
  // position past it; false (with what was found appended) when the source ends first.
  bool TakeThroughClose(std::string& out);
  // Moves over blanks and line ends; false when the source ends first.
  bool SkipBlanks();
  int LineIndex() const { return consumed_ ? 0 : *line_; }
  int Column() const { return *column_; }
  void MoveTo(int line, int column);
  StringList& lines() { return *lines_; }
  BraceTable braces() const { return braces_; }
  ExhaustAction exhaust() const { return exhaust_; }
  bool consumed() const { return consumed_; }
  // The queue and function sources give "end" at once for a single line shorter than two
  // characters.
  bool oneLineRule() const { return oneLineRule_; }
  void Rewind();

 private:
  StringList* lines_ = nullptr;
  int* line_ = nullptr;
  int* column_ = nullptr;
  bool consumed_ = false;
  BraceTable braces_ = BraceTable::None;
  ExhaustAction exhaust_ = ExhaustAction::Nothing;
  bool oneLineRule_ = false;
};

// The source a tag names ("obj", "obo", "ob2", "ob3", "obf" + slot, "cut", "mai"); an invalid
// source for any other tag. `index` is the Cutscenes index for "cut".
ScriptSource SourceForTag(World& world, std::string_view tag, int index);

}  // namespace quenplay::script
