#pragma once
// The hint table of the script window: what the argument under the caret means and which of the
// completion word lists (CompletionLists 1..18) offers words for it.
#include <string>
#include <string_view>

namespace quendrel {

struct ArgumentHintResult {
  std::string hint;  // empty when the table says nothing
  int category = 0;  // the completion list, 1..18; 0 none
};

// Argument 0 (the command name being typed) gives "Command" and the list of command names
// (17). Otherwise the row of the command (looked up in lower case; "ifnot..." as "if..." with
// the characters from the sixth on) at that argument number; nothing for a command or an
// argument the table does not name.
ArgumentHintResult ArgumentHint(std::string_view command, int argNumber);

}  // namespace quendrel
