#pragma once
// What the author is typing at the caret, found from the script text alone: the command and the
// number of its argument under the caret, the typed part of that argument (or of the command
// name), the rest of the word right of the caret, and from these the hint and the completion
// list (ArgumentHint).
#include <string>
#include <string_view>

namespace quendrel {

struct CaretContext {
  int category = 0;        // completion list 1..18; 0 none
  std::string restOfWord;  // right of the caret up to ")", "(", ";" or the line's end
  int argNumber = 0;       // 0 while the command name is typed; the "(" counts 1, each ";" one more
  std::string prefix;      // the typed part of the argument left of the caret, leading blanks removed
  std::string command;     // the command name before the "(", every blank removed
  bool inParens = false;   // the backward scan passed the command's "("
  bool pastEnd = false;    // the caret stands beyond the end of its line
  std::string hint;
};

// `text` is the whole script with its lines joined by CR LF; `lineLength` the length of the
// caret's line; `caretColumn` the caret's column from 1; `caretIndex` the caret's character
// index from 0 (line breaks count two; with a selection, the index of its start). The scan runs
// backward from the caret to the nearest ")", "{" or "}" (line breaks do not stop it) and
// forward to the end of the word.
CaretContext DetectCaretContext(std::string_view text, int lineLength, int caretColumn, int caretIndex);

}  // namespace quendrel
